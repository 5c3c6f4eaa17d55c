#include "forecast/DataFileTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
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

// The fields of a line as the forecasts read them: the line without its
// blanks, tabs, double quotes and CRs, cut at every comma. Only the fields
// the layout reads are kept, and a field is copied only when it holds such
// a character; the count is of all of them. Dates and values are ASCII, and
// CP932 trail bytes never take these values, so bytes are safe to compare.
class LineFields {
 public:
  explicit LineFields(DataFileLayout layout) {
    wanted_[0] = true;
    const size_t firstValue = layout == DataFileLayout::Month ? 2 : 1;
    if (layout == DataFileLayout::Month) wanted_[1] = true;
    for (int column : KeptColumns(layout)) {
      const size_t f = firstValue + static_cast<size_t>(column) - 1;
      if (f < wanted_.size()) wanted_[f] = true;
    }
    while (!wanted_[last_]) --last_;
  }

  void Cut(std::string_view raw) {
    count_ = 1;
    size_t start = 0;
    while (true) {
      const void* comma = start < raw.size() ? std::memchr(raw.data() + start, ',', raw.size() - start) : nullptr;
      const size_t end = comma ? static_cast<size_t>(static_cast<const char*>(comma) - raw.data()) : raw.size();
      const size_t f = count_ - 1;
      if (f < views_.size() && wanted_[f]) Close(f, raw.substr(start, end - start));
      // The fields after the last one read change nothing but the count,
      // and the count is only asked up to there.
      if (!comma || f == last_) return;
      ++count_;
      start = end + 1;
    }
  }
  // The number of fields, counted up to one past the last field read.
  size_t Count() const { return count_; }
  // A field the layout reads (empty when the line has fewer).
  std::string_view Field(size_t f) const { return Has(f) ? views_[f] : std::string_view(); }
  bool Has(size_t f) const { return f < count_ && f < views_.size(); }

 private:
  static constexpr bool IsDropped(char c) { return c == ' ' || c == '\t' || c == '"' || c == '\r'; }
  // A field without the characters to drop: the text itself when they
  // stand only around it (a quoted date), else a copy.
  void Close(size_t f, std::string_view text) {
    while (!text.empty() && IsDropped(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsDropped(text.back())) text.remove_suffix(1);
    if (std::none_of(text.begin(), text.end(), [](char c) { return IsDropped(c); })) {
      views_[f] = text;
      return;
    }
    std::string& copy = copies_[f];
    copy.clear();
    for (char c : text) {
      if (!IsDropped(c)) copy.push_back(c);
    }
    views_[f] = copy;
  }

  std::array<bool, kMaxColumns + 2> wanted_{};
  size_t last_ = kMaxColumns + 1;  // the last field read
  std::array<std::string_view, kMaxColumns + 2> views_{};
  std::array<std::string, kMaxColumns + 2> copies_;
  size_t count_ = 0;
};

bool ParseLine(const LineFields& line, DataFileLayout layout, DataFileRow& row, double* values) {
  const bool hasTime = layout == DataFileLayout::Month;
  const size_t firstValue = hasTime ? 2 : 1;
  if (line.Count() < firstValue) return false;

  std::array<std::string_view, 3> date{};
  if (Split(line.Field(0), '/', date.data(), date.size()) != 3) return false;
  auto month = SmallNumber(date[1]);
  auto day = SmallNumber(date[2]);
  if (!month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return false;
  row.month = static_cast<uint8_t>(*month);
  row.day = static_cast<uint8_t>(*day);
  row.hour = 0;
  if (hasTime) {
    std::array<std::string_view, 2> time{};
    if (Split(line.Field(1), ':', time.data(), time.size()) < 2) return false;
    auto hour = SmallNumber(time[0]);
    if (!hour || *hour > 24) return false;
    row.hour = static_cast<uint8_t>(*hour);
  }
  size_t k = 0;
  for (int column : KeptColumns(layout)) {
    const size_t f = firstValue + static_cast<size_t>(column) - 1;
    // A value longer than a field is missing, as in every other view.
    const bool readable = line.Has(f) && line.Field(f).size() <= kFieldLimit;
    std::optional<double> v = readable ? LeadingNumber(line.Field(f)) : std::nullopt;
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
  table.reserve(bytes.size() / 48 + 1);  // a data line takes some 70 to 90 bytes
  LineFields line(layout);
  std::array<double, kMaxColumns> values{};
  bool headerSeen = false;
  ForEachDataLine(bytes, [&](std::string_view raw) {
    // The header is the first line that is not empty once blanks are gone;
    // it may hold quotes, so emptiness is judged before they are removed.
    if (IsBlank(raw)) return;
    if (!headerSeen) {
      headerSeen = true;
      return;
    }
    line.Cut(raw);
    DataFileRow row;
    if (ParseLine(line, layout, row, values.data())) table.addRow(row, values.data());
  });
  return table;
}

}  // namespace orvane
