/*
 * Builds the names, paths and header lines of the data files, and splits and reads their text. All
 * names share the station part after "_". Each kind's header is built from the column tables and
 * encoded once. LeadingNumber reads the number at the start of a field, first trying an exact path
 * for short decimals and then falling back to from_chars.
 */
#include "store/DataFiles.h"

#include <charconv>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {
namespace {

std::string StationPart(int groupNo, int stationNo) {
  return "_" + FormatTwoDigits(groupNo) + FormatTwoDigits(stationNo) + ".csv";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// A decimal of at most 15 digits without exponent, as stored values are:
// its digits are a whole number that a double holds exactly, and divided
// by a power of ten that it holds exactly too (up to 10^22) the quotient
// is the correctly rounded value, as from_chars gives it.
std::optional<double> ShortDecimal(std::string_view number) {
  static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  int64_t whole = 0;
  int digits = 0;
  int decimals = -1;  // digits after the point, once one is met
  for (char c : number) {
    if (c == '.') {
      decimals = 0;
      continue;
    }
    // LeadingNumber passes at most one point. An exponent letter or a sixteenth digit sends the
    // text to from_chars instead.
    if (!IsDigit(c) || ++digits > 15) return std::nullopt;
    whole = whole * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  const double value = static_cast<double>(whole);
  // E.g. "12.50" gives whole 1250 and decimals 2, so 1250 / 1e2 = 12.5, while "7." has decimals 0
  // and stays 7. At most 15 digits keeps the index inside the table.
  return decimals > 0 ? value / kPow10[decimals] : value;
}

}  // namespace

std::string DayFileName(int year, int month, int day, int groupNo, int stationNo) {
  return "D" + FormatTwoDigits(year) + FormatTwoDigits(month) + FormatTwoDigits(day) + StationPart(groupNo, stationNo);
}

std::string MonthFileName(int year, int month, int groupNo, int stationNo) {
  return "M" + FormatTwoDigits(year) + FormatTwoDigits(month) + StationPart(groupNo, stationNo);
}

std::string YearFileName(int year, int groupNo, int stationNo) {
  std::string y = std::to_string(year);
  while (y.size() < 4) y = "0" + y;
  return "Y" + y + StationPart(groupNo, stationNo);
}

std::string DayFileNameOf(double date, int groupNo, int stationNo) {
  const DateTimeParts p = DateToParts(date);
  return DayFileName(p.Year, p.Month, p.Day, groupNo, stationNo);
}

std::string MonthFileNameOf(double date, int groupNo, int stationNo) {
  const DateTimeParts p = DateToParts(date);
  return MonthFileName(p.Year, p.Month, groupNo, stationNo);
}

std::string DataFilePath(const std::string& folder, const std::string& name) {
  // An empty folder gives the bare name, and a folder already ending in a separator gets no second
  // one.
  if (folder.empty() || folder.back() == platform::kPathSeparator) return folder + name;
  return folder + platform::kPathSeparator + name;
}

std::vector<std::string> HeaderNames(DataFileKind kind) {
  std::vector<std::string> names{kDateColumnName};
  if (kind == DataFileKind::Year) {
    // Year headers have no time column: the date comes first, then every year column.
    for (const auto& c : kYearColumns) names.emplace_back(c.fileName);
    return names;
  }
  names.emplace_back(kTimeColumnName);
  for (const auto& e : kElements) names.emplace_back(e.fileName);
  if (kind == DataFileKind::Day) {
    names.emplace_back(kGustTimeColumnName);
    names.emplace_back(kDTypeColumnName);
  }
  return names;
}

const std::string& HeaderLine(DataFileKind kind) {
  // Each kind's header is built and encoded on the first call; later calls return the same string.
  static const auto line = [](DataFileKind k) {
    std::string text;
    for (const auto& name : HeaderNames(k)) text += (text.empty() ? "" : ",") + name;
    return platform::ToCp932(text) + "\r\n";
  };
  static const std::string day = line(DataFileKind::Day);
  static const std::string month = line(DataFileKind::Month);
  static const std::string year = line(DataFileKind::Year);
  return kind == DataFileKind::Day ? day : kind == DataFileKind::Month ? month : year;
}

std::vector<std::string_view> SplitDataLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  // About 64 bytes per line is only a capacity hint.
  lines.reserve(bytes.size() / 64 + 1);
  ForEachDataLine(bytes, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

void SplitFieldsInto(std::string_view text, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      // The last field runs to the end of the text, so "a,,b," gives four fields, two of them
      // empty, and empty text gives one empty field.
      fields.push_back(text.substr(start));
      return;
    }
    fields.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::vector<std::string_view> SplitFields(std::string_view text) { return SplitText(text, ","); }

std::optional<double> LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The sign is kept apart and applied at the end, so the parsed text never carries it.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t start = i;
  size_t end = SkipDigits(text, i);
  size_t digits = end - start;
  if (end < text.size() && text[end] == '.') {
    const size_t fracEnd = SkipDigits(text, end + 1);
    digits += fracEnd - (end + 1);
    end = fracEnd;
  }
  // A sign or a point without digits, such as "-" or ".", is no number.
  if (digits == 0) return std::nullopt;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const size_t expEnd = SkipDigits(text, e);
    // An "e" with no digits after it stays outside the number, so "2e" reads as 2.
    if (expEnd > e) end = expEnd;
  }
  const std::string_view number = text.substr(start, end - start);
  if (const std::optional<double> simple = ShortDecimal(number)) return negative ? -*simple : *simple;
  double value = 0.0;
  if (number.front() != '.') {
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports out-of-range values as an error, and such a field then counts as no
    // number.
    if (ec != std::errc() || ptr != number.data() + number.size()) return std::nullopt;
    return negative ? -value : value;
  }
  // from_chars wants a digit before the point (".5"); give it one.
  const std::string body = "0" + std::string(number);
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec != std::errc() || ptr != body.data() + body.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace orvane
