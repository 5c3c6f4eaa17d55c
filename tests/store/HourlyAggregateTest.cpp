// The hourly record built from the day records of one hour.
#include <gtest/gtest.h>

#include "store/HourlyAggregate.h"

namespace orvane {
namespace {

// Temp encodes the record's time as 20 + hour + minute / 100, so 1:50 gives 21.5. The temperature
// an aggregate ends up with therefore shows which record supplied it.
DayRecord Rec(int day, int hour, int minute, double rain = 0.5, double sun = 0.10) {
  DayRecord r;
  r.Exist = true;
  r.Time = {2006, 7, day, hour, minute, 0};
  r.Rain = rain;
  r.Sun = sun;
  r.Temp = 20 + hour + minute / 100.0;
  r.Humi = 60;
  r.Atmo = 1000;
  r.WDir = 90;
  r.Wind = 2;
  r.DPoint = 12;
  r.GTemp = 22;
  r.MaxWind = 3;
  r.MaxWindDir = 45;
  return r;
}

// Builds the five records at minutes 10 to 50 of the hour before endHour, plus the full-hour
// record at endHour:00 when asked. With the default values the six records sum to rain 3.0 and sun
// 0.60.
std::vector<DayRecord> Hour(int day, int endHour, bool withFullHour = true) {
  std::vector<DayRecord> v;
  for (int m = 10; m <= 50; m += 10) v.push_back(Rec(day, endHour - 1, m));
  if (withFullHour) v.push_back(Rec(day, endHour, 0));
  return v;
}

TEST(HourlyAggregate, SumsRainAndSunAndTakesTheFullHourValues) {
  auto records = Hour(20, 2);
  // The neighbours carry rain and sun 9. Any record outside the hour that leaked into the sums
  // would push them away from 3.0 and 0.60.
  records.insert(records.begin(), Rec(20, 1, 0, 9, 9));  // the hour before
  records.push_back(Rec(20, 2, 10, 9, 9));               // the hour after
  HourRecord h = AggregateHour(records, {2006, 7, 20, 2, 0, 0});
  EXPECT_TRUE(h.Exist);
  EXPECT_NEAR(h.Rain, 3.0, 1e-9);
  EXPECT_NEAR(h.Sun, 0.60, 1e-9);
  // 22.0 = 20 + 2 + 0 / 100, which is the record at 2:00 and not any of the minute records.
  EXPECT_DOUBLE_EQ(h.Temp, 22.0);
  EXPECT_DOUBLE_EQ(h.GTemp, 22.0);
}

TEST(HourlyAggregate, HourEndingAtMidnightTakesTheRecordsUpToTwentyFour) {
  auto records = Hour(20, 24);
  records.push_back(Rec(21, 0, 10, 9, 9));
  HourRecord h = AggregateHour(records, {2006, 7, 20, 24, 0, 0});
  EXPECT_TRUE(h.Exist);
  EXPECT_NEAR(h.Rain, 3.0, 1e-9);
  // 44.0 = 20 + 24 shows that the record stamped hour 24 of day 20 is the one taken. The 00:10
  // record of day 21 stays out of the rain sum.
  EXPECT_DOUBLE_EQ(h.Temp, 44.0);
}

TEST(HourlyAggregate, FirstHourOfTheDayStartsAfterMidnight) {
  auto records = Hour(21, 1);
  // The 24:00 record of the previous day closes that day's last hour. Its rain of 9 must not enter
  // the hour ending 1:00.
  records.insert(records.begin(), Rec(20, 24, 0, 9, 9));
  HourRecord h = AggregateHour(records, {2006, 7, 21, 1, 0, 0});
  EXPECT_NEAR(h.Rain, 3.0, 1e-9);
}

TEST(HourlyAggregate, EarliestOfEqualGustsKeepsItsDirection) {
  auto records = Hour(20, 11);
  records[1].MaxWind = 5.0;  // 10:20
  records[1].MaxWindDir = 90.0;
  records[3].MaxWind = 5.0;  // 10:40
  records[3].MaxWindDir = 180.0;
  // The gusts at 10:20 and 10:40 tie at 5.0. Direction 90 is the one that belongs to the earlier
  // record.
  HourRecord h = AggregateHour(records, {2006, 7, 20, 11, 0, 0});
  EXPECT_DOUBLE_EQ(h.MaxWind, 5.0);
  EXPECT_DOUBLE_EQ(h.MaxWindDir, 90.0);
}

TEST(HourlyAggregate, CalmHourHasGustAndDirectionZero) {
  auto records = Hour(20, 11);
  for (auto& r : records) r.MaxWind = 0;
  HourRecord h = AggregateHour(records, {2006, 7, 20, 11, 0, 0});
  // Every record still carries MaxWindDir 45, so a direction of zero shows it is not copied from a
  // record when there is no gust.
  EXPECT_DOUBLE_EQ(h.MaxWind, 0.0);
  EXPECT_DOUBLE_EQ(h.MaxWindDir, 0.0);
}

TEST(HourlyAggregate, HourWithoutRecordsIsMissing) {
  EXPECT_FALSE(AggregateHour({}, {2006, 7, 20, 11, 0, 0}).Exist);
  // Hour(20, 5) covers 4:10 to 5:00, none of which falls in the hour ending 11:00.
  EXPECT_FALSE(AggregateHour(Hour(20, 5), {2006, 7, 20, 11, 0, 0}).Exist);
}

TEST(HourlyAggregate, HourWithoutItsFullHourRecordIsMissingNotZero) {
  // Temperature, humidity and pressure of the hour come from the full-hour
  // record; without it the hour has no such values and is stored as missing.
  HourRecord h = AggregateHour(Hour(20, 11, false), {2006, 7, 20, 11, 0, 0});
  EXPECT_FALSE(h.Exist);
}

}  // namespace
}  // namespace orvane
