#pragma once
// The tables of the three-site comparison. Each loads the data files of
// the chosen sites (A, then B, then C) through the view loaders, which show
// the broken-file message of a file they cannot read; a site without data
// shows "-". Values are stored metric values; statistics are computed on
// them and converted for display into `units` by the cell format.
// LoadStatus is left as the last site left it.
#include "app/Settings.h"
#include "compare/ThreePlaceSites.h"
#include "viewdata/ReportTable.h"

namespace orvane {

struct ThreePlaceDayTables {
  ReportTable temp;  // 33 rows: hours 1時..24時, mean, highest, lowest and their hours
  ReportTable rain;  // 31 rows: hours, total, highest and its hour
};

struct ThreePlaceMonthTables {
  ReportTable temp;  // 44 rows: days 1日..31日, ten-day means, month mean and sum, extremes
  ReportTable rain;  // 42 rows: days, ten-day totals, month mean and total, highest
};

// `date` is a local date (days since 1899-12-30): its day in the month
// files "M" + yymm + "_" + GGSS + ".csv".
ThreePlaceDayTables MakeThreePlaceTable(const ThreePlaceSites& sites, double date, const DisplayUnits& units);

// Its month in the year files "Y" + yyyy + "_" + GGSS + ".csv".
ThreePlaceMonthTables MakeThreePlaceMonthTable(const ThreePlaceSites& sites, double date, const DisplayUnits& units);

// Its year: ten-day mean, highest and lowest temperature and rainfall of
// the three sites with month rows and the year row (53 x 13). Leaves the
// sites' ten-day series in SiteYearAvgTemp, SiteYearMaxTemp,
// SiteYearMinTemp and SiteYearRain.
ReportTable MakeThreePlaceYearTable(const ThreePlaceSites& sites, double date, const DisplayUnits& units);

}  // namespace orvane
