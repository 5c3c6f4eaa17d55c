/*
 * Fits a periodic series with its mean and first harmonics and evaluates the fitted curve. Keep
 * rounds intermediate sums and coefficients through float where the precision flags ask for it.
 * FitHarmonics fills the coefficients that EvaluateHarmonics later sums as amplitude-phase
 * cosines.
 */
#include "forecast/HarmonicFit.h"

#include <cmath>
#include <cstddef>

namespace orvane {

namespace {

// When single is set, v is rounded to the nearest float and widened back; otherwise it passes
// unchanged.
double Keep(double v, bool single) { return single ? static_cast<double>(static_cast<float>(v)) : v; }

}  // namespace

double HarmonicAngle(double a, double b) {
  // For example, (1, 1) gives pi/4, (-1, 1) gives pi - pi/4, and (1, -1) gives 2pi - pi/4. The
  // later branches handle a = 0.
  if (a > 0 && b >= 0) return std::atan(b / a);
  if (a < 0) return kForecastPi + std::atan(b / a);
  if (a > 0) return 2 * kForecastPi + std::atan(b / a);
  if (b > 0) return kForecastPi / 2;
  if (b < 0) return 3 * kForecastPi / 2;
  return 0.0;
}

HarmonicCoefficients FitHarmonics(const float* y, int period, int harmonics, const HarmonicPrecision& p) {
  HarmonicCoefficients c;
  c.period = period;
  const size_t n = static_cast<size_t>(harmonics) + 1;
  c.cosSum.assign(n, 0.0);
  c.sinSum.assign(n, 0.0);
  c.amplitude.assign(n, 0.0);
  c.phase.assign(n, 0.0);
  const double half = period / 2;

  double mean = 0.0;
  for (int t = 1; t <= period; ++t) mean = Keep(mean + y[t], p.meanSumSingle);
  c.cosSum[0] = Keep(mean / period, p.cosCoefSingle);
  c.amplitude[0] = c.cosSum[0];

  for (int j = 1; j <= harmonics; ++j) {
    double cs = 0.0;
    double sn = 0.0;
    for (int t = 1; t <= period; ++t) {
      const double angle = kForecastPi * t * j / half;
      cs = Keep(cs + static_cast<double>(y[t]) * std::cos(angle), p.cosSumSingle);
      sn = Keep(sn + static_cast<double>(y[t]) * std::sin(angle), p.sinSumSingle);
    }
    const double a = Keep(cs / half, p.cosCoefSingle);
    const double b = Keep(sn / half, true);
    c.cosSum[static_cast<size_t>(j)] = a;
    c.sinSum[static_cast<size_t>(j)] = b;
    c.amplitude[static_cast<size_t>(j)] = Keep(std::sqrt(a * a + b * b), p.ampSingle);
    // The phase is stored negated so that A cos(phi + j omega x) with phi = -theta expands to a
    // cos(j omega x) + b sin(j omega x).
    c.phase[static_cast<size_t>(j)] = Keep(-HarmonicAngle(a, b), true);
  }
  return c;
}

double EvaluateHarmonics(const HarmonicCoefficients& c, double numerator, double divisor) {
  const double omega = (kForecastPi * 2) / c.period;
  double v = 0.0;
  for (size_t j = 0; j < c.amplitude.size(); ++j) {
    // For j = 0 the phase stays 0, so this term adds A(0), the mean.
    v += c.amplitude[j] * std::cos(c.phase[j] + numerator * static_cast<double>(j) * omega / divisor);
  }
  return v;
}

}  // namespace orvane
