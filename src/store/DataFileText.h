#pragma once
// Number texts of the data files and the title of a data file. Names and
// columns: store/DataFiles.h; dates, times and the midnight rule:
// app/LocalTime.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/StoreTypes.h"

namespace orvane {

// An optional sign, digits and an optional fraction ("12", "-3.5", ".5").
bool IsValidNumberText(std::string_view text);

// A value in the pattern "0.0" (decimals 1) or "0.00" (decimals 2), as
// FormatNumber rounds it (halves away from zero at the shown digit, on the
// value's first 15 significant digits), but no "-" on a value that rounds to
// zero; a value that is no number is written as zero.
std::string FormatFixed(double value, int decimals);

// The file's name without its folder, as the busy message shows it.
std::string FileTitle(const std::string& path);

}  // namespace orvane
