#pragma once
// Local date-times (days since 1899-12-30 00:00) to and from the text form
// "yyyy/mm/dd hh:nn:ss" that the settings file keeps them in.
#include <optional>
#include <string>

namespace orvane {

// Days since 1899-12-30 of a calendar date (proleptic Gregorian).
double SerialFromCivil(int year, int month, int day);

// "yyyy/mm/dd hh:nn:ss", rounded to the nearest second.
std::string FormatLocalDateTime(double date);

// Reads "y/m/d h:n:s", "y/m/d h:n", "y/m/d" or a time alone ("h:n:s" or
// "h:n", which names that time on 1899-12-30). Blanks around the text and
// between the parts are allowed. nullopt when the text names no valid date.
std::optional<double> ParseLocalDateTime(const std::string& text);

}  // namespace orvane
