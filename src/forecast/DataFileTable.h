#pragma once
// A month or year data file as the forecasts read it: per data line its
// month, day and (month files) hour, and the value columns by position.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

enum class DataFileLayout {
  Month,  // "yy/mm/dd","hh:mm", 11 values (hourly records)
  Year,   // "yy/mm/dd", 17 values (daily summaries)
};

// The value columns the forecasts read, which are the only ones kept:
// month files temperature (2), humidity (3), mean wind speed (6) and solar
// radiation (9); year files the daily maximum (3) and minimum (4).
std::span<const int> KeptColumns(DataFileLayout layout);

struct DataFileRow {
  uint8_t month = 0;  // 1..12
  uint8_t day = 0;    // 1..31
  uint8_t hour = 0;   // 0..24; always 0 in a year file
};

class DataFileTable {
 public:
  explicit DataFileTable(DataFileLayout layout);

  DataFileLayout layout() const { return layout_; }
  size_t rowCount() const { return rows_.size(); }
  const DataFileRow& row(size_t i) const { return rows_[i]; }
  // Value column `column` (1-based: 1 is the first value after the date and
  // time) of row i; NaN for "X", an empty, a non-numeric or an absent field
  // and for a column that is not kept. A number read from the file, -999
  // included, is returned as it stands.
  double value(size_t i, int column) const;
  static bool IsMissing(double v) { return std::isnan(v); }

  void reserve(size_t rows);
  // `values` holds the kept columns in the order of KeptColumns().
  void addRow(const DataFileRow& row, const double* values);

 private:
  DataFileLayout layout_;
  size_t kept_;
  std::array<signed char, 18> slot_{};  // column -> 1 + position among the kept
  std::vector<DataFileRow> rows_;
  std::vector<double> values_;
};

// Parses the bytes of a data file (CP932, CR LF). Blanks and tabs are
// removed from every line and empty lines are ignored; the first remaining
// line is the header and is skipped whatever it holds. Fields are split at
// commas and taken by position. A line whose date is not three "/" parts of
// numbers, whose month is not 1..12 or day not 1..31, or (month file) whose
// time has no ":" or an hour outside 0..24, is skipped.
DataFileTable ParseDataFile(std::string_view bytes, DataFileLayout layout);

}  // namespace orvane
