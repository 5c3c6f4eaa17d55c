/*
 * Checks the harmonic fit under the forecasts. HarmonicAngle turns a cosine and sine sum into an
 * angle in 0..2π. FitHarmonics takes the samples 0..N of one period and gives the mean and the
 * cosine and sine sums of each harmonic, and EvaluateHarmonics adds them back at a point. Each fit
 * test builds a known curve, fits it, and checks the coefficients or the rebuilt curve at every
 * sample.
 */
#include "forecast/HarmonicFit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace orvane {
namespace {

constexpr double kPi = kForecastPi;
// The five HarmonicPrecision flags are all off in one and all on in the other, and the reproduce
// test expects the same coefficients from both.
constexpr HarmonicPrecision kDouble{false, false, false, false, false};
constexpr HarmonicPrecision kSingle{true, true, true, true, true};

struct AngleCase {
  double a, b, angle;
};

TEST(HarmonicFitTest, EveryPointGetsItsPolarAngle) {
  // Expected angles are atan2(b, a) moved into 0..2π: (1, -1) gives 2π - π/4 = 7π/4 rather than
  // -π/4, and (0, 0) gives 0.
  const AngleCase cases[] = {
      {1, 1, std::atan(1.0)},
      {-1, 1, kPi - std::atan(1.0)},
      {-1, -1, kPi + std::atan(1.0)},
      {1, -1, 2 * kPi - std::atan(1.0)},
      {0, 2, kPi / 2},
      {0, -2, 3 * kPi / 2},
      {3, 0, 0},
      {-3, 0, kPi},  // a sine sum of exactly 0 still has a phase
      {0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << "," << c.b);
    EXPECT_NEAR(HarmonicAngle(c.a, c.b), c.angle, 1e-12);
  }
}

// A curve of the mean and three harmonics comes back unchanged.
TEST(HarmonicFitTest, ReproducesACurveOfItsOwnHarmonics) {
  // Hours 0..24 make 25 samples, and with period 24 sample 24 repeats sample 0.
  std::array<float, 25> y{};
  auto curve = [](double t) {
    const double w = 2 * kPi / 24;
    return 15.0 + 4.0 * std::cos(w * t) + 2.5 * std::sin(w * t) - 1.0 * std::cos(2 * w * t) + 0.5 * std::sin(3 * w * t);
  };
  for (int t = 0; t <= 24; ++t) y[static_cast<size_t>(t)] = static_cast<float>(curve(t));
  for (const auto& precision : {kDouble, kSingle}) {
    // The arguments are period 24 and three harmonics; cosSum[0] holds the mean and index m holds
    // the m-th harmonic.
    HarmonicCoefficients c = FitHarmonics(y.data(), 24, 3, precision);
    EXPECT_NEAR(c.cosSum[0], 15.0, 1e-5);
    EXPECT_NEAR(c.cosSum[1], 4.0, 1e-5);
    EXPECT_NEAR(c.sinSum[1], 2.5, 1e-5);
    EXPECT_NEAR(c.cosSum[2], -1.0, 1e-5);
    EXPECT_NEAR(c.sinSum[3], 0.5, 1e-5);
    for (int t = 0; t <= 24; ++t) EXPECT_NEAR(EvaluateHarmonics(c, t), curve(t), 1e-4) << t;
    // The three-argument form evaluates at 87 / 6 = 14.5, between two samples.
    EXPECT_NEAR(EvaluateHarmonics(c, 87, 6), curve(14.5), 1e-4);
  }
}

// A harmonic with a zero cosine sum enters as b sin(x omega m).
TEST(HarmonicFitTest, PureSineHarmonicKeepsItsSign) {
  std::array<float, 25> y{};
  const double w = 2 * kPi / 24;
  for (int t = 0; t <= 24; ++t) y[static_cast<size_t>(t)] = static_cast<float>(3.0 * std::sin(2 * w * t));
  HarmonicCoefficients c = FitHarmonics(y.data(), 24, 3, kDouble);
  for (int t = 0; t <= 24; ++t) EXPECT_NEAR(EvaluateHarmonics(c, t), 3.0 * std::sin(2 * w * t), 1e-4);
}

// One non-zero sample p at hour h0 gives the kernel
// p (1/24 + (1/12) sum_m cos(omega m (t - h0))).
TEST(HarmonicFitTest, SingleSpikeGivesTheClosedKernel) {
  const double p = 12.0;
  const int h0 = 7;
  std::array<float, 25> y{};
  y[h0] = static_cast<float>(p);
  HarmonicCoefficients c = FitHarmonics(y.data(), 24, 3, kDouble);
  const double w = 2 * kPi / 24;
  for (int t = 0; t <= 24; ++t) {
    double kernel = 1.0 / 24;
    for (int m = 1; m <= 3; ++m) kernel += std::cos(w * m * (t - h0)) / 12;
    EXPECT_NEAR(EvaluateHarmonics(c, t), p * kernel, 1e-5) << t;
  }
  // At t = h0 every cosine is 1, so the kernel is 1/24 + 3/12 = 7/24 and the value is 12 × 7/24 =
  // 3.5.
  EXPECT_NEAR(EvaluateHarmonics(c, h0), p * 7.0 / 24, 1e-5);
}

TEST(HarmonicFitTest, YearCurveOfNineHarmonics) {
  std::array<float, 37> u{};
  const double w = 2 * kPi / 36;
  auto curve = [w](double x) { return 12.0 - 9.0 * std::cos(w * (x - 2)) + 0.75 * std::cos(9 * w * x); };
  for (int x = 0; x <= 36; ++x) u[static_cast<size_t>(x)] = static_cast<float>(curve(x));
  // Here the period is 36 steps with nine harmonics, and the curve's own ninth harmonic must
  // survive the single-precision fit.
  HarmonicCoefficients c = FitHarmonics(u.data(), 36, 9, kSingle);
  for (int x = 0; x <= 36; ++x) EXPECT_NEAR(EvaluateHarmonics(c, x), curve(x), 1e-4) << x;
}

}  // namespace
}  // namespace orvane
