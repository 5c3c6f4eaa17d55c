#pragma once
// Texts of the day and month files: numbers and file names. Shared by the
// readers, the writers and the merges. Dates, times and the midnight rule:
// app/LocalTime.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/StoreTypes.h"

namespace orvane {

// An optional sign, digits and an optional fraction ("12", "-3.5", ".5").
bool IsValidNumberText(std::string_view text);
// The value of the longest leading decimal number (leading blanks skipped);
// 0 when the text does not begin with one.
double LeadingNumber(std::string_view text);

// A value in the pattern "0.0" (decimals 1) or "0.00" (decimals 2): halves
// away from zero at the shown digit, no "-" on a value that rounds to zero.
std::string FormatFixed(double value, int decimals);

// Full paths, `folder` ending with the path separator.
std::string DayFileName(const std::string& folder, int groupNo, int id, double date);
std::string MonthFileName(const std::string& folder, int groupNo, int id, double date);
std::string YearFileName(const std::string& folder, int groupNo, int id, int year);

// The file's name without its folder, as the busy message shows it.
std::string FileTitle(const std::string& path);

}  // namespace orvane
