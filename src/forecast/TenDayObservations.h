#pragma once
// The observations of the 12-month view: ten-day means of the daily
// maximum and minimum temperature from the year files of the reference
// period's year and the years before and after it, along the period walk.
#include <string>

#include "forecast/TenDayWalk.h"

namespace orvane {

class ForecastFileCache;

struct TenDayObservations {
  PeriodSeries high;  // ten-day means of the daily maximum, -999 = none
  PeriodSeries low;   // the same of the daily minimum
};

// A period needs one day with a value; the mean is formed in single
// precision. Missing files leave their periods at -999. Reads through
// `cache` when one is given.
TenDayObservations ReadTenDayObservations(const std::string& folder, const TenDayReference& ref, const PeriodWalk& walk,
                                          int group, int station, ForecastFileCache* cache);

}  // namespace orvane
