/*
 * Assembles the five comparison grids in display order. The day and month tables are built, read
 * back into the kept series, moved into the view and sized. The year table is built last.
 */
#include "compare/ThreePlaceView.h"

#include "compare/SiteGrid.h"
#include "compare/ThreePlaceSeries.h"

namespace orvane {
namespace {

constexpr int kFirstValueRow = 2;
constexpr int kHours = 24;
constexpr int kDays = 31;

int OrDesign(int width, int design) { return width > 0 ? width : design; }

}  // namespace

ThreePlaceComparison BuildThreePlaceComparison(const ThreePlaceSites& sites, double date, const DisplayUnits& units,
                                               const ThreePlaceGridWidths& widths) {
  ThreePlaceComparison view;
  ThreePlaceDayTables day = MakeThreePlaceTable(sites, date, units);
  ThreePlaceMonthTables month = MakeThreePlaceMonthTable(sites, date, units);

  // The tables are read back before the moves below, which leave their contents unspecified.
  ReadBackDayTables(day);
  ReadBackMonthTables(month);

  view.grids[kDayTempGrid] = std::move(day.temp);
  view.grids[kDayRainGrid] = std::move(day.rain);
  view.grids[kMonthTempGrid] = std::move(month.temp);
  view.grids[kMonthRainGrid] = std::move(month.rain);
  for (int g = kDayTempGrid; g <= kMonthRainGrid; ++g) {
    // A non-positive width falls back to the 4335-twip design width.
    FitSiteColumns(view.grids[static_cast<size_t>(g)], OrDesign(widths.siteGrid, kSiteGridWidthTwips));
  }

  // The year table is built after the day and month tables, so its messages and its LoadStatus
  // come last.
  view.grids[kYearGrid] = MakeThreePlaceYearTable(sites, date, units);
  // Without a year width, the grid keeps the 845-twip columns it was given when it was made.
  if (widths.yearGrid > 0) FitYearColumns(view.grids[kYearGrid], widths.yearGrid);
  return view;
}

void ReadBackDayTables(const ThreePlaceDayTables& tables) {
  SiteDayTemp = ReadSiteColumns(tables.temp, kFirstValueRow, kHours);
  SiteDayRain = ReadSiteColumns(tables.rain, kFirstValueRow, kHours);
}

void ReadBackMonthTables(const ThreePlaceMonthTables& tables) {
  SiteMonthTemp = ReadSiteColumns(tables.temp, kFirstValueRow, kDays);
  SiteMonthRain = ReadSiteColumns(tables.rain, kFirstValueRow, kDays);
}

}  // namespace orvane
