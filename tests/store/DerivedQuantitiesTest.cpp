// Possible sunshine hours, extraterrestrial radiation, sunshine duration,
// net radiation and water-surface evaporation of one day.
#include <gtest/gtest.h>

#include "store/DerivedQuantities.h"

namespace orvane {
namespace {

TEST(DerivedQuantities, WorkedSummerDayAt35North) {
  auto g = CalcSunGeometry(35.0, 7, 15);
  ASSERT_TRUE(g.has_value());
  EXPECT_NEAR(g->N, 14.13, 0.005);
  EXPECT_NEAR(g->Ra, 40.72, 0.005);
  EXPECT_NEAR(CalcSunshineHours(20, g->Ra, g->N), 6.84, 0.005);
  EXPECT_NEAR(CalcNetRadiation(20, g->Ra, 25, 70), 13.04, 0.005);
  EXPECT_NEAR(CalcWaterEvaporation(25, 70, 2, 20), 5.97, 0.005);
}

TEST(DerivedQuantities, WinterDayAt35North) {
  auto g = CalcSunGeometry(35.0, 1, 15);
  ASSERT_TRUE(g.has_value());
  EXPECT_NEAR(g->N, 9.89, 0.005);
  EXPECT_NEAR(g->Ra, 18.06, 0.005);
}

TEST(DerivedQuantities, NetRadiationOfADullWinterDayStaysNegative) {
  auto g = CalcSunGeometry(43.0, 12, 31);
  ASSERT_TRUE(g.has_value());
  EXPECT_NEAR(CalcNetRadiation(5, g->Ra, -3, 80), -0.69, 0.005);
}

TEST(DerivedQuantities, HalfOfTheYearFollowsTheDayNumber) {
  // Day length at 35N: under 12 h in the winter half, over 12 h in the
  // summer half; the halves change between 19/20 March and 23/24 September.
  struct Case {
    int month, day;
    bool longDay;
  } cases[] = {{3, 19, false}, {3, 20, true}, {9, 23, true}, {9, 24, false}};
  for (const auto& c : cases) {
    auto g = CalcSunGeometry(35.0, c.month, c.day);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->N > 12.0, c.longDay) << c.month << "/" << c.day << " N=" << g->N;
  }
}

TEST(DerivedQuantities, DayLengthUndefinedOnTheEquatorAndBeyondThePolarCircle) {
  EXPECT_FALSE(CalcSunGeometry(0.0, 7, 15).has_value());
  EXPECT_FALSE(CalcSunGeometry(80.0, 12, 20).has_value());
  EXPECT_FALSE(CalcSunGeometry(80.0, 6, 20).has_value());
}

TEST(DerivedQuantities, SunshineHoursAreHeldWithinZeroAndPossibleHours) {
  const double ra = 40.0, n = 14.0;
  EXPECT_DOUBLE_EQ(CalcSunshineHours(0.755 * ra + 0.01, ra, n), n);
  EXPECT_DOUBLE_EQ(CalcSunshineHours(0.244 * ra - 0.01, ra, n), 0.0);
  EXPECT_NEAR(CalcSunshineHours(0.4995 * ra, ra, n), n / 2, 1e-9);
}

TEST(DerivedQuantities, WindFunctionAndCalmDay) {
  // U = 1 takes the upper branch: same result as a hair above 1.
  EXPECT_NEAR(CalcWaterEvaporation(20, 60, 1.0, 15), CalcWaterEvaporation(20, 60, 1.0 + 1e-12, 15), 1e-6);
  EXPECT_EQ(CalcWaterEvaporation(20, 60, 0.0, 15), 0.0);
}

TEST(DerivedQuantities, EvaporationIsNeverNegative) {
  // Over-saturated cold air on a dark day: the balance gives condensation
  // (about -0.22 mm), which is not evaporation.
  EXPECT_EQ(CalcWaterEvaporation(-10, 105, 8, 0.0), 0.0);
  EXPECT_GT(CalcWaterEvaporation(5, 100, 3, 0.5), 0.0);
}

}  // namespace
}  // namespace orvane
