#include "link/DewPoint.h"

#include <cmath>
#include <limits>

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

constexpr double kScanStep = -0.02;
constexpr double kScanEnd = -50.0;
constexpr double kBand = 0.05;

double LogSaturation(double x) {
  return ((std::pow(x, 2) * kA2 + (x * kA1 + kA0)) + std::pow(x, 3) * kA3) + std::pow(x, 4) * kA4;
}

double LogSaturationSlope(double x) { return (std::pow(x, 2) * k3A3 + (x * k2A2 + kA1)) + std::pow(x, 3) * k4A4; }

double Saturation(double x) { return std::exp(LogSaturation(x)); }

// The scan point by point: from the air temperature down in steps of 0.02
// (each added to the last, so rounding accumulates), the first point at
// which the Newton step towards the dew point is small enough is the
// answer.
double ScanDewPoint(double temp, double humi) {
  const double vapour = Saturation(temp) * humi / 100.0;
  double estimate = temp;
  double next = 0.0;
  for (double p = temp; p >= kScanEnd; p += kScanStep) {
    const double e = Saturation(p);
    const double g = e - vapour;
    const double q = e * LogSaturationSlope(p);
    if (q != 0.0) {
      next = estimate - g / q;
      if (std::fabs(next - estimate) <= kBand) return p;
    }
    estimate = next;
  }
  return temp;
}

// The Newton step at scan point p as the scan computes it (NaN where the
// scan takes none).
double NewtonStep(double p, double vapour) {
  const double e = Saturation(p);
  const double q = e * LogSaturationSlope(p);
  return q != 0.0 ? (e - vapour) / q : std::numeric_limits<double>::quiet_NaN();
}

// The same polynomials by plain products: for estimates only.
double LogSaturationEstimate(double x) { return kA0 + x * (kA1 + x * (kA2 + x * (kA3 + x * kA4))); }
double SlopeEstimate(double x) { return kA1 + x * (k2A2 + x * (k3A3 + x * k4A4)); }
double StepEstimate(double p, double vapour) {
  return (1.0 - vapour / std::exp(LogSaturationEstimate(p))) / SlopeEstimate(p);
}

// Where the Newton step falls to the band's edge, as a temperature: near
// the dew point, found by a few Newton iterations on the estimates.
double BandEdgeEstimate(double temp, double vapour) {
  if (vapour <= 0.0) return -std::numeric_limits<double>::infinity();
  const double target = std::log(vapour);
  double x = temp;
  for (int i = 0; i < 8; ++i) x -= (LogSaturationEstimate(x) - target) / SlopeEstimate(x);
  // The step is about the distance to the dew point: start there.
  x += kBand;
  for (int i = 0; i < 4; ++i) {
    const double h = 1e-4;
    const double f = StepEstimate(x, vapour) - kBand;
    const double slope = (StepEstimate(x + h, vapour) - StepEstimate(x - h, vapour)) / (2 * h);
    if (!(slope > 0.0)) break;
    x -= f / slope;
  }
  return std::isfinite(x) ? x : -std::numeric_limits<double>::infinity();
}

}  // namespace

// The scan's answer without walking every point. For air from -50 up to
// 100 degrees and a vapour pressure not below 0, the Newton step falls
// from one scan point to the next over the whole scan: above the dew point
// the polynomial rises and its slope, positive there, grows as the
// temperature falls; below it the excess of the vapour pressure over
// saturation grows faster than the slope. So the points whose step lies
// within the band are one run of points, and the answer is its first
// point, or the air temperature when the run is empty (the steps jump from
// above the band to below it). The points are still made one by one (the
// rounding of each sum decides the answer's bits), but the step, the
// costly part, is worked out only from just before the estimated answer
// on: a point whose step is clearly above the band stands for every point
// before it. Where the answer is not clear (a step within 1e-6 of an edge
// of the band, where the scan's rounding of its running estimate could tip
// it; a first point already at or below the band; air outside that range)
// the scan itself runs.
double CalcDewPoint(double temp, double humi) {
  if (!(temp >= kScanEnd)) return temp;  // no scan point at all
  const double vapour = Saturation(temp) * humi / 100.0;
  if (!(temp <= 100.0) || !(vapour >= 0.0) || !std::isfinite(vapour)) return ScanDewPoint(temp, humi);
  constexpr double kMargin = 1e-6;

  // Two points before the estimated answer (at most the last point).
  const double pointsBefore = (temp - BandEdgeEstimate(temp, vapour)) / -kScanStep - 2.0;
  const long skip = pointsBefore > 0.0 ? static_cast<long>(std::fmin(pointsBefore, 1e6)) : 0;
  double p = temp;
  long skipped = 0;
  while (skipped < skip && p + kScanStep >= kScanEnd) {
    p += kScanStep;
    ++skipped;
  }
  for (bool first = true; p >= kScanEnd; p += kScanStep, first = false) {
    const double step = NewtonStep(p, vapour);
    if (step > kBand + kMargin) continue;
    if (first && skipped > 0) break;  // the points skipped are not settled
    if (step <= kBand - kMargin && step >= -kBand + kMargin) return p;
    if (step < -kBand - kMargin) return temp;  // the run within the band is empty
    break;
  }
  if (!(p >= kScanEnd)) return temp;  // every point's step above the band
  return ScanDewPoint(temp, humi);
}

}  // namespace orvane
