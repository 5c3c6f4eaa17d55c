#pragma once
// The four report tables of the main window. Each Make…Table loads the
// station's data file into the observation arrays (showing the broken-file
// message when needed), prepares the View arrays its graphs read next, and
// returns the finished table for a report grid.
#include "store/DataFiles.h"  // the day file name
#include "viewdata/ReportColumns.h"
#include "viewdata/ReportTable.h"

namespace orvane {

// `date` is a local date-time (days since 1899-12-30); group 1..8, station
// 1..16, or station 0 for none (then only the columns every station has);
// `units` the display units the cells (and the values the detailed daily
// report's graphs read) are shown in.

// Ten-minute rows 00:10 .. 24:00 of the day file; rows of 30- and 60-minute
// records tinted. Under kW/㎡ the solar values of RawSun are turned into
// per-ten-minute amounts first (× 6 ÷ DTYPE), for the table and the graph.
ReportTable MakeDetailTable(double date, int group, int station, const DisplayUnits& units);
// Hours 1時 .. 24時 of the month file with maximum, mean, minimum and total.
ReportTable MakeDayTable(double date, int group, int station, const DisplayUnits& units);
// Days of the month from the year file with 半旬, ten-day and month rows.
ReportTable MakeMonthTable(double date, int group, int station, const DisplayUnits& units);
// Ten-day periods of the year file with month rows and the year row.
ReportTable MakeYearTable(double date, int group, int station, const DisplayUnits& units);

// The table of `layout` from the observation arrays as they stand.
ReportTable BuildReportTable(const ReportLayout& layout, double date, int group, int station,
                             const DisplayUnits& units);

// Whether the station's settings mount what a column needs.
bool StationHasSensor(int group, int station, SensorNeed need);

}  // namespace orvane
