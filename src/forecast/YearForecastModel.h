#pragma once
// The 12-month forecast of the ten-day means of daily maximum and minimum
// temperature: the station's ten-day normals since 1999, smoothed by their
// mean and nine harmonics over the year, moved by the departure of the last
// complete ten-day period, smoothed again.
#include "forecast/ForecastTypes.h"

namespace orvane {

class ForecastFileCache;

// Runs the model for the ten-day period containing the chosen date. Both
// series are made in one run; a ten-day period of the year without a normal
// or a reference period without an observation, in either series, gives
// NoData. A request outside the calendar or before the history begins
// gives NoData without reading anything.
YearForecastResult ForecastTwelveMonths(const YearForecastRequest& request, ForecastFileCache* cache = nullptr);

}  // namespace orvane
