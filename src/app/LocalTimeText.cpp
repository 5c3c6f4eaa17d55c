// Date and time texts of the data files and of the settings file.
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/Helpers.h"
#include "app/LocalTime.h"

namespace orvane {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of at most nine digits (so that its value fits any int).
bool ParseSmallInt(std::string_view text, int& value) {
  const auto v = DigitsValue(text, 9);
  if (v) value = *v;
  return v.has_value();
}

// Value of a non-empty digit run of any length, held at `limit` once it
// passes it.
int64_t SaturatedDigits(std::string_view digits, int64_t limit) {
  // Stopping at the limit keeps a digit run of any length from overflowing. IsValidDateText passes
  // 99, which still fails its month and day range tests.
  int64_t v = 0;
  for (char c : digits) {
    v = v * 10 + (c - '0');
    if (v > limit) return limit;
  }
  return v;
}

// The digit run's value modulo 400, exact for any length: enough for the
// leap-year rule.
int64_t DigitsModulo400(std::string_view digits) {
  int64_t v = 0;
  // Taking the remainder at each step keeps v small, and the result is exact. For "2024" the steps
  // are 2, 20, 202 and 24.
  for (char c : digits) v = (v * 10 + (c - '0')) % 400;
  return v;
}

int CompleteYear(int year) {
  if (year >= 100) return year;
  // Only two-digit years reach this: 69 becomes 2069 and 70 becomes 1970.
  return year >= 70 ? 1900 + year : 2000 + year;
}

// "y/m/d" to a day number; nothing unless it is a calendar day.
std::optional<int64_t> ParseDatePart(std::string_view text) {
  const auto parts = SplitText(text, "/");
  if (parts.size() != 3) return std::nullopt;
  int y = 0, m = 0, d = 0;
  if (!ParseSmallInt(parts[0], y) || !ParseSmallInt(parts[1], m) || !ParseSmallInt(parts[2], d)) return std::nullopt;
  // The rule is decided by how many digits were written, not by the value, so "24/1/5" is the year
  // 2024 while "0024/1/5" stays the year 24.
  if (parts[0].size() <= 2) y = CompleteYear(y);
  // The month is checked before GregorianMonthDays is called, and the day must exist in that
  // month: 2023/2/29 is refused, 2024/2/29 accepted.
  if (m < 1 || m > 12 || d < 1 || d > GregorianMonthDays(y, m)) return std::nullopt;
  return DayNumberOf(y, m, d);
}

// "h:mm[:ss]" to seconds of the day; hour 24 only as 24:00[:00].
std::optional<int> ParseTimePart(std::string_view text) {
  const auto parts = SplitText(text, ":");
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  // Every piece has at most two characters, and an empty piece fails ParseSmallInt. So "7:5" is
  // read as 07:05, while "07:005" and "7::" are refused.
  for (auto p : parts)
    if (p.size() > 2) return std::nullopt;
  int h = 0, m = 0, s = 0;
  if (!ParseSmallInt(parts[0], h) || !ParseSmallInt(parts[1], m)) return std::nullopt;
  if (parts.size() == 3 && !ParseSmallInt(parts[2], s)) return std::nullopt;
  if (m > 59 || s > 59) return std::nullopt;
  // Only 24:00 and 24:00:00 pass with hour 24. They give 86400 seconds, the end of the day.
  if (h > 24 || (h == 24 && (m != 0 || s != 0))) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // matched again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Cursor over a settings date-time text.
struct Cursor {
  const std::string& s;
  size_t i = 0;
  void SkipBlanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  }
  bool Number(int& out, int maxDigits) {
    const size_t start = i;
    int v = 0;
    while (i < s.size() && IsDigit(s[i]) && i - start < static_cast<size_t>(maxDigits)) {
      v = v * 10 + (s[i] - '0');
      ++i;
    }
    out = v;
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

bool ParseClockTime(Cursor& c, double& fraction) {
  int h = 0, n = 0, sec = 0;
  if (!c.Number(h, 2) || !c.Char(':') || !c.Number(n, 2)) return false;
  if (c.Char(':') && !c.Number(sec, 2)) return false;
  // Hour 24 is refused here, unlike ParseTimePart, because the settings file has no end-of-day
  // form.
  if (h > 23 || n > 59 || sec > 59) return false;
  fraction = static_cast<double>(h * 3600 + n * 60 + sec) / static_cast<double>(kSecondsPerDay);
  return true;
}

}  // namespace

std::string PartsToDateText(const DateTimeParts& parts) {
  return FormatTwoDigits(parts.Year) + "/" + FormatTwoDigits(parts.Month) + "/" + FormatTwoDigits(parts.Day);
}

std::string PartsToTimeText(const DateTimeParts& parts) {
  return FormatTwoDigits(parts.Hour) + ":" + FormatTwoDigits(parts.Minute);
}

std::optional<double> TextToDate(std::string text) {
  // A two-digit year: 70 and above are 19yy, the rest 20yy.
  if (text.find('/') == 2) {
    // A '/' at index 2 means the text has at least three characters, so text[1] exists. Once the
    // two-digit prefix is added, the year has four characters and ParseDatePart does not widen it
    // again: "98/01/02" becomes "1998/01/02".
    const int yy = IsDigit(text[0]) ? (IsDigit(text[1]) ? (text[0] - '0') * 10 + (text[1] - '0') : text[0] - '0') : 0;
    text = (yy >= 70 ? "19" : "20") + text;
  }
  bool nextDay = false;
  // ":24:00" means minute 24 and second 00, as in "12:24:00", so that text is left alone. Any
  // other "24:00" is midnight at the end of the day: "24/01/05 24:00" is read as 2024/01/05 00:00
  // and moved one day on, to 2024/01/06 00:00.
  if (text.find("24:00") != std::string::npos && text.find(":24:00") == std::string::npos) {
    ReplaceAll(text, "24:00", "00:00");
    nextDay = true;
  }
  std::optional<int64_t> day;
  std::optional<int> seconds;
  // The text is split at single spaces and empty pieces are skipped, so runs of blanks are
  // allowed. At most one date and one time are taken, in either order, and any other token refuses
  // the text.
  for (auto token : SplitText(text, " ")) {
    if (token.empty()) continue;
    if (token.find('/') != std::string_view::npos) {
      if (day) return std::nullopt;
      day = ParseDatePart(token);
      if (!day) return std::nullopt;
    } else if (token.find(':') != std::string_view::npos) {
      if (seconds) return std::nullopt;
      seconds = ParseTimePart(token);
      if (!seconds) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!day && !seconds) return std::nullopt;
  // A date alone gives midnight of that day. A time alone falls on day 0, which is 1899-12-30.
  const double date = static_cast<double>(day.value_or(0)) + seconds.value_or(0) / static_cast<double>(kSecondsPerDay);
  return nextDay ? date + 1.0 : date;
}

bool IsDigitsOnly(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsValidDateText(std::string_view text) {
  const auto parts = SplitText(text, "/");
  if (parts.size() != 3) return false;
  for (auto p : parts)
    if (p.empty() || !IsDigitsOnly(p)) return false;
  // Saturated at 99, so a long run of digits cannot overflow and still fails the range test below.
  const int64_t month = SaturatedDigits(parts[1], 99);
  const int64_t day = SaturatedDigits(parts[2], 99);
  if (month < 1 || month > 12 || day < 1) return false;
  // The leap rule needs the year only modulo 400, so a year of any length
  // is judged exactly.
  return day <= GregorianMonthDays(DigitsModulo400(parts[0]), static_cast<int>(month));
}

bool IsValidTimeText(std::string_view text) { return ParseTimePart(text).has_value(); }

std::string FormatLocalDateTime(double date) {
  // SplitLocalDate rounds to the nearest second and floors the day, so a date before 1899-12-30
  // prints the right earlier day and time.
  const CivilDateTime c = SplitLocalDate(date);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
  return buf;
}

std::optional<double> ParseLocalDateTime(const std::string& text) {
  Cursor c{text};
  c.SkipBlanks();
  const size_t start = c.i;
  int first = 0;
  // Up to four digits: a year, or the hour when no '/' follows.
  if (!c.Number(first, 4)) return std::nullopt;
  double result = 0;
  if (c.Char('/')) {
    int m = 0, d = 0;
    if (!c.Number(m, 2) || !c.Char('/') || !c.Number(d, 2)) return std::nullopt;
    // Years below 100 are refused. Unlike the data-file texts, this form never widens a two-digit
    // year.
    if (first < 100 || m < 1 || m > 12 || d < 1 || d > GregorianMonthDays(first, m)) return std::nullopt;
    result = MakeLocalDate(first, m, d);
    c.SkipBlanks();
    if (!c.AtEnd()) {
      double fraction = 0;
      if (!ParseClockTime(c, fraction)) return std::nullopt;
      result += fraction;
    }
  } else {
    // The text is no date, so the cursor goes back and the same digits are read again as the hour
    // of a time alone.
    c.i = start;
    double fraction = 0;
    if (!ParseClockTime(c, fraction)) return std::nullopt;
    result = fraction;
  }
  // Blanks after the text are allowed. Any other trailing character refuses the whole text.
  c.SkipBlanks();
  if (!c.AtEnd()) return std::nullopt;
  return result;
}

}  // namespace orvane
