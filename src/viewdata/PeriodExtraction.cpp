/*
 * Turns the Raw arrays of the last loaded month or year file into the View arrays of one report
 * period, using the hourly or daily ViewArraySet to clear, copy and empty the arrays as a group.
 * Day and three-day extraction copy 24-entry blocks starting at (day - 1) * 24; month and
 * two-month extraction copy a month's days from a year file by day-of-year index into a View set
 * first reset to the period's length with "X".
 */
#include "viewdata/PeriodExtraction.h"

#include <algorithm>

#include "app/Helpers.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/ViewArraySets.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {

void ExtractDayFromMonthData(int day) {
  LoadStatus = kLoadDataPresent;
  // Day 3 starts at entry 48; long arithmetic keeps day 0 or a negative day a negative offset,
  // which is rejected below.
  const long first = (static_cast<long>(day) - 1) * 24;
  if (first < 0 || static_cast<size_t>(first) >= RawDate.size()) {
    LoadStatus = kLoadShortData;
    return;
  }
  const size_t b = static_cast<size_t>(first);
  const ViewArraySet& set = HourlyViewSet();
  set.ClearView();
  set.AppendFromRaw(b, std::min<size_t>(24, RawDate.size() - b));
  set.EmptyRaw();
  RawPossibleSun.clear();
  RawNetRadiation.clear();
  RawEvaporation.clear();
}

void LoadThreeDaysHourlyData(double date, int group, int station) {
  LoadStatus = kLoadDataPresent;
  const ViewArraySet& set = HourlyViewSet();
  set.ClearView();
  const CivilDate last = CivilDateFromSerial(date);
  for (int k = 0; k < 3; ++k) {
    const CivilDate d = AddDays(last, k - 2);
    // Each day loads its own month file, so the three days may cross a month or year boundary;
    // every pass overwrites the Raw arrays.
    LoadMonthDataFile(MonthFileName(d.year, d.month, group, station), false);
    const size_t b = static_cast<size_t>(d.day - 1) * 24;
    if (b >= RawDate.size()) {
      LoadStatus = kLoadShortData;
      // A short month stops the loop, leaving the hours gathered so far in the View set and the
      // Raw arrays not emptied.
      return;
    }
    set.AppendFromRaw(b, std::min<size_t>(24, RawDate.size() - b));
  }
  set.EmptyRaw();
}

namespace {

// Copies the days of (year, month) from the loaded year file to the daily
// View set from entry `at` on; returns the number of days.
size_t CopyMonthOfYear(int year, int month, size_t at) {
  const int days = DaysInMonth(month, year);
  const int first = DayOfYearIndex({year, month, 1});
  DailyViewSet().CopyFromRaw(static_cast<size_t>(first), static_cast<size_t>(days), at);
  return static_cast<size_t>(days);
}

}  // namespace

void ExtractMonthFromYearData(int year, int month) {
  const ViewArraySet& set = DailyViewSet();
  set.ResetView(static_cast<size_t>(std::max(DaysInMonth(month, year), 0)), "X");
  CopyMonthOfYear(year, month, 0);
  set.EmptyRaw();
}

void LoadTwoMonthsDailyData(double date, int group, int station) {
  const CivilDate d = CivilDateFromSerial(date);
  const int py = d.month == 1 ? d.year - 1 : d.year;
  const int pm = d.month == 1 ? 12 : d.month - 1;
  const ViewArraySet& set = DailyViewSet();
  set.ResetView(static_cast<size_t>(DaysInMonth(pm, py) + DaysInMonth(d.month, d.year)), "X");

  LoadYearDataFile(YearFileName(py, group, station), false);
  const size_t next = CopyMonthOfYear(py, pm, 0);
  set.EmptyRaw();
  LoadYearDataFile(YearFileName(d.year, group, station), false);
  CopyMonthOfYear(d.year, d.month, next);
  set.EmptyRaw();
}

}  // namespace orvane
