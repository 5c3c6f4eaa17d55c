#pragma once
// The day and month tables of the comparison as data: a layout names the
// label of the value rows and the statistics rows below them; one maker
// writes the table of the three site columns from it.
#include <functional>
#include <string>
#include <vector>

#include "compare/SiteCells.h"
#include "compare/ThreePlaceSeries.h"
#include "viewdata/ReportTable.h"

namespace orvane {

// A statistics row: its label and the cell of one site's series in the
// table's display units. A row without a cell is a blank (white) row.
struct SiteStatRow {
  std::string label;
  std::function<std::string(const Series&, const DisplayUnits&)> cell;
};

struct SiteTableLayout {
  std::string unitCaption;  // label of the site-name row: "時間", "日"
  std::string rowSuffix;    // value row r is "r" + suffix: "1時", "1日"
  int valueRows = 0;        // 24 hours, 31 days
  int16_t kind = 0;         // ElementKind of the values
  std::string format;
  std::vector<SiteStatRow> statistics;
};

// "地点名" over the three sites (merged), the site names, the value rows,
// then the statistics rows, in the display units `units`.
ReportTable MakeSiteTable(const SiteTableLayout& layout, const SiteSeries& series, const DisplayUnits& units);

using RangeStatistic = float (*)(std::span<const float>, RangeIndex, RangeIndex);

SiteStatRow BlankRow();
// The statistic over the series (or over first..last), in the display unit.
SiteStatRow ValueRow(const std::string& label, RangeStatistic statistic, int16_t kind, const std::string& format,
                     RangeIndex first = {}, RangeIndex last = {});
// The hour or day of the series' extreme (ExtremeTimeCell).
SiteStatRow TimeOfRow(const std::string& label, RangeStatistic extreme, TieRule tie, const std::string& suffix,
                      bool zeroHasNoTime);
// The sum of the displayed values (DisplayedSumCell).
SiteStatRow DisplayedSumRow(const std::string& label, int16_t kind, const std::string& format);

}  // namespace orvane
