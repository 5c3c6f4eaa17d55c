#pragma once
// The series of the three sites that the comparison graphs draw and the
// comparison's print page prints again; index 0, 1, 2 = sites A, B, C.
// Single precision, -999 for no value. They keep their content until the
// next build of the comparison.
#include <array>
#include <string_view>

#include "compare/ThreePlaceSites.h"
#include "viewdata/ReportTable.h"
#include "viewdata/SeriesStats.h"

namespace orvane {

using SiteSeries = std::array<Series, kSiteCount>;

// Read back from the day and month tables: the values as shown, in the
// display unit and with the tables' decimals. Hours 1..24 as entries
// 0..23, days 1..31 as entries 0..30.
extern SiteSeries SiteDayTemp, SiteDayRain, SiteMonthTemp, SiteMonthRain;
// Left by the year table: ten-day periods from 1月上旬 (entry 0) on, in ℃
// and mm; a site without data has one entry of -999.
extern SiteSeries SiteYearAvgTemp, SiteYearMaxTemp, SiteYearMinTemp, SiteYearRain;

// The value a table cell shows: "-" is missing; otherwise the decimal
// number at the start of the text after any leading spaces ("  -3.5" is
// -3.5). A text without a number is missing too.
float CellTextValue(std::string_view text);

// Rows first .. first + count − 1 of the site columns 1, 2 and 3.
SiteSeries ReadSiteColumns(const ReportTable& table, int firstRow, int count);

}  // namespace orvane
