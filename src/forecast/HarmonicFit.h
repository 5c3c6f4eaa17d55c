#pragma once
// Smoothing of a periodic series by its mean and first harmonics, with the
// rounding of each forecast model (sums and coefficients held in single or
// double precision) so that results match to the last digit.
#include <cstddef>
#include <vector>

namespace orvane {

// Every forecast model takes pi as this value, not the full constant.
inline constexpr double kForecastPi = 3.141593;

struct HarmonicPrecision {
  bool meanSumSingle;  // running sum of the mean term rounded to single
  bool cosSumSingle;   // running cosine sums rounded to single
  bool sinSumSingle;   // running sine sums rounded to single
  bool cosCoefSingle;  // mean and cosine coefficients stored in single
  bool ampSingle;      // amplitudes stored in single
};

struct HarmonicCoefficients {
  int period = 0;                 // samples per cycle (24 hours, 36 ten-day periods)
  std::vector<double> cosSum;     // a(j), j = 0..harmonics (a(0): the mean)
  std::vector<double> sinSum;     // b(j), single precision values
  std::vector<double> amplitude;  // A(j); A(0) = a(0)
  std::vector<double> phase;      // phi(j) = -theta(j), single precision values
};

// Polar angle of (a, b) from 0 up to 2 pi (with kForecastPi): atan(b / a)
// in the quadrant of the point, pi / 2 or 3 pi / 2 on the b axis, pi on the
// negative a axis, 0 at the origin. Every harmonic gets a phase.
double HarmonicAngle(double a, double b);

// Fits y[1..period] (y[0] takes no part) with the mean and `harmonics`
// harmonics: a(j) = sum y(t) cos(pi t j / (period / 2)) / (period / 2).
HarmonicCoefficients FitHarmonics(const float* y, int period, int harmonics, const HarmonicPrecision& precision);

// The fitted curve at time x = numerator / divisor samples:
// sum over j of A(j) cos(phi(j) + numerator j omega / divisor), omega = 2 pi / period,
// summed in double precision.
double EvaluateHarmonics(const HarmonicCoefficients& c, double numerator, double divisor = 1.0);

}  // namespace orvane
