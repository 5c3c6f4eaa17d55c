#pragma once
// Working tables of the year-file builder.
#include <array>
#include <cmath>
#include <string>

namespace orvane {

inline constexpr int kYearColumns = 17;  // value columns 1..17 of a year-file line
inline constexpr int kHourElements = 11; // value columns 1..11 of a month-file line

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

// Columns 1..17 of one day (index 0 unused).
using DayRow = std::array<YearCell, kYearColumns + 1>;

// Hourly values of one day: [element 1..11][hour 1..24], NaN = missing
// (index 0 unused in both).
using HourlyDay = std::array<std::array<double, 25>, kHourElements + 1>;

inline HourlyDay EmptyHourlyDay() {
  HourlyDay day;
  for (auto& e : day) e.fill(std::nan(""));
  return day;
}

// Month lengths of the builder: February always has 29 days here (a 29th
// of a common year is computed but never written).
inline constexpr std::array<int, 13> kBuilderMonthLength{0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace orvane
