#pragma once
// The grids of the comparison tables: a label column and the three site
// columns (day and month tables) or four groups of them (year table),
// their colours, merged header cells and column widths.
#include <string>
#include <vector>

#include "viewdata/GridMerge.h"
#include "viewdata/ReportTable.h"

namespace orvane {

// Width of the day and month grids in the main window (they never change).
inline constexpr int kSiteGridWidthTwips = 4335;

// A day or month grid of `rows` x 4 cells: 2 fixed rows and the label
// column in blue, the site cells yellow, the blank rows white across.
ReportTable SiteColumnsGrid(int rows, const std::vector<int>& blankRows);

// Places the table text from cell (0, 0) on, as one Clip assignment, and
// merges equal neighbours of the rows and columns in `merge`.
void FillGrid(ReportTable& table, const std::string& text, const MergeRules& merge);

// The same for a day or month grid, whose "地点名" captions merge into one.
void FillSiteGrid(ReportTable& table, const std::string& text);

// Day and month grids: every column (gridWidth − 500) / 4 twips.
void FitSiteColumns(ReportTable& table, int gridWidthTwips);
// Year grid: every column (gridWidth − 300) / 13 twips, the label column 1000.
void FitYearColumns(ReportTable& table, int gridWidthTwips);

}  // namespace orvane
