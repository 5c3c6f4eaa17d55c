#pragma once
// Texts of single table cells: numbers by a format pattern, and observation
// values with their display unit, direction style and missing mark. The
// report tables, the three-site comparison and the printed tables share
// these so that a value reads the same everywhere.
#include <cstdint>
#include <string>

#include "app/Settings.h"

namespace orvane {

// One table cell of a value of ElementKind `kind` (-1 = no unit
// conversion): a direction (kind 6 or 7) in English or Japanese names when
// the kind's unit in `units` chooses names ("-" outside 0..360), "-" for
// -999, else the value converted into that display unit, written with
// `format` (FormatSingle: "##0.0", "###0.00", ...) and padded on the left to
// the format's CP932 byte length; "-" for a value that is no number.
std::string FormatCellValue(float value, int16_t kind, const std::string& format, const DisplayUnits& units);

}  // namespace orvane
