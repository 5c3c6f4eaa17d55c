/*
 * Holds the kept site series and reads numbers back from the text of table cells, so the graphs
 * draw exactly the values the tables show.
 */
#include "compare/ThreePlaceSeries.h"

#include <algorithm>
#include <charconv>

namespace orvane {

SiteSeries SiteDayTemp, SiteDayRain, SiteMonthTemp, SiteMonthRain;
SiteSeries SiteYearAvgTemp, SiteYearMaxTemp, SiteYearMinTemp, SiteYearRain;

float CellTextValue(std::string_view text) {
  if (text == "-") return kMissingValue;
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return kMissingValue;
  text.remove_prefix(start);
  float value = 0.0f;
  // Only fixed format is parsed, with no exponent. Any text after the number is ignored, so
  // "12.5mm" gives 12.5.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end == text.data()) return kMissingValue;
  return value;
}

SiteSeries ReadSiteColumns(const ReportTable& table, int firstRow, int count) {
  SiteSeries out;
  for (int s = 0; s < kSiteCount; ++s) {
    Series& series = out[static_cast<size_t>(s)];
    // A negative count gives empty series.
    series.assign(static_cast<size_t>(std::max(count, 0)), kMissingValue);
    for (int k = 0; k < count; ++k) {
      const int row = firstRow + k;
      // Column s + 1 skips the label column, and cells outside the table stay -999.
      if (row < 0 || row >= table.rows || s + 1 >= table.cols) continue;
      series[static_cast<size_t>(k)] = CellTextValue(table.Cell(row, s + 1));
    }
  }
  return out;
}

}  // namespace orvane
