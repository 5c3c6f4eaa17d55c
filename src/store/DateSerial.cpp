/*
 * Converts between calendar date-times and a serial day count by shifting the platform's
 * days-since-1970 count by 25569 and turning the time of day into a fraction of 86400 seconds.
 * Splitting rounds to whole seconds first, so a value a hair below midnight becomes 00:00:00 of
 * the next day rather than 23:59:59.
 */
#include "store/DateSerial.h"

#include <cmath>

#include "platform/CivilCalendar.h"

namespace orvane {

using platform::CivilFromDays;
using platform::DaysFromCivil;

namespace {
constexpr int64_t kSecondsPerDay = 86400;
// 1970-01-01 as a day number since 1899-12-30.
constexpr int64_t kUnixEpochDay = 25569;

int64_t RoundedSeconds(double date) { return std::llround(date * static_cast<double>(kSecondsPerDay)); }

// Rounds toward minus infinity: FloorDiv(-1, 86400) is -1 where plain division gives 0, so a date
// before 1899-12-30 still splits into a day and a second count within 0..86399.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

int64_t DayNumberOf(int year, int month, int day) { return DaysFromCivil(year, month, day) + kUnixEpochDay; }

double MakeLocalDate(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<double>(DayNumberOf(year, month, day)) +
         static_cast<double>(hour * 3600 + minute * 60 + second) / static_cast<double>(kSecondsPerDay);
}

int64_t DayNumberOfDate(double date) { return FloorDiv(RoundedSeconds(date), kSecondsPerDay); }

CivilDateTime SplitLocalDate(double date) {
  const int64_t total = RoundedSeconds(date);
  const int64_t days = FloorDiv(total, kSecondsPerDay);
  const int64_t secs = total - days * kSecondsPerDay;
  CivilDateTime c;
  CivilFromDays(days - kUnixEpochDay, c.Year, c.Month, c.Day);
  c.Hour = static_cast<int>(secs / 3600);
  c.Minute = static_cast<int>(secs / 60 % 60);
  c.Second = static_cast<int>(secs % 60);
  return c;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return kDays[month - 1];
}

}  // namespace orvane
