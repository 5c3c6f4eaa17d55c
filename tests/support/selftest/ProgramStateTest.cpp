// The guard of the program state: a test starts from the program's start
// and leaves nothing behind.
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "app/WizardMode.h"
#include "compare/ThreePlaceSeries.h"
#include "maint/CableFlags.h"
#include "mainwin/ViewState.h"
#include "server/ProgramModes.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/SunTime.h"

namespace orvane::test {
namespace {

// Sets a value in each kind of state the guard covers: settings records, time, the view page,
// text, value and site arrays, sun times and flags.
void Change() {
  Setting.Groups[1].Name = "本社";
  Setting.DataFolder = "/srv/data";
  CollectSet.Group = "本社";
  GraphUnit[3] = 2;
  TimeZoneBias = 0;
  ViewPageCode = 13;
  ViewTemp.assign(24, 20.0f);
  RawDate.assign(3, "06/07/20");
  LoadStatus = kLoadBrokenFile;
  SiteDayTemp[1].assign(24, 18.0f);
  SunriseHour = 4;
  WizardMode = NoLimit = ManualMode = Printing = CableRunning = CableAbort = true;
  CableComIndex = 2;
}

// The outer guard undoes Change when the test ends, so later tests see the program state as it was
// before.
TEST(ScopedProgramState, PutsBackWhatItFound) {
  ScopedProgramState outer;
  Change();
  // These snapshots are taken after Change, so the inner guard has to restore them and not the
  // program's start.
  const SystemSetting setting = Setting;
  const auto units = GraphUnit;
  {
    ScopedProgramState inner;
    Setting.Groups[1].Name = "支社";
    GraphUnit.fill(1);
    TimeZoneBias = 60;
    ViewTemp.clear();
    SiteDayTemp[1].clear();
    CableComIndex = 0;
  }
  // All inner changes are gone, including the cleared arrays, which come back with their 24
  // entries.
  EXPECT_EQ(Setting, setting);
  EXPECT_EQ(GraphUnit, units);
  EXPECT_EQ(TimeZoneBias, 0);
  EXPECT_EQ(ViewTemp.size(), 24u);
  EXPECT_EQ(SiteDayTemp[1].size(), 24u);
  EXPECT_EQ(CableComIndex, 2);
}

// A new guard resets everything to its default except the time zone bias, the log retention days
// and the month days, which keep the values they had when the guard was made.
TEST(ScopedProgramState, StartsFromTheProgramsStart) {
  ScopedProgramState outer;
  Change();
  TimeZoneBias = -540;
  // inner is destroyed before outer, so the values set by Change come back first and then the ones
  // found at the start of the test.
  ScopedProgramState inner;
  EXPECT_EQ(Setting, SystemSetting{});
  EXPECT_EQ(CollectSet, CollectSetting{});
  EXPECT_EQ(GraphUnit, (std::array<int16_t, kGraphUnitCount>{}));
  EXPECT_EQ(TimeZoneBias, -540);  // kept
  EXPECT_EQ(ViewPageCode, 0);
  EXPECT_TRUE(ViewTemp.empty());
  EXPECT_TRUE(RawDate.empty());
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(SiteDayTemp[1].empty());
  EXPECT_EQ(SunriseHour, 0.0f);
  EXPECT_FALSE(WizardMode || NoLimit || ManualMode || Printing || CableRunning || CableAbort);
  EXPECT_EQ(CableComIndex, 0);
}

}  // namespace
}  // namespace orvane::test
