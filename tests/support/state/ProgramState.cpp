/*
 * Saves and restores the program's global state around a test. ProgramStateCopy holds one value
 * for each global the guard covers: Take copies the globals into it and PutBack writes them back,
 * reaching the observation arrays through three fixed lists of pointers that line up with the copy
 * index by index. The guard's constructor first takes a copy of the current state and then writes
 * a default-built copy over the globals, carrying over only the time zone bias, log retention days
 * and month days. The destructor writes the saved copy back, so nested guards undo their changes
 * in reverse order.
 */
#include "ProgramState.h"

#include <array>
#include <string>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "app/WizardMode.h"
#include "compare/ThreePlaceSeries.h"
#include "maint/CableFlags.h"
#include "mainwin/ViewState.h"
#include "server/ProgramModes.h"
#include "store/EventLog.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/SunTime.h"

namespace orvane::test {
namespace {

// Every observation array, by family and kind.
const std::array<TextSeries*, 9>& TextArrays() {
  // A function-local static is built on first call, so the list is filled only after the globals
  // it points to exist.
  static const std::array<TextSeries*, 9> arrays = {
      &RawDate,  &RawTime,  &RawMaxWindTime,      &RawModeWindDirName, &RawMaxWindDirName,
      &ViewDate, &ViewTime, &ViewModeWindDirName, &ViewMaxWindDirName};
  return arrays;
}

const std::array<Series*, 37>& ValueArrays() {
  // ProgramStateCopy::values must have this same length, because Take and PutBack index this list
  // with the copy's size.
  static const std::array<Series*, 37> arrays = {
      &RawRain,        &RawTemp,       &RawHumi,        &RawAtmo,      &RawWDir,         &RawWind,
      &RawMaxWind,     &RawMaxWindDir, &RawSun,         &RawDPoint,    &RawGTemp,        &RawDType,
      &RawAvgTemp,     &RawMaxTemp,    &RawMinTemp,     &RawSunshine,  &RawPossibleSun,  &RawNetRadiation,
      &RawEvaporation, &ViewRain,      &ViewTemp,       &ViewHumi,     &ViewAtmo,        &ViewWDir,
      &ViewWind,       &ViewMaxWind,   &ViewMaxWindDir, &ViewSun,      &ViewDPoint,      &ViewGTemp,
      &ViewAvgTemp,    &ViewMaxTemp,   &ViewMinTemp,    &ViewSunshine, &ViewPossibleSun, &ViewNetRadiation,
      &ViewEvaporation};
  return arrays;
}

const std::array<SiteSeries*, 8>& SiteArrays() {
  static const std::array<SiteSeries*, 8> arrays = {&SiteDayTemp,     &SiteDayRain,     &SiteMonthTemp,
                                                    &SiteMonthRain,   &SiteYearAvgTemp, &SiteYearMaxTemp,
                                                    &SiteYearMinTemp, &SiteYearRain};
  return arrays;
}

}  // namespace

// A default-built copy stands for the program's start: empty arrays, zero numbers, false flags and
// default settings records.
struct ProgramStateCopy {
  // Settings records and time.
  SystemSetting setting;
  CollectSetting collect;
  std::array<int16_t, kGraphUnitCount> graphUnit{};
  int16_t timeZoneBias = 0;
  int16_t logRetentionDays = 0;
  // View state.
  int viewPageCode = 0;
  LoadState loadStatus = kLoadDataPresent;
  std::array<int16_t, 13> monthDays{};
  std::array<TextSeries, 9> texts;
  std::array<Series, 37> values;
  std::array<SiteSeries, 8> sites;
  float sunriseHour = 0, sunriseMinute = 0, sunsetHour = 0, sunsetMinute = 0;
  // Flags.
  bool wizardMode = false, noLimit = false, manualMode = false, printing = false;
  bool cableRunning = false, cableAbort = false;
  int cableComIndex = 0;

  void Take() {
    setting = Setting;
    collect = CollectSet;
    graphUnit = GraphUnit;
    timeZoneBias = TimeZoneBias;
    logRetentionDays = LogRetentionDays;
    viewPageCode = ViewPageCode;
    loadStatus = LoadStatus;
    monthDays = MonthDays;
    // Each list returns the same static array on every call, so the i-th entry of the copy always
    // pairs with the same global.
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = *TextArrays()[i];
    for (size_t i = 0; i < values.size(); ++i) values[i] = *ValueArrays()[i];
    for (size_t i = 0; i < sites.size(); ++i) sites[i] = *SiteArrays()[i];
    sunriseHour = SunriseHour;
    sunriseMinute = SunriseMinute;
    sunsetHour = SunsetHour;
    sunsetMinute = SunsetMinute;
    wizardMode = WizardMode;
    noLimit = NoLimit;
    manualMode = ManualMode;
    printing = Printing;
    cableRunning = CableRunning;
    cableAbort = CableAbort;
    cableComIndex = CableComIndex;
  }

  void PutBack() const {
    Setting = setting;
    CollectSet = collect;
    GraphUnit = graphUnit;
    TimeZoneBias = timeZoneBias;
    LogRetentionDays = logRetentionDays;
    ViewPageCode = viewPageCode;
    LoadStatus = loadStatus;
    MonthDays = monthDays;
    for (size_t i = 0; i < texts.size(); ++i) *TextArrays()[i] = texts[i];
    for (size_t i = 0; i < values.size(); ++i) *ValueArrays()[i] = values[i];
    for (size_t i = 0; i < sites.size(); ++i) *SiteArrays()[i] = sites[i];
    SunriseHour = sunriseHour;
    SunriseMinute = sunriseMinute;
    SunsetHour = sunsetHour;
    SunsetMinute = sunsetMinute;
    WizardMode = wizardMode;
    NoLimit = noLimit;
    ManualMode = manualMode;
    Printing = printing;
    CableRunning = cableRunning;
    CableAbort = cableAbort;
    CableComIndex = cableComIndex;
  }
};

// saved_ is filled before the defaults are written; in the other order it would record the
// defaults instead of the caller's state.
ScopedProgramState::ScopedProgramState() : saved_(std::make_unique<ProgramStateCopy>()) {
  saved_->Take();
  // These three start from their current values and not from zero, so a test that set TimeZoneBias
  // to -540 still sees -540 under a new guard.
  ProgramStateCopy start;
  start.timeZoneBias = TimeZoneBias;
  start.logRetentionDays = LogRetentionDays;
  start.monthDays = MonthDays;
  start.PutBack();
}

// Restores everything saved in the constructor, including the three carried-over values, so
// changes to them inside the scope are also undone.
ScopedProgramState::~ScopedProgramState() { saved_->PutBack(); }

}  // namespace orvane::test
