/*
 * Checks how extremes are dated. DateDayStep turns a step number and a reference hour into a
 * month, day, hour and minute. DayWindow::day(1) rolls over months and years. PeriodAfter counts
 * ten-day periods forward from a reference period.
 */
#include "forecast/ExtremeDating.h"

#include <gtest/gtest.h>

#include "forecast/DayWindow.h"

namespace orvane {
namespace {

struct StepCase {
  int q, s;
  ForecastTime time;
};

// In the cases, step q is q times 10 minutes: 87 gives 14:30 and 91 gives 15:10. Steps at or
// before hour s fall on the next day: 90 gives 15:00 on 7/21 when s is 15, but 15:10 stays on
// 7/20.
TEST(ExtremeDatingTest, StepsAtOrBeforeTheReferenceHourLieOnTheNextDay) {
  const MonthDay ref{7, 20};
  const MonthDay next{7, 21};
  const StepCase cases[] = {
      {87, 15, {7, 21, 14, 30}}, {90, 15, {7, 21, 15, 0}}, {91, 15, {7, 20, 15, 10}}, {144, 15, {7, 20, 24, 0}},
      {144, 24, {7, 21, 24, 0}}, {1, 1, {7, 21, 0, 10}},   {6, 1, {7, 21, 1, 0}},     {7, 1, {7, 20, 1, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "q=" << c.q << " s=" << c.s);
    EXPECT_EQ(DateDayStep(c.q, c.s, ref, next), c.time);
  }
}

struct NextDayCase {
  int year, month, day;
  MonthDay next;
};

TEST(ExtremeDatingTest, NextDayRollsOverMonthsAndYears) {
  const NextDayCase cases[] = {
      {2006, 12, 31, {1, 1}}, {2008, 2, 28, {2, 29}}, {2007, 2, 28, {3, 1}},
      {2007, 3, 0, {3, 1}},   {2007, 1, 0, {1, 1}},   {2006, 7, 20, {7, 21}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    DayWindow w(c.year, c.month, c.day, 3);
    EXPECT_EQ(w.day(1), c.next);
    // Step 1 is 0:10, which is before hour 24, so it always falls on the next day.
    EXPECT_EQ(DateDayStep(1, 24, w.day(0), w.day(1)).day, c.next.day);
  }
}

struct PeriodCase {
  int q, refMonth, refTen;
  TenDayPeriod period;
};

// Counting 36 periods forward closes a whole year: from period 12/3, q=36 gives 12/3 again, and
// q=1 gives 1/1.
TEST(ExtremeDatingTest, TenDayPeriodsAfterTheReference) {
  const PeriodCase cases[] = {
      {1, 12, 3, {1, 1}}, {36, 12, 3, {12, 3}}, {35, 1, 1, {12, 3}}, {1, 2, 3, {3, 1}},
      {2, 2, 3, {3, 2}},  {3, 2, 3, {3, 3}},    {36, 2, 3, {2, 3}},  {35, 12, 3, {12, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "q=" << c.q << " ref " << c.refMonth << "/" << c.refTen);
    EXPECT_EQ(PeriodAfter(c.q, c.refMonth, c.refTen), c.period);
  }
}

}  // namespace
}  // namespace orvane
