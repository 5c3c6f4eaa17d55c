#pragma once
// Dew point of moist air from temperature and relative humidity.

namespace orvane {

// Dew point in degrees Celsius for air temperature `temp` (degrees Celsius)
// and relative humidity `humi` (percent). The result lies on a 0.02 degree
// scan grid below `temp`; `temp` itself when no grid point qualifies (for
// saturated air, or below -50 degrees).
double CalcDewPoint(double temp, double humi);

}  // namespace orvane
