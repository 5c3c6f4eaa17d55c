/*
 * Checks DayWindow, built from a reference year, month, day and half width, through a table of
 * cases. For each case it reads the window's first, last and reference days at offsets -halfWidth,
 * +halfWidth and 0, then the season count, the new-year flag and the month files of the last
 * season. Day 0 of a month stands for the last day of the month before: 3/0 of 2007 gives the
 * reference 2/28. Seasons count from 1999: July 2006 has 8, 1998 has 0 and 1997 has -1.
 */
#include "forecast/DayWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

// The `seasons` value selects the season passed to filesOfSeason, and `lastSeasonFiles` is what
// that season must return.
struct WindowCase {
  const char* name;
  int year, month, day, halfWidth;
  MonthDay first, last, reference;
  int seasons;
  bool newYear;
  std::vector<FileMonth> lastSeasonFiles;
};

TEST(DayWindowTest, WindowsSeasonsAndFiles) {
  // Worked example: 3 March 2006 minus 8 days is 23 February, because February has 28 days. In the
  // leap year 2008 the same offset lands on 24 February.
  const WindowCase cases[] = {
      {"mid July", 2006, 7, 15, 8, {7, 7}, {7, 23}, {7, 15}, 8, false, {{2006, 7}}},
      {"early March", 2006, 3, 3, 8, {2, 23}, {3, 11}, {3, 3}, 8, false, {{2006, 2}, {2006, 3}}},
      {"early March, leap year", 2008, 3, 3, 8, {2, 24}, {3, 11}, {3, 3}, 10, false, {{2008, 2}, {2008, 3}}},
      {"late December", 2006, 12, 28, 8, {12, 20}, {1, 5}, {12, 28}, 8, true, {{2006, 12}, {2007, 1}}},
      {"early January", 2007, 1, 3, 8, {12, 26}, {1, 11}, {1, 3}, 8, true, {{2006, 12}, {2007, 1}}},
      {"day 0 of March", 2007, 3, 0, 8, {2, 20}, {3, 8}, {2, 28}, 9, false, {{2007, 2}, {2007, 3}}},
      {"day 0 of January", 2007, 1, 0, 8, {12, 23}, {1, 8}, {12, 31}, 8, true, {{2006, 12}, {2007, 1}}},
      {"2 January, three days", 2007, 1, 2, 3, {12, 30}, {1, 5}, {1, 2}, 8, true, {{2006, 12}, {2007, 1}}},
      {"30 December, three days", 2007, 12, 30, 3, {12, 27}, {1, 2}, {12, 30}, 9, true, {{2007, 12}, {2008, 1}}},
      {"1 March, leap year, three days", 2008, 3, 1, 3, {2, 27}, {3, 4}, {3, 1}, 10, false, {{2008, 2}, {2008, 3}}},
      {"1 March, three days", 2007, 3, 1, 3, {2, 26}, {3, 4}, {3, 1}, 9, false, {{2007, 2}, {2007, 3}}},
      {"5 January 1999", 1999, 1, 5, 8, {12, 28}, {1, 13}, {1, 5}, 0, true, {}},
      {"15 July 1998", 1998, 7, 15, 8, {7, 7}, {7, 23}, {7, 15}, 0, false, {}},
      {"1997", 1997, 7, 15, 3, {7, 12}, {7, 18}, {7, 15}, -1, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DayWindow w(c.year, c.month, c.day, c.halfWidth);
    EXPECT_EQ(w.day(-c.halfWidth), c.first);
    EXPECT_EQ(w.day(c.halfWidth), c.last);
    EXPECT_EQ(w.day(0), c.reference);
    EXPECT_EQ(w.seasonCount(), c.seasons);
    EXPECT_EQ(w.spansNewYear(), c.newYear);
    // Cases with zero or negative seasons expect no files, so filesOfSeason is not called for
    // them.
    if (c.seasons >= 1) {
      EXPECT_EQ(w.filesOfSeason(c.seasons), c.lastSeasonFiles);
    }
  }
}

// A window that spans the new year takes its first season from December 1999 and January 2000,
// while a July window reads July 1999 alone.
TEST(DayWindowTest, FirstSeasonOfANewYearWindowIsDecember1999) {
  DayWindow w(2007, 1, 3, 8);
  EXPECT_EQ(w.filesOfSeason(1), (std::vector<FileMonth>{{1999, 12}, {2000, 1}}));
  DayWindow july(2006, 7, 15, 8);
  EXPECT_EQ(july.filesOfSeason(1), (std::vector<FileMonth>{{1999, 7}}));
}

// The 2008 window runs from 2/24 to 3/11, and 3 March minus 3 days is the leap day. A failed
// lookup's effect on `k` is not checked.
TEST(DayWindowTest, OffsetsOfWindowDaysOnly) {
  DayWindow w(2008, 3, 3, 8);
  int k = 99;
  ASSERT_TRUE(w.offsetOf(2, 29, k));
  EXPECT_EQ(k, -3);
  ASSERT_TRUE(w.offsetOf(3, 11, k));
  EXPECT_EQ(k, 8);
  EXPECT_FALSE(w.offsetOf(2, 23, k));
  EXPECT_FALSE(w.offsetOf(3, 12, k));
  DayWindow notLeap(2007, 3, 3, 8);
  EXPECT_FALSE(notLeap.offsetOf(2, 29, k));
}

}  // namespace
}  // namespace orvane
