#pragma once
// When the extremes of a forecast curve occur.
#include "forecast/DayWindow.h"
#include "forecast/ForecastTypes.h"

namespace orvane {

// Time of the 10-minute step q (1..144 = 0:10..24:00) of a 24-hour forecast
// from reference hour s: a clock time at or before the reference hour
// (q <= 6 s) lies on the day after the reference day.
ForecastTime DateDayStep(int q, int s, const MonthDay& referenceDay, const MonthDay& nextDay);

// The ten-day period q (1..36) periods after refMonth/refTenDay.
TenDayPeriod PeriodAfter(int q, int refMonth, int refTenDay);

}  // namespace orvane
