#include "forecast/DayCombination.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

HourCurve Flat(float v) {
  HourCurve c{};
  c.fill(v);
  return c;
}

struct RuleCase {
  const char* name;
  CombineRule rule;
  float s;
  double d;
  float f;
};

// One smoothed value against one departure; the wind rows use a curve
// whose low-wind threshold is 1.0 (six hours at 1.0, the rest above).
TEST(DayCombinationTest, RulesPerElement) {
  const RuleCase cases[] = {
      {"shift up", CombineRule::Shift, 10.0f, 2.5, 12.5f},
      {"shift down", CombineRule::Shift, 10.0f, -12.5, -2.5f},
      {"solar night spared", CombineRule::Solar, 0.1875f, 0.5, 0.1875f},
      {"solar just above 0.2 raised", CombineRule::Solar, 0.25f, 0.5, 0.75f},
      {"solar day raised", CombineRule::Solar, 1.0f, 0.5, 1.5f},
      {"solar lowered", CombineRule::Solar, 1.0f, -0.25, 0.75f},
      {"solar floored", CombineRule::Solar, 0.5f, -1.0, 0.0f},
      {"solar no departure", CombineRule::Solar, 1.25f, 0.0, 1.25f},
      {"humidity raised", CombineRule::Humidity, 60.0f, 5.0, 65.0f},
      {"humidity exactly 100", CombineRule::Humidity, 90.0f, 10.0, 100.0f},
      {"humidity capped", CombineRule::Humidity, 95.0f, 10.0, 100.0f},
      {"humidity 95 kept", CombineRule::Humidity, 95.0f, -10.0, 95.0f},
      {"humidity below 95 lowered", CombineRule::Humidity, 94.5f, -10.0, 84.5f},
      {"humidity floored at 0", CombineRule::Humidity, 20.0f, -30.0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(CombineDeparture(c.rule, Flat(c.s), c.d)[5], c.f);
  }
}

HourCurve WindCurve() {
  HourCurve s{};
  for (int h = 0; h <= 24; ++h) s[static_cast<size_t>(h)] = 3.0f;
  for (int h : {2, 4, 6, 8, 10, 12}) s[static_cast<size_t>(h)] = 1.0f;
  s[0] = 0.0f;  // hour 0 is no candidate
  return s;
}

TEST(DayCombinationTest, LowWindThresholdIsTheMeanOfTheSixSmallestHours) {
  EXPECT_FLOAT_EQ(LowWindThreshold(WindCurve()), 1.0f);
  HourCurve s{};
  for (int h = 1; h <= 24; ++h) s[static_cast<size_t>(h)] = static_cast<float>(h);
  EXPECT_FLOAT_EQ(LowWindThreshold(s), 3.5f);  // (1 + ... + 6) / 6
  EXPECT_FLOAT_EQ(LowWindThreshold(Flat(0.0f)), 0.0f);
  HourCurve ties = Flat(5.0f);
  ties[3] = ties[9] = ties[20] = 2.0f;  // equal values are taken once per hour
  EXPECT_FLOAT_EQ(LowWindThreshold(ties), (2.0f * 3 + 5.0f * 3) / 6);
}

// Six equal lowest values of 0.3: their single-precision mean is one unit
// in the last place below 0.3f, so those hours count as above the
// threshold and move with the departure.
TEST(DayCombinationTest, LowWindThresholdIsASinglePrecisionMean) {
  HourCurve s = Flat(2.0f);
  for (int h : {1, 2, 3, 4, 5, 6}) s[static_cast<size_t>(h)] = 0.3f;
  EXPECT_LT(LowWindThreshold(s), 0.3f);
  EXPECT_FLOAT_EQ(CombineDeparture(CombineRule::Wind, s, 0.5)[3], 0.8f);
}

TEST(DayCombinationTest, WindRuleSparesLowHoursAndFloorsAtZero) {
  const HourCurve s = WindCurve();
  const HourCurve up = CombineDeparture(CombineRule::Wind, s, 0.5);
  EXPECT_FLOAT_EQ(up[2], 1.0f);  // at the threshold: kept
  EXPECT_FLOAT_EQ(up[3], 3.5f);
  EXPECT_FLOAT_EQ(up[0], 0.0f);  // below the threshold
  const HourCurve down = CombineDeparture(CombineRule::Wind, s, -5.0);
  EXPECT_FLOAT_EQ(down[4], 1.0f);
  EXPECT_FLOAT_EQ(down[5], 0.0f);
  const HourCurve calm = CombineDeparture(CombineRule::Wind, Flat(0.0f), 2.0);
  for (float v : calm) EXPECT_FLOAT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace orvane
