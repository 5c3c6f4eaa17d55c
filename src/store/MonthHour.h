#pragma once
// An hour of a station's month file as its line names it: the day, and the
// full hour that ends it, 1 to 24 (the hour that ends at midnight is the
// day's "24:00", as in the day file).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

struct MonthHour {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;  // 1 to 24
  auto operator<=>(const MonthHour&) const = default;
};

// The hour that ends at the full hour `hourEnd` (a local date-time; 00:00
// ends the day before's "24:00" hour).
MonthHour MonthHourOf(double hourEnd);
// The local date-time at which `hour` ends.
double MonthHourEnd(const MonthHour& hour);

// "2026/12/02 24:00", and back: nullopt for a text that is not written so,
// or names no hour of a real day within the link's years (1970 to 2037).
std::string FormatMonthHour(const MonthHour& hour);
std::optional<MonthHour> ParseMonthHour(std::string_view text);

}  // namespace orvane
