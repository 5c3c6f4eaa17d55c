#pragma once
// Texts of single table cells: numbers by a format pattern, and observation
// values with their display unit, direction style and missing mark. The
// report tables, the three-site comparison and the printed tables share
// these so that a value reads the same everywhere.
#include <cstdint>
#include <string>

namespace orvane {

// `value` written with a pattern such as "##0.0" or "###0.00": '0' is a
// digit always written, '#' one written only when needed; the digits after
// the point fix the decimals. The single-precision value's own decimal
// digits are rounded, halves away from zero, so 0.35 gives 0.4 at one
// decimal. A negative value keeps its minus sign even when it rounds to
// zero (-0.04 gives -0.0).
std::string FormatPattern(float value, const std::string& pattern);

// One table cell of a value of ElementKind `kind` (-1 = no unit
// conversion): a direction (kind 6 or 7) in English or Japanese names when
// GraphUnit[kind] chooses names ("-" outside 0..360), "-" for -999, else
// the value converted into the display unit GraphUnit[kind], written with
// `format` and padded on the left to the format's CP932 byte length.
std::string FormatCellValue(float value, int16_t kind, const std::string& format);

}  // namespace orvane
