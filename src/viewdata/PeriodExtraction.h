#pragma once
// Period extraction: the Raw arrays of the file loaded last become the
// View arrays of a report period. Each call replaces its View set whole;
// the routines that copy Raw arrays empty them afterwards, so a Raw array
// is valid only between a load and the extraction that follows it.
#include <cstdint>
#include <string>

#include "store/DataFiles.h"  // the month and year file names

namespace orvane {

// After LoadMonthDataFile: the hourly View set becomes the 24 hours of
// `day` (fewer when the month data end early). LoadStatus 2 and nothing
// else changes when the month data end before the day.
void ExtractDayFromMonthData(int day);

// The hourly View set becomes the 72 hours of the days date - 2, date - 1
// and date, each loaded from its own month file of station (group,
// station). `date` is a local date-time (days since 1899-12-30).
void LoadThreeDaysHourlyData(double date, int group, int station);

// After LoadYearDataFile: the daily View set becomes the days of the month.
// LoadStatus is not changed.
void ExtractMonthFromYearData(int year, int month);

// The daily View set becomes the days of the month before the date's month
// followed by the days of the date's month, each from its year file.
void LoadTwoMonthsDailyData(double date, int group, int station);

}  // namespace orvane
