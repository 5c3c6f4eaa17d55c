#pragma once
// The whole three-site comparison of a date, without widgets: the five
// tables in the order the view shows them and the site series read back
// from the day and month tables. Drawing the seven graphs from the kept
// series is DrawThreePlaceGraph.
#include <array>
#include <string>

#include "compare/ThreePlaceSites.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/ReportTable.h"

namespace orvane {

enum ThreePlaceGridId : int {
  kDayTempGrid = 0,
  kDayRainGrid = 1,
  kMonthTempGrid = 2,
  kMonthRainGrid = 3,
  kYearGrid = 4,
};
inline constexpr int kThreePlaceGridCount = 5;

struct ThreePlaceComparison {
  std::array<ReportTable, kThreePlaceGridCount> grids;
};

// Widths of the grids that will show the tables, in twips (0: the design
// widths). The column widths follow from them.
struct ThreePlaceGridWidths {
  int siteGrid = 0;  // the four day and month grids
  int yearGrid = 0;
};

// Builds the day tables, the month tables, reads their values back into
// SiteDayTemp .. SiteMonthRain, then builds the year table (which leaves
// SiteYearAvgTemp .. SiteYearRain). The broken-file messages come in that
// order, one per table and broken file. The cells are shown in `units`.
ThreePlaceComparison BuildThreePlaceComparison(const ThreePlaceSites& sites, double date, const DisplayUnits& units,
                                               const ThreePlaceGridWidths& widths = {});

// The values the day and month graphs draw, read back from the tables as
// shown: SiteDayTemp and SiteDayRain (hours 1..24), SiteMonthTemp and
// SiteMonthRain (days 1..31).
void ReadBackDayTables(const ThreePlaceDayTables& tables);
void ReadBackMonthTables(const ThreePlaceMonthTables& tables);

}  // namespace orvane
