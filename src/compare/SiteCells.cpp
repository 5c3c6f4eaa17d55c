/*
 * Builds comparison-table cell texts: values in the chosen display unit, the position of an
 * extreme, sums converted before adding, and tab-separated rows. A missing entry gives "-".
 */
#include "compare/SiteCells.h"

#include "app/NumberFormat.h"
#include "viewdata/CellFormat.h"
#include "viewdata/TextWidth.h"
#include "viewdata/Units.h"

namespace orvane {

std::string RainFormat(const DisplayUnits& units) {
  // Unit 1 of the rainfall kind gets two decimals; any other unit gets one.
  return ChosenUnit(units, kKindRainfall) == 1 ? "###0.00" : "###0.0";
}

std::string ValueCell(float metric, int16_t kind, const std::string& format, const DisplayUnits& units) {
  return FormatCellValue(metric, kind, format, units);
}

std::string EntryCell(const Series& series, int index, int16_t kind, const std::string& format,
                      const DisplayUnits& units) {
  // An index outside the series, negative included, gives "-" instead of reading past its end.
  if (index < 0 || static_cast<size_t>(index) >= series.size()) return "-";
  return ValueCell(series[static_cast<size_t>(index)], kind, format, units);
}

std::string ExtremeTimeCell(const Series& series, float extreme, TieRule tie, const std::string& suffix,
                            bool zeroHasNoTime) {
  if (extreme == kMissingValue) return "-";
  if (zeroHasNoTime && extreme == 0.0f) return "-";
  const int n = static_cast<int>(series.size());
  int found = -1;
  for (int k = 0; k < n; ++k) {
    if (series[static_cast<size_t>(k)] != extreme) continue;
    found = k;
    // Earliest stops at the first match; Latest keeps scanning so the last match wins. For
    // example, {3, 5, 5} with extreme 5 gives 2 or 3, plus the suffix.
    if (tie == TieRule::Earliest) break;
  }
  return found < 0 ? "-" : std::to_string(found + 1) + suffix;
}

std::string DisplayedSumCell(const Series& series, int16_t kind, const std::string& format, const DisplayUnits& units) {
  const int16_t unit = ChosenUnit(units, kind);
  float sum = 0.0f;
  bool any = false;
  for (float v : series) {
    if (v == kMissingValue) continue;
    sum += ConvertUnitValue(v, kind, unit);
    any = true;
  }
  if (!any) return "-";
  // The sum is padded on the left to the byte length of the format.
  return PadLeftToBytes(FormatSingle(sum, format), AnsiByteLength(format));
}

void TableText::Row(const std::string& label, const SiteRow& cells) { RowOf(label, cells); }

}  // namespace orvane
