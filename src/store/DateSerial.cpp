#include "store/DateSerial.h"

#include <cmath>

namespace orvane {
namespace {
constexpr int64_t kSecondsPerDay = 86400;
// 1970-01-01 as a day number since 1899-12-30.
constexpr int64_t kUnixEpochDay = 25569;

// Days since 1970-01-01 of a civil date.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

int64_t RoundedSeconds(double date) { return std::llround(date * static_cast<double>(kSecondsPerDay)); }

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
