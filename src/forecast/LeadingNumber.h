#pragma once
// The decimal number at the start of a data field.
#include <cstddef>
#include <optional>
#include <string_view>

namespace orvane {

// Reads an optional sign, digits with an optional decimal point and an
// optional exponent from the start of the text; what follows is ignored
// ("1.5mm" gives 1.5). A text that does not start with a number ("X", "",
// "abc", "-") has no value: a non-numeric field is a missing value, never 0.
std::optional<double> LeadingNumber(std::string_view text);

}  // namespace orvane
