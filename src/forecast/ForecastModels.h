#pragma once
// The parse cache that the forecast views share. The models themselves
// (ForecastDay, ForecastTwelveMonths) return their own results; nothing is
// left in program-wide state.
#include "forecast/ForecastFileCache.h"

namespace orvane {

// One cache for the whole program (the user-interface thread only).
ForecastFileCache& SharedForecastCache();

}  // namespace orvane
