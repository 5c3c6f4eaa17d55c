/*
 * Converts local date-times, counted as days since 1899-12-30, to and from the settings text
 * "yyyy/mm/dd hh:nn:ss". It uses the platform's civil day numbers, shifted by
 * kSerialEpochFromUnix. Parsing runs a small Cursor over the text, taking digit runs of bounded
 * length and single separator characters. ParseTime supplies the time-of-day fraction both after a
 * date and for a time alone.
 */
#include "app/LocalDateText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/CivilCalendar.h"

namespace orvane {

using platform::CivilFromDays;
using platform::DaysFromCivil;

namespace {
constexpr int64_t kSecondsPerDay = 86400;

constexpr int64_t kSerialEpochFromUnix = 25569;  // 1970-01-01 as days since 1899-12-30

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // m must be 1..12. ParseLocalDateTime checks this before the call.
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

struct Cursor {
  const std::string& s;
  size_t i = 0;
  void SkipBlanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  bool Number(int& out, int maxDigits) {
    size_t start = i;
    long long v = 0;
    // Reading stops after maxDigits digits, so "20245" read as a year leaves the "5" for the next
    // step, which then fails on it.
    while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - start < static_cast<size_t>(maxDigits)) {
      v = v * 10 + (s[i] - '0');
      ++i;
    }
    out = static_cast<int>(v);
    return i > start;
  }
  bool Char(char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  bool AtEnd() const { return i == s.size(); }
};

bool ParseTime(Cursor& c, double& fraction) {
  int h = 0, n = 0, sec = 0;
  if (!c.Number(h, 2) || !c.Char(':') || !c.Number(n, 2)) return false;
  // Seconds are optional, but a ":" after the minutes must be followed by at least one digit.
  if (c.Char(':') && !c.Number(sec, 2)) return false;
  if (h > 23 || n > 59 || sec > 59) return false;
  fraction = static_cast<double>(h * 3600 + n * 60 + sec) / kSecondsPerDay;
  return true;
}
}  // namespace

double SerialFromCivil(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, month, day) + kSerialEpochFromUnix);
}

std::string FormatLocalDateTime(double date) {
  // Rounding the whole value to seconds first lets 23:59:59.6 carry into the next day instead of
  // printing second 60.
  const int64_t total = static_cast<int64_t>(std::llround(date * kSecondsPerDay));
  int64_t days = total / kSecondsPerDay;
  int64_t secs = total % kSecondsPerDay;
  // Division truncates toward zero, so a total before the epoch is moved back one day to keep secs
  // in 0..86399. For -0.25, days 0 and secs -21600 become -1 and 64800: 18:00 on the day before.
  if (secs < 0) {
    secs += kSecondsPerDay;
    --days;
  }
  int y = 0, m = 0, d = 0;
  CivilFromDays(days - kSerialEpochFromUnix, y, m, d);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", y, m, d, static_cast<int>(secs / 3600),
                static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  return buf;
}

std::optional<double> ParseLocalDateTime(const std::string& text) {
  Cursor c{text};
  c.SkipBlanks();
  const size_t start = c.i;
  int first = 0;
  if (!c.Number(first, 4)) return std::nullopt;
  double result = 0;
  if (c.Char('/')) {
    int m = 0, d = 0;
    if (!c.Number(m, 2) || !c.Char('/') || !c.Number(d, 2)) return std::nullopt;
    // Years below 100 are refused, so no two-digit year is widened here.
    if (first < 100 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(first, m)) return std::nullopt;
    result = SerialFromCivil(first, m, d);
    c.SkipBlanks();
    if (!c.AtEnd()) {
      double fraction = 0;
      if (!ParseTime(c, fraction)) return std::nullopt;
      result += fraction;
    }
  } else {
    // The text is no date, so the cursor goes back to the first digit and reads it again as the
    // hour, which makes "12:30" parse.
    c.i = start;
    double fraction = 0;
    if (!ParseTime(c, fraction)) return std::nullopt;
    result = fraction;
  }
  c.SkipBlanks();
  if (!c.AtEnd()) return std::nullopt;
  return result;
}

}  // namespace orvane
