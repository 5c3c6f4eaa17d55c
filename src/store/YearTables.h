#pragma once
// Working tables of the year-file builder.
#include <array>
#include <cmath>
#include <string>

#include "store/YearColumns.h"

namespace orvane {

// One value of a year-file line: a number, a compass name, or missing ("X").
struct YearCell {
  enum class Kind { Missing, Number, Text };
  Kind kind = Kind::Missing;
  double number = 0;
  std::string text;

  // A value that is not a finite number is missing.
  static YearCell Of(double v) { return std::isfinite(v) ? YearCell{Kind::Number, v, {}} : YearCell{}; }
  static YearCell Named(std::string t) { return {Kind::Text, 0, std::move(t)}; }
  bool present() const { return kind != Kind::Missing; }
  bool operator==(const YearCell&) const = default;
};

// Columns 1..17 of one day, by number or by name.
struct DayRow {
  std::array<YearCell, kYearColumnCount + 1> cells;  // index 0 unused
  YearCell& operator[](int column) { return cells[static_cast<size_t>(column)]; }
  const YearCell& operator[](int column) const { return cells[static_cast<size_t>(column)]; }
  YearCell& operator[](YearColumn column) { return (*this)[NumberOf(column)]; }
  const YearCell& operator[](YearColumn column) const { return (*this)[NumberOf(column)]; }
  bool operator==(const DayRow&) const = default;
};

// Hourly values of one day: [element][hour 1..24], NaN = missing (hour 0
// unused).
using HourlyDay = PerElement<std::array<double, 25>>;

inline HourlyDay EmptyHourlyDay() {
  HourlyDay day;
  for (auto& e : day.items) e.fill(std::nan(""));
  return day;
}

// Month lengths of the builder: February always has 29 days here (a 29th
// of a common year is computed but never written).
inline constexpr std::array<int, 13> kBuilderMonthLength{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace orvane
