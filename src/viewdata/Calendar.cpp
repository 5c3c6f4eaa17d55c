/*
 * Calendar arithmetic for the views: month lengths use a leap year every four years, while
 * conversions between dates and day counts go through the platform's civil calendar. DaysInMonth
 * underlies DayOfPreviousDate and DayOfYearIndex.
 */
#include "viewdata/Calendar.h"

#include <cmath>

#include "platform/CivilCalendar.h"

namespace orvane {
namespace {

using platform::DaysFromCivil;

CivilDate CivilFromDays(int64_t z) {
  CivilDate c{};
  platform::CivilFromDays(z, c.year, c.month, c.day);
  return c;
}

// 1899-12-30 as days since 1970-01-01.
constexpr int64_t kSerialEpoch = -25569;

}  // namespace

int PreviousMonth(int month) { return month == 1 ? 12 : month - 1; }

// Each pass moves one month back and adds that month's length until the day is at least 2, then
// steps one day back; for example (2024, 3, 1) becomes February with day 30 and gives 29, and
// (2023, 1, 0) becomes December 2022 with day 31 and gives 30.
int DayOfPreviousDate(int year, int month, int day) {
  // A day of 0 or less counts back into the months before.
  while (day < 2) {
    if (month < 2) {
      month = 12;
      --year;
    } else {
      --month;
    }
    day += DaysInMonth(month, year);
  }
  return day - 1;
}

int DaysInMonth(int month, int year) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && year % 4 == 0) return 29;
  return kDays[month];
}

int DayOfYearIndex(const CivilDate& date) {
  int index = 0;
  for (int m = 1; m < date.month; ++m) index += DaysInMonth(m, date.year);
  return index + date.day - 1;
}

CivilDate CivilDateFromSerial(double date) {
  // The floor takes a negative fraction to the earlier day: -0.5 gives 1899-12-29, not 1899-12-30.
  return CivilFromDays(kSerialEpoch + static_cast<int64_t>(std::floor(date)));
}

CivilDate AddDays(const CivilDate& date, int days) {
  return CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days);
}

}  // namespace orvane
