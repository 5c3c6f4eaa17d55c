/*
 * Builds and sizes the report grids of the comparison tables. SiteColumnsGrid makes an empty rows
 * x 4 grid, colours it and fits its columns. FillGrid then places the text and computes the merged
 * spans from it, so it must run once the text is final.
 */
#include "compare/SiteGrid.h"

#include <algorithm>

#include "charts/ChartMath.h"

namespace orvane {
namespace {

// Each column gets an equal share of what is left after the reserve, never negative: (4335 − 500)
// / 4 = 958.75, rounded by RoundHalfEven to 959.
int RoundedShare(int gridWidthTwips, int reserve, int columns) {
  return std::max(RoundHalfEven(static_cast<double>(gridWidthTwips - reserve) / columns), 0);
}

}  // namespace

ReportTable SiteColumnsGrid(int rows, const std::vector<int>& blankRows) {
  ReportTable t = EmptyReportTable(rows, 4);
  t.fixedRows = 2;
  t.fixedCols = 1;
  PaintCells(t, 0, 1, 0, 3, kHeaderBlue);
  PaintCells(t, 2, rows - 1, 0, 0, kHeaderBlue);
  PaintCells(t, 2, rows - 1, 1, 3, kSummaryYellow);
  // Blank rows are painted last, so they turn white over the blue and yellow painted before them.
  for (int row : blankRows) PaintCells(t, row, row, 0, 3, kPlainWhite);
  FitSiteColumns(t, kSiteGridWidthTwips);
  return t;
}

void FillGrid(ReportTable& table, const std::string& text, const MergeRules& merge) {
  table.text = text;
  PlaceTableText(table, text);
  table.spans = MergedSpans(table, merge);
}

void FillSiteGrid(ReportTable& table, const std::string& text) { FillGrid(table, text, MergeRules{{0}, {}}); }

void FitSiteColumns(ReportTable& table, int gridWidthTwips) {
  table.columnWidthsTwips.assign(static_cast<size_t>(table.cols), RoundedShare(gridWidthTwips, 500, 4));
}

void FitYearColumns(ReportTable& table, int gridWidthTwips) {
  table.columnWidthsTwips.assign(static_cast<size_t>(table.cols), RoundedShare(gridWidthTwips, 300, 13));
  if (!table.columnWidthsTwips.empty()) table.columnWidthsTwips[0] = 1000;
}

}  // namespace orvane
