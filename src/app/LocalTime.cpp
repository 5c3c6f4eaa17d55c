#include "app/LocalTime.h"

#include <cmath>
#include <limits>

#include "platform/CivilCalendar.h"
#include "platform/Clock.h"

namespace orvane {

// Holds the system's standard-time bias from the moment the program starts,
// so that nothing ever converts with a bias of zero by mistake.
int16_t TimeZoneBias = static_cast<int16_t>(platform::SystemClock().TimeZoneBias());

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 1970-01-01 00:00 as a local date-time (and as a day number).
constexpr int64_t kUnixEpochDay = 25569;

int64_t RoundedSeconds(double date) { return std::llround(date * static_cast<double>(kSecondsPerDay)); }

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

void ReadTimeZoneBias() { TimeZoneBias = static_cast<int16_t>(platform::CurrentClock().TimeZoneBias()); }

int32_t DateToUnixTime(double date) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double seconds =
      std::nearbyint((date - static_cast<double>(kUnixEpochDay)) * static_cast<double>(kSecondsPerDay));
  const double linkTime = seconds + static_cast<double>(TimeZoneBias) * 60.0;
  // The link time is a signed 32-bit count; a date outside it cannot be
  // sent, so it is pinned to the nearest representable second rather than
  // wrapping round to the other end of the range.
  if (!(linkTime >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (linkTime > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(linkTime);
}

double UnixTimeToDate(int32_t t) {
  // Widened so that the ends of the 32-bit range do not overflow.
  const int64_t localSeconds = static_cast<int64_t>(t) - static_cast<int64_t>(TimeZoneBias) * 60;
  return static_cast<double>(localSeconds) / static_cast<double>(kSecondsPerDay) + static_cast<double>(kUnixEpochDay);
}

bool IsGregorianLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int GregorianMonthDays(int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsGregorianLeapYear(year)) return 29;
  return kDays[month - 1];
}

int64_t DayNumberOf(int year, int month, int day) { return platform::DaysFromCivil(year, month, day) + kUnixEpochDay; }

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
  platform::CivilFromDays(days - kUnixEpochDay, c.Year, c.Month, c.Day);
  c.Hour = static_cast<int>(secs / 3600);
  c.Minute = static_cast<int>(secs / 60 % 60);
  c.Second = static_cast<int>(secs % 60);
  return c;
}

int32_t DateToSecondsOfDay(double date) {
  const CivilDateTime c = SplitLocalDate(date);
  return c.Hour * 3600 + c.Minute * 60 + c.Second;
}

DateTimeParts DateToParts(double date) {
  const CivilDateTime c = SplitLocalDate(date);
  DateTimeParts p{c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second};
  if (c.Hour == 0 && c.Minute == 0) {
    const CivilDateTime prev = SplitLocalDate(date - 1.0);
    p.Year = prev.Year;
    p.Month = prev.Month;
    p.Day = prev.Day;
    p.Hour = 24;
  }
  return p;
}

double RecordDay(double date) {
  const DateTimeParts p = DateToParts(date);
  return static_cast<double>(DayNumberOf(p.Year, p.Month, p.Day));
}

DateTimeParts SecondsToTimeParts(int32_t seconds) {
  DateTimeParts p;
  p.Hour = (seconds / 3600) % 24;
  p.Minute = (seconds / 60) % 60;
  p.Second = seconds % 60;
  return p;
}

}  // namespace orvane
