/*
 * Checks the sunrise and sunset calculation: the day count it starts from, whole-minute local
 * times for a set of dates and positions, and the zero result when the sun neither rises nor sets.
 * CalcSunriseSunset also writes hour and minute values into the SunriseHour, SunriseMinute,
 * SunsetHour and SunsetMinute globals as floats. The checks read those globals after each call.
 */
#include "CaseNames.h"
#include "viewdata/SunTime.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The count rises by one a day and counts the leap day. 1 January gives -0.875, and 29 February,
// 59 days later, gives 58.125. 1 March gives 59.125.
TEST(SunTime, DayCountFromJanuaryFirst2000) {
  EXPECT_DOUBLE_EQ(SunDayCount(2000, 1, 1), -0.875);
  EXPECT_DOUBLE_EQ(SunDayCount(2000, 3, 1), 59.125);
  EXPECT_DOUBLE_EQ(SunDayCount(2000, 2, 29), 58.125);
}

struct SunCase {
  int year, month, day;
  // Plain floats, passed on unchanged to CalcSunriseSunset.
  float latitude, longitude;  // as the settings hold them
  SunEventTime sunrise, sunset;
};

class SunTimeWorkedDates : public ::testing::TestWithParam<SunCase> {};

TEST_P(SunTimeWorkedDates, GivesJapanStandardTimes) {
  const SunCase& c = GetParam();
  const SunriseSunset r = CalcSunriseSunset(c.year, c.month, c.day, c.latitude, c.longitude);
  EXPECT_EQ(r.sunrise, c.sunrise) << r.sunrise.hour << ":" << r.sunrise.minute;
  EXPECT_EQ(r.sunset, c.sunset) << r.sunset.hour << ":" << r.sunset.minute;
  // The globals hold the same hour and minute as the returned structure.
  EXPECT_EQ(SunriseHour, static_cast<float>(c.sunrise.hour));
  EXPECT_EQ(SunriseMinute, static_cast<float>(c.sunrise.minute));
  EXPECT_EQ(SunsetHour, static_cast<float>(c.sunset.hour));
  EXPECT_EQ(SunsetMinute, static_cast<float>(c.sunset.minute));
}

// Each name joins the date as yyyymmdd with the latitude and an N. For example, 2010 * 10000 + 3 *
// 100 + 21 = 20100321.
INSTANTIATE_TEST_SUITE_P(Stations, SunTimeWorkedDates,
                         ::testing::Values(SunCase{2010, 3, 21, 35.68f, 139.77f, {5, 44}, {17, 53}},
                                           SunCase{2010, 6, 21, 35.68f, 139.77f, {4, 25}, {19, 0}},
                                           SunCase{2010, 12, 22, 35.68f, 139.77f, {6, 47}, {16, 32}},
                                           SunCase{2012, 2, 29, 43.06f, 141.35f, {6, 12}, {17, 23}},
                                           SunCase{2012, 1, 15, 26.21f, 127.68f, {7, 18}, {17, 59}}),
                         [](const ::testing::TestParamInfo<SunCase>& info) {
                           const SunCase& c = info.param;
                           return std::to_string(c.year * 10000 + c.month * 100 + c.day) + "At" +
                                  test::NumberName(c.latitude) + "N";
                         });

// At latitude 80, the midsummer and midwinter dates have no sunrise or sunset. Both events come
// back as 0:00 with the flag false, and the global minute is 0 as well.
TEST(SunTime, PolarDayAndNightGiveZeroWithoutFailing) {
  const SunriseSunset summer = CalcSunriseSunset(2010, 6, 21, 80.0, 15.0);
  EXPECT_EQ(summer.sunrise, (SunEventTime{0, 0, false}));
  EXPECT_EQ(summer.sunset, (SunEventTime{0, 0, false}));
  const SunriseSunset winter = CalcSunriseSunset(2010, 12, 21, 80.0, 15.0);
  EXPECT_EQ(winter.sunrise, (SunEventTime{0, 0, false}));
  EXPECT_EQ(SunsetMinute, 0.0f);
}

}  // namespace
}  // namespace orvane
