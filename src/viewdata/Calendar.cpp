#include "viewdata/Calendar.h"

#include <cmath>

namespace orvane {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int64_t y = yoe + era * 400 + (m <= 2);
  return CivilDate{static_cast<int>(y), m, d};
}

// 1899-12-30 as days since 1970-01-01.
constexpr int64_t kSerialEpoch = -25569;

}  // namespace

int PreviousMonth(int month) { return month == 1 ? 12 : month - 1; }

int DayOfPreviousDate(int year, int month, int day) {
  if (day > 1) return day - 1;
  if (month == 1) return DaysInMonth(12, year - 1);
  return DaysInMonth(month - 1, year);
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
  return CivilFromDays(kSerialEpoch + static_cast<int64_t>(std::floor(date)));
}

CivilDate AddDays(const CivilDate& date, int days) {
  return CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days);
}

}  // namespace orvane
