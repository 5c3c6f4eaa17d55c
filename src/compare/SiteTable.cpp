/*
 * Turns a SiteTableLayout and the three site series into a filled site grid. The layout's rows are
 * written as text, and blank statistics rows are collected by their table row so the grid paints
 * them white. Then the text is placed and merged.
 */
#include "compare/SiteTable.h"

#include "compare/SiteGrid.h"

namespace orvane {
namespace {

// Calls `cell` for sites A, B and C, in that order.
SiteRow PerSite(const std::function<std::string(int)>& cell) { return {cell(0), cell(1), cell(2)}; }

}  // namespace

ReportTable MakeSiteTable(const SiteTableLayout& layout, const SiteSeries& series, const DisplayUnits& units) {
  TableText text;
  text.Row("", {"地点名", "地点名", "地点名"});
  text.Row(layout.unitCaption, {SiteName(0), SiteName(1), SiteName(2)});
  for (int r = 1; r <= layout.valueRows; ++r) {
    // Value row r shows entry r − 1, so row 1時 is entry 0.
    text.Row(std::to_string(r) + layout.rowSuffix, PerSite([&](int s) {
               return EntryCell(series[static_cast<size_t>(s)], r - 1, layout.kind, layout.format, units);
             }));
  }
  std::vector<int> blankRows;
  for (const SiteStatRow& row : layout.statistics) {
    if (!row.cell) {
      // The table row of this blank is the two header rows, then the value rows, then its index in
      // statistics. The first blank of the day temperature layout lands on row 2 + 24 + 0 = 26.
      blankRows.push_back(2 + layout.valueRows + static_cast<int>(&row - layout.statistics.data()));
      text.BlankRow();
      continue;
    }
    text.Row(row.label, PerSite([&](int s) { return row.cell(series[static_cast<size_t>(s)], units); }));
  }
  const int rows = 2 + layout.valueRows + static_cast<int>(layout.statistics.size());
  ReportTable table = SiteColumnsGrid(rows, blankRows);
  FillSiteGrid(table, text.Text());
  return table;
}

SiteStatRow BlankRow() { return {}; }

SiteStatRow ValueRow(const std::string& label, RangeStatistic statistic, int16_t kind, const std::string& format,
                     RangeIndex first, RangeIndex last) {
  return {label, [=](const Series& s, const DisplayUnits& units) {
            return ValueCell(statistic(s, first, last), kind, format, units);
          }};
}

SiteStatRow TimeOfRow(const std::string& label, RangeStatistic extreme, TieRule tie, const std::string& suffix,
                      bool zeroHasNoTime) {
  return {label, [=](const Series& s, const DisplayUnits&) {
            // Empty range indexes make the extreme cover the whole series.
            return ExtremeTimeCell(s, extreme(s, {}, {}), tie, suffix, zeroHasNoTime);
          }};
}

SiteStatRow DisplayedSumRow(const std::string& label, int16_t kind, const std::string& format) {
  return {label, [=](const Series& s, const DisplayUnits& units) { return DisplayedSumCell(s, kind, format, units); }};
}

}  // namespace orvane
