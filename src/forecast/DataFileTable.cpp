#include "forecast/DataFileTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "store/DataFiles.h"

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
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != sep) continue;
    if (n < max) parts[n] = text.substr(begin, i - begin);
    ++n;
    begin = i + 1;
  }
  return n;
}

// Blanks, tabs and double quotes removed; dates and values are ASCII, and
// CP932 trail bytes never take these values, so bytes are safe to compare.
void Clean(std::string_view raw, std::string& out) {
  out.resize(raw.size());
  size_t n = 0;
  for (char c : raw) {
    if (c != ' ' && c != '\t' && c != '"' && c != '\r') out[n++] = c;
  }
  out.resize(n);
}

bool ParseLine(std::string_view line, DataFileLayout layout, DataFileRow& row, double* values) {
  const bool hasTime = layout == DataFileLayout::Month;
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
  size_t k = 0;
  for (int column : KeptColumns(layout)) {
    const size_t f = firstValue + static_cast<size_t>(column) - 1;
    std::optional<double> v = f < count && f < fields.size() ? LeadingNumber(fields[f]) : std::nullopt;
    values[k++] = v ? *v : kNoValue;
  }
  return true;
}

bool IsBlank(std::string_view raw) {
  for (char c : raw) {
    if (c != ' ' && c != '\t') return false;
  }
  return true;
}

// 1-based value columns: element e of a month file is column IndexOf(e) + 1.
constexpr int ColumnOf(Element e) { return static_cast<int>(IndexOf(e)) + 1; }

constexpr std::array<int, 4> kMonthColumns{ColumnOf(Element::Temp), ColumnOf(Element::Humi), ColumnOf(Element::Wind),
                                           ColumnOf(Element::Sun)};
constexpr std::array<int, 2> kKeptYearColumns{NumberOf(YearColumn::TempMax), NumberOf(YearColumn::TempMin)};

}  // namespace

std::span<const int> KeptColumns(DataFileLayout layout) {
  if (layout == DataFileLayout::Month) return kMonthColumns;
  return kKeptYearColumns;
}

DataFileTable::DataFileTable(DataFileLayout layout) : layout_(layout), kept_(KeptColumns(layout).size()) {
  signed char k = 0;
  for (int column : KeptColumns(layout)) slot_[static_cast<size_t>(column)] = ++k;
}

double DataFileTable::value(size_t i, int column) const {
  if (column < 1 || column >= static_cast<int>(slot_.size())) return kNoValue;
  const int slot = slot_[static_cast<size_t>(column)];
  if (slot == 0) return kNoValue;
  return values_[i * kept_ + static_cast<size_t>(slot - 1)];
}

void DataFileTable::reserve(size_t rows) {
  rows_.reserve(rows);
  values_.reserve(rows * kept_);
}

void DataFileTable::addRow(const DataFileRow& row, const double* values) {
  rows_.push_back(row);
  values_.insert(values_.end(), values, values + kept_);
}

DataFileTable ParseDataFile(std::string_view bytes, DataFileLayout layout) {
  DataFileTable table(layout);
  table.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
  std::string line;
  std::array<double, kMaxColumns> values{};
  bool headerSeen = false;
  for (std::string_view raw : SplitDataLines(bytes)) {
    // The header is the first line that is not empty once blanks are gone;
    // it may hold quotes, so emptiness is judged before they are removed.
    if (IsBlank(raw)) continue;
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
