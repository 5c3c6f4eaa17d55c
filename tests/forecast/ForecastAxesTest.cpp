/*
 * Checks how TemperatureAxis and WindAxis choose the low, top and step of a value axis from one or
 * more series, skipping kForecastMissing. The temperature axis always has 8 lines, so top equals
 * low + 7 × step: 9 + 7 × 3 = 30. The wind axis starts at 0 and has 6 lines.
 */
#include "forecast/ForecastAxes.h"

#include <gtest/gtest.h>

#include <vector>

#include "forecast/ForecastTypes.h"

namespace orvane {
namespace {

struct AxisCase {
  const char* name;
  std::vector<float> values;
  ValueAxis axis;
};

TEST(ForecastAxesTest, TemperatureAxisFromTheData) {
  const float m = kForecastMissing;
  // With no usable value, the default -10..60 with step 10 is used. A computed step of 0 or 1
  // becomes 1.5, which gives 18.5 + 7 × 1.5 = 29.
  const AxisCase cases[] = {
      {"12.3..24.6", {12.3f, 18.0f, 24.6f}, {9, 30, 3}},
      {"20.1..21.0: a step of 0 becomes 1.5", {20.1f, 21.0f}, {18.5, 29, 1.5}},
      {"a step of 1 becomes 1.5", {10.0f, 15.0f}, {8.5, 19, 1.5}},
      {"no values", {}, {-10, 60, 10}},
      {"only missing values", {m, m}, {-10, 60, 10}},
      {"halves round to even: 22.5 and 13.5 give 22 and 14", {13.5f, 22.5f}, {12, 26, 2}},
      // 10.0..22.4 by the rule alone runs 8..22 and drops 22.4: the next
      // whole step (3) is taken.
      {"the top below the largest value takes the next step", {10.0f, m, 22.4f}, {7, 28, 3}},
      {"the top reaching the largest value keeps its axis", {10.0f, 22.0f}, {8, 22, 2}},
      {"below zero", {-8.2f, 3.1f}, {-10, 4, 2}},
      {"a single value", {5.0f}, {3.5, 14, 1.5}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TemperatureAxis({c.values}), c.axis);
  }
}

TEST(ForecastAxesTest, TemperatureAxisSpansBothSeriesAndHoldsEveryValue) {
  const std::vector<float> observed{12.3f, kForecastMissing, 15.0f};
  const std::vector<float> forecast{kForecastMissing, 24.6f};
  EXPECT_EQ(TemperatureAxis({observed, forecast}), (ValueAxis{9, 30, 3}));
  // Sweeps every low from -15 to 30 with spans from 0 to 30 in steps of 0.1. Each axis must hold
  // both values and keep 8 lines.
  for (int lo = -15; lo <= 30; ++lo) {
    for (int span = 0; span <= 300; ++span) {
      const std::vector<float> v{static_cast<float>(lo), static_cast<float>(lo + span * 0.1)};
      const ValueAxis a = TemperatureAxis({v});
      ASSERT_LE(a.low, v[0]) << lo << " " << v[1];
      ASSERT_GE(a.top, v[1]) << lo << " " << v[1];
      ASSERT_EQ(a.lines(), 8);
    }
  }
}

TEST(ForecastAxesTest, WindAxisTopsFrom5To30) {
  // Tops go up by 5 and the step is top / 5. A value of exactly 5 keeps the top at 5, anything
  // above goes to the next multiple, and anything over 30 stays at 30.
  const AxisCase cases[] = {
      {"no value", {}, {0, 30, 6}},
      {"a calm day", {0.0f}, {0, 5, 1}},
      {"exactly 5", {5.0f, kForecastMissing}, {0, 5, 1}},
      {"5.1", {5.1f}, {0, 10, 2}},
      {"14.9", {3.0f, 14.9f}, {0, 15, 3}},
      {"25.5", {25.5f}, {0, 30, 6}},
      {"31.2 stays at 30", {31.2f}, {0, 30, 6}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ValueAxis a = WindAxis({c.values});
    EXPECT_EQ(a, c.axis);
    EXPECT_EQ(a.lines(), 6);
  }
}

}  // namespace
}  // namespace orvane
