#include "link/DewPoint.h"

#include <cmath>

namespace orvane {

namespace {

// ln of the saturation vapour pressure (hPa) over x degrees Celsius, as a
// fourth-order polynomial, and its derivative. The evaluation order and the
// use of pow() are kept so results match the station software bit for bit.
constexpr double kA0 = 1.809378;
constexpr double kA1 = 0.07266115;
constexpr double kA2 = -0.00030038790000000003;
constexpr double kA3 = 1.181765e-06;
constexpr double kA4 = -3.863083e-09;
constexpr double k2A2 = -0.0006007758000000001;
constexpr double k3A3 = 3.545295e-06;
constexpr double k4A4 = -1.5452332e-08;

double LogSaturation(double x) {
  return ((std::pow(x, 2) * kA2 + (x * kA1 + kA0)) + std::pow(x, 3) * kA3) + std::pow(x, 4) * kA4;
}

double LogSaturationSlope(double x) { return (std::pow(x, 2) * k3A3 + (x * k2A2 + kA1)) + std::pow(x, 3) * k4A4; }

double Saturation(double x) { return std::exp(LogSaturation(x)); }

}  // namespace

double CalcDewPoint(double temp, double humi) {
  const double vapour = Saturation(temp) * humi / 100.0;
  double estimate = temp;
  double next = 0.0;
  // Scan downwards from the air temperature; the first point at which the
  // Newton step towards the dew point is small enough is the answer.
  for (double p = temp; p >= -50.0; p += -0.02) {
    const double e = Saturation(p);
    const double g = e - vapour;
    const double q = e * LogSaturationSlope(p);
    if (q != 0.0) {
      next = estimate - g / q;
      if (std::fabs(next - estimate) <= 0.05) return p;
    }
    estimate = next;
  }
  return temp;
}

}  // namespace orvane
