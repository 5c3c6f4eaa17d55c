#pragma once
// The date steps of the previous and next buttons. Their captions name the
// step: "前日"/"翌日" a day, "前月"/"翌月" a month, "前年"/"翌年" a year,
// "前旬"/"翌旬" a ten-day period (days 1-10, 11-20, 21 to the month's end).
// Dates are local date-times (days since 1899-12-30); the time of day is
// kept.
#include <optional>
#include <string>

namespace orvane {

// The date one step from `date` by the button caption; nullopt for a
// caption that names no step.
std::optional<double> SteppedDate(double date, const std::string& caption);

// The date picker's range: 1970-01-01 to 2037-12-31, both included.
bool InDatePickerRange(double date);
double DatePickerMinimum();
double DatePickerMaximum();

}  // namespace orvane
