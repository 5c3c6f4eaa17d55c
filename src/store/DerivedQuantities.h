#pragma once
// Daily quantities that no station measures, computed from the day's
// statistics and the station's latitude: possible sunshine hours,
// extraterrestrial radiation, sunshine duration, net radiation and the
// evaporation from a water surface. Pure functions.
#include <optional>

namespace orvane {

struct SunGeometry {
  double N = 0;   // possible sunshine hours
  double Ra = 0;  // extraterrestrial radiation on a horizontal surface, MJ/m2
};

// Nothing when the day length is undefined: a latitude of exactly 0, or a
// day without sunrise or sunset (beyond the polar circles).
std::optional<SunGeometry> CalcSunGeometry(double Latitude, double Month, double Day);

// Sunshine duration n (hours) from the solar radiation sum Rs (MJ/m2) by
// the Angstrom-Prescott relation, held within 0..N.
double CalcSunshineHours(double Rs, double Ra, double N);

// Net radiation (MJ/m2) from Rs, Ra, the mean temperature T (deg C) and the
// mean relative humidity RH (%). May be negative.
double CalcNetRadiation(double Rs, double Ra, double T, double RH);

// Evaporation from a water surface (mm) by the heat balance of the surface,
// from T, RH, the mean wind speed U (m/s) and Rs. Never negative.
double CalcWaterEvaporation(double T, double RH, double U, double Rs);

// Upper bound of the surface-temperature iteration (a few rounds suffice
// for real days; the bound only guards against a value that never settles).
inline constexpr int kEvaporationMaxRounds = 100;

}  // namespace orvane
