/*
 * Turns one observation value into its table text: a direction name when the unit setting asks for
 * names, otherwise the converted number, padded to the width of its format.
 */
#include "viewdata/CellFormat.h"

#include <cmath>

#include "app/NumberFormat.h"
#include "viewdata/SeriesStats.h"
#include "viewdata/TextWidth.h"
#include "viewdata/Units.h"
#include "viewdata/WindDirection.h"

namespace orvane {

std::string FormatCellValue(float value, int16_t kind, const std::string& format, const DisplayUnits& units) {
  // The name styles are tested before the -999 check, so a missing direction in a name style gets
  // its text from the name function, not the "-" below.
  if (kind == kKindWindDirName || kind == kKindWindDirDegrees) {
    const int16_t style = ChosenUnit(units, kind);
    if (style == kDirEnglish) return DegreesToCompassName(value);
    if (style == kDirJapanese) return DegreesToCompassNameJp(value);
  }
  if (value == kMissingValue) return "-";
  float shown = value;
  // A kind of -1, or any kind outside the unit table, is written as stored, without conversion.
  if (kind >= 0 && kind < kGraphUnitCount) shown = ConvertUnitValue(value, kind, ChosenUnit(units, kind));
  const std::string text = std::isfinite(shown) ? FormatSingle(shown, format) : std::string("-");
  return PadLeftToBytes(text, AnsiByteLength(format));
}

}  // namespace orvane
