#pragma once
// Number-to-text conversion with the format strings the charts and tables
// use: "0", "#0", "##0", "###0", "0.0", "#0.0", "0.00" (a '0' is a digit
// always written, a '#' one written only when needed; the digits after the
// point fix the decimals), the named formats "Fixed" (two decimals) and
// "General Number", and the empty format (general: as many decimals as the
// value needs, up to 15 significant digits). Halves round away from zero.
#include <string>
#include <string_view>

namespace orvane {

std::string FormatNumber(double value, std::string_view format);

}  // namespace orvane
