/*
 * Checks the ten-day arithmetic. TenDayReferenceOf finds the period holding a date and the one
 * before it, and PeriodWalk maps offsets -36..36 around that earlier period to a year offset,
 * month and ten-day slot.
 */
#include "forecast/TenDayWalk.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(TenDayWalkTest, ReferencePeriodIsTheOneBeforeTheChosenDate) {
  struct Case {
    int y, m, d;
    TenDayReference ref;
  } cases[] = {
      {2007, 1, 5, {2007, 1, 1, 2006, 12, 3}}, {2006, 7, 15, {2006, 7, 2, 2006, 7, 1}},
      {2006, 7, 11, {2006, 7, 2, 2006, 7, 1}}, {2006, 7, 10, {2006, 7, 1, 2006, 6, 3}},
      {2006, 7, 31, {2006, 7, 3, 2006, 7, 2}}, {2006, 3, 1, {2006, 3, 1, 2006, 2, 3}},
  };
  // The first triple is the period holding the date (days 1..10, 11..20, 21..end) and the second
  // is the one before it: 10 July is still period 1, so its reference is the third June period.
  for (const Case& c : cases) {
    EXPECT_EQ(TenDayReferenceOf(c.y, c.m, c.d), c.ref) << c.y << "/" << c.m << "/" << c.d;
  }
}

TEST(TenDayWalkTest, WalkRunsOneYearBackAndOneYearAhead) {
  struct Case {
    int m, d;
    int k;
    PeriodSlot slot;
  } cases[] = {
      // 5 January: the reference period is 21..31 December of the year before.
      {1, 5, -36, {-1, 12, 3}},
      {1, 5, -35, {0, 1, 1}},
      {1, 5, 0, {0, 12, 3}},
      {1, 5, 1, {1, 1, 1}},
      {1, 5, 36, {1, 12, 3}},
      // 15 July: reference 1..10 July.
      {7, 15, -36, {-1, 7, 1}},
      {7, 15, -1, {0, 6, 3}},
      {7, 15, 0, {0, 7, 1}},
      {7, 15, 1, {0, 7, 2}},
      {7, 15, 17, {0, 12, 3}},
      {7, 15, 18, {1, 1, 1}},
      {7, 15, 36, {1, 7, 1}},
  };
  // Year offsets count from the reference period's year, so for 5 January k = 0 is December with
  // offset 0 and k = 1 is January with offset 1.
  for (const Case& c : cases) {
    const PeriodWalk walk(TenDayReferenceOf(2007, c.m, c.d));
    EXPECT_EQ(walk.at(c.k), c.slot) << c.m << "/" << c.d << " k = " << c.k;
  }
}

TEST(TenDayWalkTest, PeriodCaptions) {
  const PeriodWalk january(TenDayReferenceOf(2007, 1, 5));
  const PeriodSlot first = january.at(kFirstPeriodOffset);
  EXPECT_EQ(PeriodAxisLabel(first.month, first.tenDay), "12月/下");
  EXPECT_EQ(PeriodName(first.month, first.tenDay), "12月下旬");
  const PeriodWalk july(TenDayReferenceOf(2007, 7, 15));
  EXPECT_EQ(PeriodName(july.at(0).month, july.at(0).tenDay), "7月上旬");
  // Nine steps from 1..10 July: two more July periods, three each in August and September, then
  // the first October period.
  EXPECT_EQ(PeriodAxisLabel(july.at(9).month, july.at(9).tenDay), "10月/上");
  EXPECT_EQ(PeriodName(8, 2), "8月中旬");
}

}  // namespace
}  // namespace orvane
