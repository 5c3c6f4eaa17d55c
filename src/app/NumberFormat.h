#pragma once
// Numbers written with the format strings of the tables and charts: "0",
// "#0", "##0", "###0", "0.0", "#0.0", "##0.0", "0.00", "###0.00" (a '0' is
// a digit always written, a '#' one written only when needed; the digits
// after the point fix the decimals), the named formats "Fixed" (two
// decimals) and "General Number", and the empty format (general: as many
// decimals as the value needs, up to 15 significant digits).
//
// The value is rounded at the last shown digit, halves away from zero, on
// its decimal digits: a double's first 15 significant digits (so a sum such
// as 0.1 + 0.25 counts as the half 0.35 it stands for), a single-precision
// value's own shortest digits (0.35f is 0.35, not 0.3499999940...). A
// negative value keeps its minus sign when it rounds to zero: -0.04 with
// "0.0" gives "-0.0", a reading just below freezing.
//
// The digits are worked out as whole numbers, straight at the decimals
// shown; only values of 10^12 and more, or more than six decimals, go
// through the value's decimal digits as text.
#include <string>
#include <string_view>

namespace orvane {

std::string FormatNumber(double value, std::string_view format);
std::string FormatSingle(float value, std::string_view format);

// `value` with `decimals` decimals and at least one integer digit: the
// format "0.0" for 1, "0.00" for 2, "0" for 0.
std::string FormatDecimals(double value, int decimals);

}  // namespace orvane
