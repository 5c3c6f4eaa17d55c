/*
 * Computes the derived daily quantities from closed formulas sharing one pi and two helpers for
 * vapour density and transfer factor. CalcSunGeometry yields N and Ra, which the sunshine and net
 * radiation functions take as inputs; the evaporation solves a surface temperature by iteration
 * first. No state is kept between calls.
 */
#include "store/DerivedQuantities.h"

#include <cmath>

namespace orvane {
namespace {
// The published method works with this value of pi throughout.
constexpr double kPi = 3.1416;

// Saturation vapour density (g/cm3) at t deg C.
double VapourDensity(double t) {
  const double tk = t + 273.15;
  return 4.85e-6 * std::exp(55.9483 - 5.6162 * std::log(tk) - 6675.93 / tk);
}

double TransferFactor(double t) { return 3.855e3 * (1.0 + 3.149e-3 * t); }

bool SummerHalf(double j) { return j > 80 && j <= 266; }
}  // namespace

std::optional<SunGeometry> CalcSunGeometry(double Latitude, double Month, double Day) {
  const double phi = kPi * (Latitude / 180.0);
  // The day of the year is approximated at 30.36 days a month: March 21 gives j = 2 * 30.36 + 21 =
  // 81.72, inside SummerHalf's range.
  const double j = (Month - 1) * 30.36 + Day;
  const double theta = (2 * kPi / 365.0) * j;
  const double lambda = theta + 4.871 + 0.033 * std::sin(theta);
  const double s = 0.398 * std::sin(lambda);
  // This is the magnitude of asin(s); its sign comes from the half of the year on the next line,
  // not from s.
  const double delta0 = std::atan(std::sqrt(s * s / (1 - s * s)));
  const double delta = SummerHalf(j) ? delta0 : -delta0;
  const double c = -1.0 * std::tan(phi) * std::tan(delta);
  // A zero c would divide by zero below; a magnitude over 1 has no sunset hour angle.
  if (c == 0.0 || std::fabs(c) > 1.0) return std::nullopt;
  const double omega0 = std::atan(std::sqrt((1 - c * c) / (c * c)));
  const double omegaS = SummerHalf(j) ? kPi - omega0 : omega0;
  SunGeometry g;
  g.N = (24.0 / (2 * kPi)) * (2 * omegaS);
  const double e0 = 1.00011 + 0.034221 * std::cos(theta) + 0.00128 * std::sin(theta) + 0.000719 * std::cos(2 * theta) +
                    0.000077 * std::sin(2 * theta);
  g.Ra = (1365.0 / kPi) * e0 *
         (omegaS * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(omegaS)) * 86400.0 /
         1e6;
  return g;
}

double CalcSunshineHours(double Rs, double Ra, double N) {
  // Rs/Ra of 0.755 or more gives n = N, and below 0.244 gives 0.
  double n = N * (Rs / Ra - 0.244) / 0.511;
  if (n > N) n = N;
  if (n < 0) n = 0;
  return n;
}

double CalcNetRadiation(double Rs, double Ra, double T, double RH) {
  const double es =
      std::exp(1.80938 + 0.0726615 * T - 3.00388e-4 * T * T + 1.18176e-6 * T * T * T - 3.86308e-9 * T * T * T * T);
  const double ea = RH * es / 100.0;
  const double x = Rs / Ra;
  const double longWave =
      3.402e-12 * std::pow(T + 273.15, 4) * ((286.18 + 202.6 * x) - (45.24 + 10.92 * x) * std::sqrt(ea));
  return (1 - 0.15) * Rs - longWave;
}

double CalcWaterEvaporation(double T, double RH, double U, double Rs) {
  const double ta = T;
  const double h = RH / 100.0;
  const double solar = Rs * 0.2389e6 / 1e4;  // cal/cm2
  const double sigma = 1.355e-12 * 86400.0;
  const double absorbed = (0.75 - 0.05) * solar;
  const double lv = 585.8 * (1 - 9.83e-4 * (ta - 20));
  const double ka = TransferFactor(ta - 20);
  const double f = U >= 1 ? 13.73 * std::pow(U, 0.792) : 14.47 * std::pow(U, 0.555);
  const double rhoA = VapourDensity(ta);

  double ts = ta;
  // The surface temperature starts at the air temperature and is recomputed from the balance at
  // the mean of both, stopping once a round moves it under 0.01 deg C, or keeping the last value
  // after kEvaporationMaxRounds rounds.
  for (int round = 0; round < kEvaporationMaxRounds; ++round) {
    const double tm = (ts + ta) / 2;
    const double tmk = tm + 273.15;
    const double slope = VapourDensity(tm) * (6675.93 / tmk - 5.6162) / tmk;
    const double num = absorbed - rhoA * (1 - h) * f * lv * ka;
    const double den = f + slope * f * lv * ka + 4 * sigma * tmk * tmk * tmk;
    const double next = ta + num / den;
    if (std::fabs(next - ts) < 0.01) break;
    ts = next;
  }
  const double e = (VapourDensity(ts) - h * rhoA) * f * TransferFactor(ts - 20) * 10;
  return e < 0 ? 0 : e;
}

}  // namespace orvane
