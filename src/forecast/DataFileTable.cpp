#include "forecast/DataFileTable.h"

#include <cstddef>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "forecast/LeadingNumber.h"

namespace orvane {

namespace {

constexpr int kMaxColumns = 17;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// A date or time part: one or two digits.
std::optional<int> SmallNumber(std::string_view part) {
  if (part.empty() || part.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Splits `text` at `sep` into at most `max` parts; returns the part count
// (which may exceed `max`, the extra parts being dropped).
size_t Split(std::string_view text, char sep, std::string_view* parts, size_t max) {
  size_t n = 0;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(sep, begin);
    std::string_view part = text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    if (n < max) parts[n] = part;
    ++n;
    if (end == std::string_view::npos) return n;
    begin = end + 1;
  }
}

// Blanks, tabs and double quotes removed; dates and values are ASCII, and
// CP932 trail bytes never take these values, so bytes are safe to compare.
void Clean(std::string_view raw, std::string& out) {
  out.clear();
  for (char c : raw) {
    if (c != ' ' && c != '\t' && c != '"' && c != '\r') out.push_back(c);
  }
}

bool ParseLine(std::string_view line, DataFileLayout layout, DataFileRow& row, double* values) {
  const bool hasTime = layout == DataFileLayout::Month;
  const int columns = ValueColumnCount(layout);
  const size_t firstValue = hasTime ? 2 : 1;
  std::array<std::string_view, kMaxColumns + 2> fields{};
  const size_t count = Split(line, ',', fields.data(), fields.size());
  if (count < firstValue) return false;

  std::array<std::string_view, 3> date{};
  if (Split(fields[0], '/', date.data(), date.size()) != 3) return false;
  auto month = SmallNumber(date[1]);
  auto day = SmallNumber(date[2]);
  if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return false;
  row.month = static_cast<uint8_t>(*month);
  row.day = static_cast<uint8_t>(*day);
  row.hour = 0;
  if (hasTime) {
    std::array<std::string_view, 2> time{};
    if (Split(fields[1], ':', time.data(), time.size()) < 2) return false;
    auto hour = SmallNumber(time[0]);
    if (!hour || *hour > 24) return false;
    row.hour = static_cast<uint8_t>(*hour);
  }
  for (int c = 0; c < columns; ++c) {
    const size_t f = firstValue + static_cast<size_t>(c);
    std::optional<double> v = f < count && f < fields.size() ? LeadingNumber(fields[f]) : std::nullopt;
    values[c] = v ? *v : kNoValue;
  }
  return true;
}

}  // namespace

int ValueColumnCount(DataFileLayout layout) { return layout == DataFileLayout::Month ? 11 : 17; }

DataFileTable::DataFileTable(DataFileLayout layout)
    : layout_(layout), columns_(ValueColumnCount(layout)) {}

void DataFileTable::addRow(const DataFileRow& row, const double* values) {
  rows_.push_back(row);
  values_.insert(values_.end(), values, values + columns_);
}

DataFileTable ParseDataFile(std::string_view bytes, DataFileLayout layout) {
  DataFileTable table(layout);
  std::string line;
  std::array<double, kMaxColumns> values{};
  bool headerSeen = false;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view raw = bytes.substr(pos, end - pos);
    pos = end + 1;
    // The header is the first line that is not empty once blanks are gone;
    // it may hold quotes, so emptiness is judged before they are removed.
    bool blank = true;
    for (char c : raw) {
      if (c != ' ' && c != '\t') {
        blank = false;
        break;
      }
    }
    if (blank) continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    Clean(raw, line);
    DataFileRow row;
    if (ParseLine(line, layout, row, values.data())) table.addRow(row, values.data());
  }
  return table;
}

}  // namespace orvane
