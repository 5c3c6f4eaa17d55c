#pragma once
// The 24-hour forecast of one element from the station's own past years:
// the mean day around the reference date in every season since 1999,
// smoothed by its mean and three harmonics, moved through the reference
// hour's observation under the element's rule, smoothed again.
#include "forecast/ForecastTypes.h"

namespace orvane {

class ForecastFileCache;

// Runs the model of `element`. Each call stands alone: it reads the month
// files again (through `cache` when one is given, with the same result) and
// returns the element's own status, series and extremes. A request outside
// the calendar (month not 1..12, day not 0..month length, hour not 1..24)
// or before the history begins gives NoData without reading anything.
DayForecastResult ForecastDay(DayElement element, const DayForecastRequest& request,
                              ForecastFileCache* cache = nullptr);

}  // namespace orvane
