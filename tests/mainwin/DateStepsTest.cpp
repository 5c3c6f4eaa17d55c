/*
 * SteppedDate moves a date by the step a button caption names (a day, month, year or ten-day
 * period, back or on) and gives nothing for any other caption; InDatePickerRange says whether a
 * date lies inside the picker's span. Results are LocalDate doubles compared exactly, so a stepped
 * date must match the expected value bit for bit, time of day included.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "mainwin/DateSteps.h"

namespace orvane {
namespace {

using test::LocalDate;

struct StepCase {
  const char* caption;
  double from;
  double to;
};

// Month and year steps clamp to the target month's last day: 31 March 2006 back one month gives 28
// February, in 2008 the 29th. Ten-day steps land on the 1st, 11th or 21st of the neighbouring
// period, crossing month and year ends: 5 January back gives 21 December, 25 December on gives 1
// January.
TEST(DateSteps, MonthEndsLeapDaysAndTenDayPeriods) {
  const StepCase cases[] = {
      {"前日", LocalDate(2006, 3, 1), LocalDate(2006, 2, 28)},
      {"翌日", LocalDate(2008, 2, 28), LocalDate(2008, 2, 29)},
      {"前月", LocalDate(2006, 3, 31), LocalDate(2006, 2, 28)},
      {"前月", LocalDate(2008, 3, 31), LocalDate(2008, 2, 29)},
      {"翌月", LocalDate(2006, 1, 31), LocalDate(2006, 2, 28)},
      {"前月", LocalDate(2006, 1, 15), LocalDate(2005, 12, 15)},
      {"翌月", LocalDate(2006, 12, 15), LocalDate(2007, 1, 15)},
      {"前年", LocalDate(2008, 2, 29), LocalDate(2007, 2, 28)},
      {"翌年", LocalDate(2008, 2, 29), LocalDate(2009, 2, 28)},
      {"前旬", LocalDate(2006, 3, 15), LocalDate(2006, 3, 1)},
      {"前旬", LocalDate(2006, 1, 5), LocalDate(2005, 12, 21)},
      {"前旬", LocalDate(2006, 3, 25), LocalDate(2006, 3, 11)},
      {"前旬", LocalDate(2006, 5, 21), LocalDate(2006, 5, 11)},
      {"翌旬", LocalDate(2006, 12, 25), LocalDate(2007, 1, 1)},
      {"翌旬", LocalDate(2006, 5, 10), LocalDate(2006, 5, 11)},
      {"翌旬", LocalDate(2006, 5, 20), LocalDate(2006, 5, 21)},
      {"翌旬", LocalDate(2006, 2, 28), LocalDate(2006, 3, 1)},
  };
  for (const StepCase& c : cases) {
    const std::optional<double> to = SteppedDate(c.from, c.caption);
    ASSERT_TRUE(to.has_value()) << c.caption;
    EXPECT_EQ(*to, c.to) << c.caption << " from " << c.from;
  }
}

TEST(DateSteps, TimeOfDayIsKeptAndUnknownCaptionsDoNothing) {
  // The 13:30 survives even a month step whose day is clamped.
  EXPECT_EQ(*SteppedDate(LocalDate(2006, 3, 31, 13, 30), "前月"), LocalDate(2006, 2, 28, 13, 30));
  EXPECT_FALSE(SteppedDate(LocalDate(2006, 3, 31), "前へ").has_value());
  EXPECT_FALSE(SteppedDate(LocalDate(2006, 3, 31), "").has_value());
}

TEST(DateSteps, PickerRange) {
  EXPECT_TRUE(InDatePickerRange(LocalDate(1970, 1, 1)));
  EXPECT_TRUE(InDatePickerRange(LocalDate(2037, 12, 31, 23, 59)));
  EXPECT_FALSE(InDatePickerRange(*SteppedDate(LocalDate(1970, 1, 1), "前日")));
  // 25 December 2037 stepped on one period reaches 1 January 2038, the first day outside the
  // range.
  EXPECT_FALSE(InDatePickerRange(*SteppedDate(LocalDate(2037, 12, 25), "翌旬")));
  EXPECT_FALSE(InDatePickerRange(LocalDate(2038, 1, 1)));
}

}  // namespace
}  // namespace orvane
