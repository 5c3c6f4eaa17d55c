/*
 * A station step or date step is asked for only when the list texts or the calendar day differ
 * from the record. The grid row is always set.
 */
#include "mainwin/FollowRecord.h"

#include "app/LocalTime.h"

namespace orvane {

namespace {

bool SameDay(const CivilDateTime& a, const CivilDateTime& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

}  // namespace

FollowSteps FollowNewestRecord(const ShownPlace& shown, const std::string& groupName, const std::string& pluvetName,
                               double recordDate) {
  FollowSteps steps;
  if (shown.groupName != groupName || shown.pluvetName != pluvetName) {
    steps.selectStation = true;
    steps.groupName = groupName;
    steps.pluvetName = pluvetName;
  }
  const CivilDateTime t = SplitLocalDate(recordDate);
  const bool midnight = t.Hour == 0 && t.Minute == 0 && t.Second == 0;
  // A 00:00:00 record counts for the day before, whose grid is scrolled to gridRows - 5.
  const double day = midnight ? recordDate - 1 : recordDate;
  if (!SameDay(SplitLocalDate(shown.date), SplitLocalDate(day))) {
    steps.changeDate = true;
    steps.date = day;
  }
  if (midnight) {
    steps.topRow = shown.gridRows - 5;
  } else {
    // Minutes since midnight over ten, less seven: 14:30 gives 87 - 7 = 80. Before 03:00 the
    // result is 10 or less, and row 2 is used instead.
    const int row = (t.Hour * 60 + t.Minute) / 10 - 7;
    steps.topRow = row > 10 ? row : 2;
  }
  return steps;
}

}  // namespace orvane
