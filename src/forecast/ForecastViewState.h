#pragma once
// The forecast views last built, for the whole program: each view build
// replaces them, and the printed forecast pages read them back without
// running a model again. Builds read ViewDataFolder through the shared
// parse cache and leave LoadStatus as the last model run left it.
#include "forecast/DayForecastView.h"
#include "forecast/TwelveMonthView.h"
#include "viewdata/Calendar.h"

namespace orvane {

// The 24-hour views last built. The wind view keeps the build before when
// the last build skipped it (station 0 or no wind sensor).
const DayForecastViewSet& CurrentDayForecast();
// The 12-month view last built.
const TwelveMonthView& CurrentTwelveMonthForecast();

// Builds the four 24-hour views of the station for `date` at clock hour
// 0..23; wind speed only for a station (not 0) with a wind sensor. Then
// LoadStatus is that of the last model run (wind speed, else humidity).
const DayForecastViewSet& RebuildDayForecast(const CivilDate& date, int hour, int group, int station);

// Builds the 12-month view of the station for `date`; LoadStatus follows
// its model.
const TwelveMonthView& RebuildTwelveMonthForecast(const CivilDate& date, int group, int station);

}  // namespace orvane
