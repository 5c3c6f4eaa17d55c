#pragma once
// The year-file line of one day from its hourly values.
#include "store/YearTables.h"

namespace orvane {

// Columns 1..12 and 17: sums, means, the highest and lowest temperature,
// the prevailing wind and the direction of the maximum gust as compass
// names. Columns 13..16 stay missing (see AddDerivedQuantities).
DayRow SummarizeDay(const HourlyDay& hours);

// Columns 13 (sunshine duration), 14 (possible sunshine hours), 15 (net
// radiation) and 16 (evaporation) from the day's other columns. Where the
// day length is undefined (latitude 0, polar day or night) columns 13 to 15
// stay missing.
void AddDerivedQuantities(DayRow& row, double latitude, int month, int day);

}  // namespace orvane
