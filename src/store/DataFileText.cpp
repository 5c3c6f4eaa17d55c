#include "store/DataFileText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/Helpers.h"
#include "platform/FileSystem.h"
#include "store/DateSerial.h"

namespace orvane {
namespace {

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool ParseSmallInt(std::string_view text, int& value) {
  if (text.empty() || text.size() > 9 || !IsDigitsOnly(text)) return false;
  value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return true;
}

int CompleteYear(int year) {
  if (year >= 100) return year;
  return year >= 70 ? 1900 + year : 2000 + year;
}

// "y/m/d" to a day number; nothing unless it is a calendar day.
std::optional<int64_t> ParseDatePart(std::string_view text) {
  auto parts = Split(text, '/');
  if (parts.size() != 3) return std::nullopt;
  int y = 0, m = 0, d = 0;
  if (!ParseSmallInt(parts[0], y) || !ParseSmallInt(parts[1], m) || !ParseSmallInt(parts[2], d)) return std::nullopt;
  if (parts[0].size() <= 2) y = CompleteYear(y);
  if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
  return DayNumberOf(y, m, d);
}

// "h:mm[:ss]" to seconds of the day; hour 24 only as 24:00[:00].
std::optional<int> ParseTimePart(std::string_view text) {
  auto parts = Split(text, ':');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  int h = 0, m = 0, s = 0;
  for (auto p : parts)
    if (p.size() > 2) return std::nullopt;
  if (!ParseSmallInt(parts[0], h) || !ParseSmallInt(parts[1], m)) return std::nullopt;
  if (parts.size() == 3 && !ParseSmallInt(parts[2], s)) return std::nullopt;
  if (m > 59 || s > 59) return std::nullopt;
  if (h > 24 || (h == 24 && (m != 0 || s != 0))) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

DateTimeParts DateToParts(double date) {
  CivilDateTime c = SplitLocalDate(date);
  DateTimeParts p;
  p.Hour = c.Hour;
  p.Minute = c.Minute;
  p.Second = c.Second;
  if (c.Hour == 0 && c.Minute == 0) {
    CivilDateTime prev = SplitLocalDate(date - 1.0);
    p.Year = prev.Year;
    p.Month = prev.Month;
    p.Day = prev.Day;
    p.Hour = 24;
  } else {
    p.Year = c.Year;
    p.Month = c.Month;
    p.Day = c.Day;
  }
  return p;
}

std::string PartsToDateText(const DateTimeParts& parts) {
  return FormatTwoDigits(parts.Year) + "/" + FormatTwoDigits(parts.Month) + "/" + FormatTwoDigits(parts.Day);
}

std::string PartsToTimeText(const DateTimeParts& parts) {
  return FormatTwoDigits(parts.Hour) + ":" + FormatTwoDigits(parts.Minute);
}

std::optional<double> TextToDate(std::string text) {
  size_t slash = text.find('/');
  if (slash == 2) text = (LeadingNumber(text.substr(0, 2)) >= 70 ? "19" : "20") + text;
  bool nextDay = false;
  if (text.find("24:00") != std::string::npos && text.find(":24:00") == std::string::npos) {
    ReplaceAll(text, "24:00", "00:00");
    nextDay = true;
  }
  std::optional<int64_t> day;
  std::optional<int> seconds;
  for (auto token : Split(text, ' ')) {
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
  double date = static_cast<double>(day.value_or(0)) + seconds.value_or(0) / 86400.0;
  return nextDay ? date + 1.0 : date;
}

int32_t DateToSecondsOfDay(double date) {
  CivilDateTime c = SplitLocalDate(date);
  return c.Hour * 3600 + c.Minute * 60 + c.Second;
}

DateTimeParts SecondsToTimeParts(int32_t seconds) {
  DateTimeParts p;
  p.Hour = (seconds / 3600) % 24;
  p.Minute = (seconds / 60) % 60;
  p.Second = seconds % 60;
  return p;
}

bool IsDigitsOnly(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool IsValidDateText(std::string_view text) {
  auto parts = Split(text, '/');
  if (parts.size() != 3) return false;
  int y = 0, m = 0, d = 0;
  if (!ParseSmallInt(parts[0], y) || !ParseSmallInt(parts[1], m) || !ParseSmallInt(parts[2], d)) return false;
  if (m < 1 || m > 12) return false;
  return d >= 1 && d <= DaysInMonth(y, m);
}

bool IsValidTimeText(std::string_view text) { return ParseTimePart(text).has_value(); }

bool IsValidNumberText(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  return digits > 0 && i == text.size();
}

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  std::string number(text.substr(start, i - start));
  return std::strtod(number.c_str(), nullptr);
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  const double scale = decimals == 2 ? 100.0 : 10.0;
  const double scaled = value * scale;
  // Values reach here as sums and means of decimal readings; the nudge keeps
  // a binary 0.35 (0.34999...) rounding like the decimal 0.35 it stands for.
  const double nudge = std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled);
  const long long units = std::llround(scaled + nudge);
  const long long mag = units < 0 ? -units : units;
  const long long div = decimals == 2 ? 100 : 10;
  std::string frac = std::to_string(mag % div);
  while (static_cast<int>(frac.size()) < decimals) frac = "0" + frac;
  return (units < 0 ? "-" : "") + std::to_string(mag / div) + "." + frac;
}

std::string DayFileName(const std::string& folder, int groupNo, int id, double date) {
  DateTimeParts p = DateToParts(date);
  return folder + "D" + FormatTwoDigits(p.Year) + FormatTwoDigits(p.Month) + FormatTwoDigits(p.Day) + "_" +
         FormatTwoDigits(groupNo) + FormatTwoDigits(id) + ".csv";
}

std::string MonthFileName(const std::string& folder, int groupNo, int id, double date) {
  DateTimeParts p = DateToParts(date);
  return folder + "M" + FormatTwoDigits(p.Year) + FormatTwoDigits(p.Month) + "_" + FormatTwoDigits(groupNo) +
         FormatTwoDigits(id) + ".csv";
}

std::string YearFileName(const std::string& folder, int groupNo, int id, int year) {
  std::string y = std::to_string(year);
  while (y.size() < 4) y = "0" + y;
  return folder + "Y" + y + "_" + FormatTwoDigits(groupNo) + FormatTwoDigits(id) + ".csv";
}

std::string FileTitle(const std::string& path) {
  size_t slash = path.find_last_of(platform::kPathSeparator);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace orvane
