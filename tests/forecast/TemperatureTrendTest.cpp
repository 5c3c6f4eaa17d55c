#include "forecast/TemperatureTrend.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

TEST(TemperatureTrendTest, WeightsTheTwoNewestIncrements) {
  EXPECT_FLOAT_EQ(RecentTrendDifference({12.5f, 13.0f, 13.5f, 14.0f}, {10.0f, 11.0f, 12.0f, 14.0f}), 7.0f / 6.0f);
  // The oldest increment has weight 0.
  EXPECT_FLOAT_EQ(RecentTrendDifference({0, 0, 0, 0}, {-50.0f, 11.0f, 12.0f, 14.0f}), 2.5f / 1.5f);
  // A missing observation at s-1 zeroes both increments that touch it.
  EXPECT_FLOAT_EQ(RecentTrendDifference({12.5f, 13.0f, 13.5f, 14.0f}, {10.0f, 11.0f, -999.0f, 14.0f}), -0.5f);
}

// F with its minimum at clock hour 5 and maximum at 14, otherwise smooth.
HourCurve Curve() {
  HourCurve f{};
  for (int h = 0; h <= 24; ++h) f[static_cast<size_t>(h)] = 10.0f;
  f[5] = 2.0f;
  f[14] = 20.0f;
  return f;
}

struct BendCase {
  int s;
  std::function<double(int h)> change;  // expected F(h) - F before, for h = 1..24
};

TEST(TemperatureTrendTest, BendsUpToTheFirstExtremeAndRampsBack) {
  const double d = 0.75;
  const BendCase cases[] = {
      {3,
       [d](int h) {
         if (h <= 3) return 0.0;
         if (h <= 5) return d;
         if (h <= 14) return d - 2 * d * (h - 5) / 9;
         return -d + 2 * d * (h - 14) / 15;
       }},
      {10,
       [d](int h) {
         if (h <= 5) return 0.0;
         double ramp = -d + 2 * d * (h - 5) / 33;
         return h >= 11 && h <= 14 ? d + ramp : ramp;
       }},
      {20,
       [d](int h) {
         double v = 0.0;
         if (h >= 21 || h <= 5) v += d;
         if (h >= 6 && h <= 14) v += d - 2 * d * (h - 5) / 9;
         if (h >= 15) v += -d + 2 * d * (h - 14) / 15;
         return v;
       }},
      {5, [](int) { return 0.0; }},  // the reference hour is an extreme
      {14, [](int) { return 0.0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s);
    HourCurve f = Curve();
    BendByRecentTrend(f, c.s, static_cast<float>(d));
    const HourCurve before = Curve();
    for (int h = 1; h <= 24; ++h) {
      EXPECT_NEAR(f[static_cast<size_t>(h)] - before[static_cast<size_t>(h)], c.change(h), 1e-5) << h;
    }
  }
}

TEST(TemperatureTrendTest, ConstantCurveHasBothExtremesAtHourOne) {
  // Both extremes at clock hour 1 count as hour 25 from s = 3: hours 4..24
  // and 1 rise, then one ramp runs from clock hour 2 to 24.
  HourCurve f{};
  f.fill(8.0f);
  BendByRecentTrend(f, 3, 1.0f);
  for (int h = 4; h <= 24; ++h) EXPECT_FLOAT_EQ(f[static_cast<size_t>(h)], 9.0f - 1.0f + 2.0f * (h - 1) / 24) << h;
  EXPECT_FLOAT_EQ(f[1], 9.0f);
  EXPECT_FLOAT_EQ(f[2], 8.0f - 1.0f + 2.0f * 1 / 24);
  EXPECT_FLOAT_EQ(f[3], 8.0f - 1.0f + 2.0f * 2 / 24);
}

// Reference hour 2 compares hours 23 and 24 of the day before with hours 1
// and 2 of the reference day, in the reference (last) season only.
TEST(TemperatureTrendTest, RecentHoursReachIntoTheDayBefore) {
  DayHistory history(3, 8);
  for (int k = -8; k <= 8; ++k) {
    for (int h = 0; h <= 24; ++h) {
      history.set(3, k, h, 100.0 * (k + 10) + h);
      history.set(2, k, h, -5.0);
    }
  }
  EXPECT_EQ(RecentObservations(history, 2), (std::array<float, 4>{923.0f, 924.0f, 1001.0f, 1002.0f}));
  EXPECT_EQ(RecentObservations(history, 24), (std::array<float, 4>{1021.0f, 1022.0f, 1023.0f, 1024.0f}));
  EXPECT_EQ(RecentObservations(history, 3), (std::array<float, 4>{924.0f, 1001.0f, 1002.0f, 1003.0f}));
  HourCurve f{};
  for (int h = 0; h <= 24; ++h) f[static_cast<size_t>(h)] = static_cast<float>(h);
  EXPECT_EQ(RecentCurveValues(f, 2), (std::array<float, 4>{23.0f, 24.0f, 1.0f, 2.0f}));
}

TEST(TemperatureTrendTest, WrapsHours) {
  EXPECT_EQ(WrapHour(25), 1);
  EXPECT_EQ(WrapHour(24), 24);
  EXPECT_EQ(WrapHour(47), 23);
  EXPECT_EQ(WrapHour(0), 24);
  EXPECT_EQ(WrapHour(-1), 23);
}

}  // namespace
}  // namespace orvane
