#include "store/YearFileFormat.h"

#include <cmath>
#include <vector>

#include "app/Helpers.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

constexpr size_t kMonthValuesStart = 19;  // after "yy/mm/dd","hh:mm",
constexpr size_t kYearValuesStart = 11;   // after "yy/mm/dd",
constexpr size_t kFieldLimit = 11;        // characters of one positional field

// Lines as a line-by-line read gives them: split at LF, a CR before it
// dropped, no empty line after the last line end.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    size_t end = lf == std::string_view::npos ? bytes.size() : lf;
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

std::vector<std::string> SplitUnquoted(std::string_view line, char sep) {
  std::vector<std::string> parts(1);
  for (char c : line) {
    if (c == '"') continue;
    if (c == sep)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == sep)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

int WholeNumber(std::string_view text) { return static_cast<int>(std::nearbyint(LeadingNumber(text).value_or(0))); }

// The positional fields of a line from `start`: each runs to a "," (which
// is consumed) or to kFieldLimit characters.
template <size_t Count>
std::array<std::string, Count> PositionalFields(std::string_view line, size_t start) {
  std::array<std::string, Count> fields;
  size_t pos = start;
  for (auto& field : fields) {
    while (pos < line.size()) {
      char c = line[pos++];
      if (c == ',') break;
      field += c;
      if (field.size() == kFieldLimit) break;
    }
  }
  return fields;
}

bool Present(const std::string& field) { return !field.empty() && field != "X"; }

std::string CellText(int column, const YearCell& cell) {
  switch (cell.kind) {
    case YearCell::Kind::Missing:
      return "X";
    case YearCell::Kind::Text:
      return cell.text;
    case YearCell::Kind::Number:
      break;
  }
  return FormatFixed(cell.number, kYearColumns[static_cast<size_t>(column) - 1].decimals);
}

}  // namespace

HourlyMonth EmptyHourlyMonth() {
  HourlyMonth month;
  for (auto& day : month) day = EmptyHourlyDay();
  return month;
}

bool ReadMonthHours(std::string_view bytes, HourlyMonth& month) {
  auto lines = Lines(bytes);
  for (size_t n = 1; n < lines.size(); ++n) {
    const auto fields = SplitUnquoted(lines[n], ',');
    const auto date = Split(fields[0], '/');
    if (date.size() < 3 || fields.size() < 2) return false;
    const auto time = Split(fields[1], ':');
    if (time.size() < 2) return false;
    const int day = WholeNumber(date[2]);
    const int hour = WholeNumber(time[0]);
    if (day < 0 || day > 31 || hour < 0 || hour > 24) return false;
    const auto values = PositionalFields<kElementCount>(lines[n], kMonthValuesStart);
    if (day == 0 || hour == 0) continue;
    for (size_t e = 0; e < kElementCount; ++e)
      if (Present(values[e])) month[day].items[e][hour] = LeadingNumber(values[e]).value_or(0);
  }
  return true;
}

bool ReadYearLines(std::string_view bytes, YearTable& table) {
  auto lines = Lines(bytes);
  for (size_t n = 1; n < lines.size(); ++n) {
    const auto fields = SplitUnquoted(lines[n], ',');
    const auto date = Split(fields[0], '/');
    if (date.size() < 3) return false;
    const int month = WholeNumber(date[1]);
    const int day = WholeNumber(date[2]);
    if (month < 0 || month > 12 || day < 0 || day > 31) return false;
    const auto values = PositionalFields<kYearColumnCount>(lines[n], kYearValuesStart);
    if (month == 0 || day == 0) continue;
    for (int c = 1; c <= kYearColumnCount; ++c) {
      const std::string& v = values[c - 1];
      if (!Present(v))
        table[month][day][c] = YearCell{};
      else if (kYearColumns[c - 1].decimals == 0)
        table[month][day][c] = YearCell::Named(v);
      else
        table[month][day][c] = YearCell::Of(LeadingNumber(v).value_or(0));
    }
  }
  return true;
}

std::string ComposeYearFile(int year, const YearTable& table) {
  std::string bytes = HeaderLine(DataFileKind::Year);
  const std::string yy = FormatTwoDigits(year);
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= kBuilderMonthLength[m]; ++d) {
      if (m == 2 && d == 29 && year % 4 != 0) continue;
      bytes += "\"" + yy + "/" + FormatTwoDigits(m) + "/" + FormatTwoDigits(d) + "\"";
      for (int c = 1; c <= kYearColumnCount; ++c) bytes += "," + CellText(c, table[m][d][c]);
      bytes += "\r\n";
    }
  }
  return bytes;
}

}  // namespace orvane
