#pragma once
// The 36 ten-day periods of a year (days 1-10, 11-20 and 21 to the month's
// end of each month) condensed from the loaded year file.
namespace orvane {

// After LoadYearDataFile: the daily View set without ViewDate becomes one
// entry per period (sums for rain, radiation, sunshine and evaporation;
// means for temperature, humidity, pressure, wind, dew point and ground
// temperature; maxima, the minimum temperature, the gust direction of the
// period's largest gust and the most frequent direction). Fewer than 36
// entries when the data end early; one all-missing entry for a missing
// file. The Raw arrays stay as they are for the yearly table.
void ComputeTenDayStatistics();

}  // namespace orvane
