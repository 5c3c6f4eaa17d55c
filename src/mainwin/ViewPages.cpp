/*
 * Maps reports to views and back, holds the table of the seven view definitions, and looks views
 * up by menu item, page code or toolbar key. Each lookup searches the table in order and returns
 * the first match or nullptr. The page code ranges are 1–6, 7–12, 13–19, 20–26, 27, 28–31 and 32;
 * they do not overlap, so a code finds at most one view and 0 finds none. This file also names the
 * data file a view watches and gives the step captions of a three-site period tab.
 */
#include "mainwin/ViewPages.h"

#include "viewdata/Calendar.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"

namespace orvane {

ViewKind ViewOfReport(Report report) {
  switch (report) {
    case Report::Day: return ViewKind::Day;
    case Report::Month: return ViewKind::Month;
    case Report::Year: return ViewKind::Year;
    // Any report other than Day, Month or Year maps to the detail view.
    default: return ViewKind::Detail;
  }
}

std::optional<Report> ReportOfView(ViewKind view) {
  switch (view) {
    case ViewKind::Detail: return Report::Detail;
    case ViewKind::Day: return Report::Day;
    case ViewKind::Month: return Report::Month;
    case ViewKind::Year: return Report::Year;
    default: return std::nullopt;
  }
}

const std::vector<ViewDef>& ViewDefs() {
  using C = ViewContainer;
  // The 24-hour forecast's null captions make a menu switch keep the step buttons' captions. Each
  // view's codes map to its tabs in order: the detail view's codes 1..6 are SSTab1 tabs 0..5.
  static const std::vector<ViewDef> defs{
      {ViewKind::Detail, 1, "syosai", 1, 6, TabControlId::SSTab1, {C::SSTab1}, WatchedFile::Day, "前日", "翌日"},
      {ViewKind::Day, 2, "day", 7, 12, TabControlId::SSTab2, {C::SSTab2}, WatchedFile::Month, "前日", "翌日"},
      {ViewKind::Month, 3, "Month", 13, 19, TabControlId::SSTab3, {C::SSTab3}, WatchedFile::Year, "前月", "翌月"},
      {ViewKind::Year, 4, "year", 20, 26, TabControlId::SSTab4, {C::SSTab4}, WatchedFile::Year, "前年", "翌年"},
      {ViewKind::ThreeSites, 6, "three", 27, 27, std::nullopt, {C::Picture7}, WatchedFile::None, "前日", "翌日"},
      {ViewKind::DayForecast,
       8,
       "yosoku",
       28,
       31,
       TabControlId::SSTab7,
       {C::SSTab7, C::Picture12},
       WatchedFile::Month,
       nullptr,
       nullptr},
      {ViewKind::MonthForecast, 9, "yosoku12", 32, 32, std::nullopt, {C::Picture1}, WatchedFile::Year, "前旬", "翌旬"},
  };
  return defs;
}

const ViewDef* ViewOfMenuItem(int item) {
  for (const ViewDef& d : ViewDefs()) {
    if (d.menuItem == item) return &d;
  }
  return nullptr;
}

const ViewDef* ViewOfCode(int code) {
  for (const ViewDef& d : ViewDefs()) {
    if (code >= d.firstCode && code <= d.lastCode) return &d;
  }
  return nullptr;
}

const ViewDef* ViewOfToolbarKey(const std::string& key) {
  for (const ViewDef& d : ViewDefs()) {
    if (key == d.toolbarKey) return &d;
  }
  return nullptr;
}

std::optional<std::string> WatchedFileName(WatchedFile file, double date, int groupNo, int pluvetNo) {
  if (file == WatchedFile::None || groupNo == 0 || pluvetNo == 0) return std::nullopt;
  // The day file name changes with the day, the month file name with the month, and the year file
  // name only with the year. Stepping from the 5th to the 6th of a month therefore keeps watching
  // the same month file for the day list.
  const CivilDate d = CivilDateFromSerial(date);
  switch (file) {
    case WatchedFile::Day: return DayFileName(d.year, d.month, d.day, groupNo, pluvetNo);
    case WatchedFile::Month: return MonthFileName(d.year, d.month, groupNo, pluvetNo);
    case WatchedFile::Year: return YearFileName(d.year, groupNo, pluvetNo);
    case WatchedFile::None: break;
  }
  return std::nullopt;
}

std::optional<std::pair<const char*, const char*>> PeriodStepCaptions(int periodTab) {
  switch (periodTab) {
    case 0: return std::pair{"前日", "翌日"};
    case 1: return std::pair{"前月", "翌月"};
    case 2: return std::pair{"前年", "翌年"};
    default: return std::nullopt;
  }
}

}  // namespace orvane
