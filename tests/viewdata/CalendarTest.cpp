/*
 * Tests the date helpers. Month lengths use a plain every-fourth-year leap rule, so 2100 gets 29
 * days in February. The previous month and previous day wrap across year and month ends, and day 0
 * counts as the last day of the month before. Day-of-year is zero-based. Serial dates count days
 * from 1899-12-30, and AddDays steps whole days across month and year ends.
 */
#include "viewdata/Calendar.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace orvane {
namespace {

TEST(Calendar, DaysInMonthUsesEveryFourthYear) {
  EXPECT_EQ(DaysInMonth(2, 2000), 29);
  EXPECT_EQ(DaysInMonth(2, 2100), 29);
  EXPECT_EQ(DaysInMonth(2, 2001), 28);
  // A month outside 1 to 12, here 0, gives a length of 0 instead of failing.
  EXPECT_EQ(DaysInMonth(0, 2006), 0);
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DaysInMonth(m, 2006), lengths[m - 1]) << m;
}

TEST(Calendar, PreviousMonthAndDay) {
  EXPECT_EQ(PreviousMonth(1), 12);
  EXPECT_EQ(PreviousMonth(7), 6);
  EXPECT_EQ(DayOfPreviousDate(2006, 3, 1), 28);
  EXPECT_EQ(DayOfPreviousDate(2004, 3, 1), 29);
  EXPECT_EQ(DayOfPreviousDate(2006, 1, 1), 31);
  EXPECT_EQ(DayOfPreviousDate(2006, 5, 17), 16);
  // Day 0 is the last day of the month before: the day before it is one less.
  EXPECT_EQ(DayOfPreviousDate(2006, 3, 0), 27);
  EXPECT_EQ(DayOfPreviousDate(2008, 3, 0), 28);
  EXPECT_EQ(DayOfPreviousDate(2007, 1, 0), 30);
}

TEST(Calendar, DayOfYearIndex) {
  EXPECT_EQ(DayOfYearIndex({2006, 1, 1}), 0);
  // 59 is 31 + 28 days before March; in 2004 the leap day makes it 60.
  EXPECT_EQ(DayOfYearIndex({2006, 3, 1}), 59);
  EXPECT_EQ(DayOfYearIndex({2004, 3, 1}), 60);
  EXPECT_EQ(DayOfYearIndex({2006, 12, 31}), 364);
  EXPECT_EQ(DayOfYearIndex({2004, 12, 31}), 365);
  EXPECT_EQ(DayOfYearIndex({2006, 7, 5}), 185);
}

TEST(Calendar, SerialDatesAndDayArithmetic) {
  EXPECT_EQ(CivilDateFromSerial(test::LocalDate(2008, 3, 1, 13, 30)), (CivilDate{2008, 3, 1}));
  // Serial 0 is the base date, and the time-of-day fraction of a serial is dropped.
  EXPECT_EQ(CivilDateFromSerial(0.0), (CivilDate{1899, 12, 30}));
  EXPECT_EQ(AddDays({2008, 3, 1}, -1), (CivilDate{2008, 2, 29}));
  EXPECT_EQ(AddDays({2007, 1, 1}, -1), (CivilDate{2006, 12, 31}));
  // AddDays treats 2100 as a common year and goes from 28 February straight to 1 March, although
  // DaysInMonth gives February 2100 29 days.
  EXPECT_EQ(AddDays({2100, 2, 28}, 1), (CivilDate{2100, 3, 1}));
}

}  // namespace
}  // namespace orvane
