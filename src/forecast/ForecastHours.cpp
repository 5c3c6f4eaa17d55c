/*
 * Lays out the hours of a 24-hour view. A reference at clock hour 0 becomes hour 24 of the day
 * before. The three calendar days around the reference are then computed. Each hour offset is
 * mapped to one of those days (-1, 0, +1) and an hour 1..24 of it.
 */
#include "forecast/ForecastHours.h"

#include "forecast/DayWindow.h"
#include "forecast/ForecastTypes.h"

namespace orvane {

DayReference DayReferenceOf(int year, int month, int day, int hour) {
  // Example: 5 March 0:00 becomes 4 March, hour 24. On the first of a month the day becomes 0, and
  // ThreeDayCalendar rolls it back: day 0 of March becomes 28 February in a non-leap year.
  if (hour == 0) return {year, month, day - 1, 24};
  return {year, month, day, hour};
}

// Unlike ShiftDay, this carries the year as well, so 31 December plus one day is 1 January of the
// next year.
std::array<CalendarDay, 3> ThreeDayCalendar(const DayReference& ref) {
  const std::array<int, 13> lengths = ForecastMonthLengths(ref.year);
  std::array<CalendarDay, 3> days{};
  for (int k = -1; k <= 1; ++k) {
    int y = ref.year;
    int m = ref.month;
    int d = ref.day + k;
    if (m >= 1 && m <= 12 && d > lengths[static_cast<size_t>(m)]) {
      d -= lengths[static_cast<size_t>(m)];
      if (++m == 13) {
        m = 1;
        ++y;
      }
    }
    if (d <= 0) {
      if (--m == 0) {
        m = 12;
        --y;
      }
      // The length table is only indexed for a valid month.
      if (m >= 1 && m <= 12) d += lengths[static_cast<size_t>(m)];
    }
    days[static_cast<size_t>(k + 1)] = {y, m, d};
  }
  return days;
}

HourTable::HourTable(const DayReference& ref) : days_(ThreeDayCalendar(ref)) {
  for (int k = kFirstHourOffset; k <= kLastHourOffset; ++k) {
    const int s = ref.hour + k;
    HourSlot slot;
    // Example: with reference hour 5, offset -10 gives s = -5, which is hour 19 of the day before.
    // Offset 20 gives s = 25, which is hour 1 of the next day.
    if (s <= 0) {
      slot.dayOffset = -1;
      slot.hour = s + 24;
    } else if (s <= 24) {
      slot.dayOffset = 0;
      slot.hour = s;
    } else {
      slot.dayOffset = 1;
      slot.hour = s - 24;
    }
    slot.date = days_[static_cast<size_t>(slot.dayOffset + 1)];
    slots_[static_cast<size_t>(k - kFirstHourOffset)] = slot;
  }
}

// Every slot starts missing until set.
HourSeries::HourSeries() { values_.fill(kForecastMissing); }

}  // namespace orvane
