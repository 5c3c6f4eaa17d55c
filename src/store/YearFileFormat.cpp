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

// The whole-number value of a date or time part by leading-number parsing
// (0 when it does not start with a number); -1 for a number beyond any
// date or time, which every range check refuses.
int WholeNumber(std::string_view text) {
  const double v = std::nearbyint(LeadingNumber(text).value_or(0));
  return v >= 0 && v <= 9999 ? static_cast<int>(v) : -1;
}

// Days of a month in the year file: February has 29 days only in a year
// divisible by 4, as the year file is written.
int YearFileMonthLength(int year, int month) {
  return month == 2 && year % 4 != 0 ? 28 : kBuilderMonthLength[static_cast<size_t>(month)];
}

// A year-file line as the builder writes it: the quoted eight-character
// date and a comma before the values.
bool HasDatePrefix(std::string_view line) {
  return line.size() > kYearValuesStart && line[0] == '"' && line[9] == '"' && line[10] == ',';
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// One positional field: at most kFieldLimit characters. A longer text is
// more than the reader holds: it is `cut`, and the rest of it up to the
// next "," is passed over, so that the fields after it keep their places.
struct PositionalField {
  std::string text;
  bool cut = false;
};

// The positional fields of a line from `start`: each runs to a "," (which
// is consumed) or to the end of the line.
template <size_t Count>
std::array<PositionalField, Count> PositionalFields(std::string_view line, size_t start) {
  std::array<PositionalField, Count> fields;
  size_t pos = start;
  for (auto& field : fields) {
    while (pos < line.size()) {
      const char c = line[pos++];
      if (c == ',') break;
      if (field.text.size() < kFieldLimit)
        field.text += c;
      else
        field.cut = true;
    }
  }
  return fields;
}

bool Present(const std::string& field) { return !field.empty() && field != "X"; }

std::string CellText(int column, const YearCell& cell) {
  switch (cell.kind) {
    case YearCell::Kind::Missing: return "X";
    case YearCell::Kind::Text: return cell.text;
    case YearCell::Kind::Number: break;
  }
  return FormatFixed(cell.number, kYearColumns[static_cast<size_t>(column) - 1].decimals);
}

}  // namespace

HourlyMonth EmptyHourlyMonth() {
  HourlyMonth month;
  for (auto& day : month) day = EmptyHourlyDay();
  return month;
}

bool ReadMonthHours(std::string_view bytes, HourlyMonth& month, std::array<bool, 32>* endedDays) {
  const auto lines = SplitDataLines(bytes);
  for (size_t n = 1; n < lines.size(); ++n) {
    const auto fields = SplitUnquoted(lines[n], ',');
    const auto date = SplitText(fields[0], "/");
    if (date.size() < 3 || fields.size() < 2) return false;
    const auto time = SplitText(fields[1], ":");
    if (time.size() < 2) return false;
    const int day = WholeNumber(date[2]);
    const int hour = WholeNumber(time[0]);
    if (day < 0 || day > 31 || hour < 0 || hour > 24) return false;
    const auto values = PositionalFields<kElementCount>(lines[n], kMonthValuesStart);
    if (day == 0 || hour == 0) continue;
    if (hour == 24 && endedDays) (*endedDays)[static_cast<size_t>(day)] = true;
    // A value that is not a number, or longer than a field holds, stays
    // missing, like "X".
    for (size_t e = 0; e < kElementCount; ++e) {
      if (values[e].cut || !Present(values[e].text)) continue;
      if (const auto v = LeadingNumber(values[e].text)) month[day].items[e][hour] = *v;
    }
  }
  return true;
}

YearLinesRead ReadYearLines(std::string_view bytes, int year, YearTable& table) {
  YearLinesRead read;
  std::array<std::array<bool, 32>, 13> seen{};
  const auto lines = SplitDataLines(bytes);
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    if (IsBlankLine(line)) continue;
    const auto fields = SplitUnquoted(line, ',');
    const auto date = SplitText(fields[0], "/");
    const int month = date.size() == 3 ? WholeNumber(date[1]) : -1;
    const int day = date.size() == 3 ? WholeNumber(date[2]) : -1;
    // A line that names no day of this year, or a second line of a day,
    // would not be written back.
    if (!HasDatePrefix(line) || month < 1 || month > 12 || day < 1 || day > YearFileMonthLength(year, month) ||
        seen[static_cast<size_t>(month)][static_cast<size_t>(day)]) {
      ++read.unreadLines;
      continue;
    }
    seen[static_cast<size_t>(month)][static_cast<size_t>(day)] = true;
    const auto values = PositionalFields<kYearColumnCount>(line, kYearValuesStart);
    bool whole = true;
    for (int c = 1; c <= kYearColumnCount; ++c) {
      const PositionalField& field = values[static_cast<size_t>(c) - 1];
      const std::string& v = field.text;
      YearCell& cell = table[month][day][c];
      if (field.cut) {
        // More than a field holds: missing, and the line is not read whole.
        cell = YearCell{};
        whole = false;
      } else if (!Present(v)) {
        cell = YearCell{};
      } else if (kYearColumns[static_cast<size_t>(c) - 1].decimals == 0) {
        cell = YearCell::Named(v);
      } else if (const auto number = LeadingNumber(v)) {
        cell = YearCell::Of(*number);
      } else {
        // Not a number: missing, not zero.
        cell = YearCell{};
        whole = false;
      }
    }
    if (!whole) ++read.unreadLines;
  }
  return read;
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
