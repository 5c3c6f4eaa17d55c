/*
 * Checks the hour arithmetic for a 24-hour view. DayReferenceOf turns hour 0 into hour 24 of the
 * day before, writing day 0 of the month where the month starts. HourTable then resolves that
 * reference to three real calendar days: yesterday, the reference day and tomorrow. It maps every
 * offset from kFirstHourOffset to kLastHourOffset to a slot holding the day's position (-1, 0 or
 * 1), its calendar date and an hour from 1 to 24.
 */
#include "forecast/ForecastHours.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ForecastHoursTest, HourZeroIsHour24OfTheDayBefore) {
  EXPECT_EQ(DayReferenceOf(2006, 7, 20, 14), (DayReference{2006, 7, 20, 14}));
  EXPECT_EQ(DayReferenceOf(2006, 7, 20, 0), (DayReference{2006, 7, 19, 24}));
  // On 1 March the reference stays at day 0 of March rather than becoming 28 February; HourTable
  // turns it into 2/28, or into 2/29 in a leap year.
  EXPECT_EQ(DayReferenceOf(2007, 3, 1, 0), (DayReference{2007, 3, 0, 24}));
  EXPECT_EQ(DayReferenceOf(2007, 1, 1, 0), (DayReference{2007, 1, 0, 24}));
}

// The offset `k` is counted in hours from the reference hour.
struct SlotCase {
  int k;
  HourSlot slot;
};

struct CalendarCase {
  const char* name;
  int y, m, d, h;
  std::array<CalendarDay, 3> days;
  std::vector<SlotCase> slots;
};

// Worked example: at 20 July 14:00, offset 10 reaches 24:00 of the reference day and offset 11 is
// hour 1 of 21 July. Offset -18 gives 14 - 18 = -4, which is hour 20 of 19 July.
TEST(ForecastHoursTest, ThreeDaysAndHoursAcrossMidnightMonthAndYearEnds) {
  // clang-format off
  const CalendarCase cases[] = {
      {"20 July 14:00", 2006, 7, 20, 14,
       {{{2006, 7, 19}, {2006, 7, 20}, {2006, 7, 21}}},
       {{-18, {-1, {2006, 7, 19}, 20}}, {0, {0, {2006, 7, 20}, 14}}, {10, {0, {2006, 7, 20}, 24}},
        {11, {1, {2006, 7, 21}, 1}}, {24, {1, {2006, 7, 21}, 14}}}},
      {"reference hour 1", 2006, 7, 20, 1,
       {{{2006, 7, 19}, {2006, 7, 20}, {2006, 7, 21}}},
       {{-24, {-1, {2006, 7, 19}, 1}}, {-1, {-1, {2006, 7, 19}, 24}}, {23, {0, {2006, 7, 20}, 24}},
        {24, {1, {2006, 7, 21}, 1}}}},
      {"1 March 2007 00:00", 2007, 3, 1, 0,
       {{{2007, 2, 27}, {2007, 2, 28}, {2007, 3, 1}}},
       {{-24, {-1, {2007, 2, 27}, 24}}, {0, {0, {2007, 2, 28}, 24}}, {1, {1, {2007, 3, 1}, 1}},
        {24, {1, {2007, 3, 1}, 24}}}},
      {"1 March 2008 00:00 (leap year)", 2008, 3, 1, 0,
       {{{2008, 2, 28}, {2008, 2, 29}, {2008, 3, 1}}},
       {{0, {0, {2008, 2, 29}, 24}}}},
      {"1 January 2007 05:00", 2007, 1, 1, 5,
       {{{2006, 12, 31}, {2007, 1, 1}, {2007, 1, 2}}},
       {{-24, {-1, {2006, 12, 31}, 5}}, {-5, {-1, {2006, 12, 31}, 24}}, {-4, {0, {2007, 1, 1}, 1}}}},
      {"1 January 2007 00:00", 2007, 1, 1, 0,
       {{{2006, 12, 30}, {2006, 12, 31}, {2007, 1, 1}}},
       {{0, {0, {2006, 12, 31}, 24}}, {1, {1, {2007, 1, 1}, 1}}}},
      {"31 December 2006 23:00", 2006, 12, 31, 23,
       {{{2006, 12, 30}, {2006, 12, 31}, {2007, 1, 1}}},
       {{1, {0, {2006, 12, 31}, 24}}, {2, {1, {2007, 1, 1}, 1}}}},
      {"31 January 12:00", 2007, 1, 31, 12,
       {{{2007, 1, 30}, {2007, 1, 31}, {2007, 2, 1}}},
       {{13, {1, {2007, 2, 1}, 1}}}},
      {"15 June 23:00", 2006, 6, 15, 23,
       {{{2006, 6, 14}, {2006, 6, 15}, {2006, 6, 16}}},
       {{1, {0, {2006, 6, 15}, 24}}, {2, {1, {2006, 6, 16}, 1}}}},
  };
  // clang-format on
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HourTable table(DayReferenceOf(c.y, c.m, c.d, c.h));
    EXPECT_EQ(table.days(), c.days);
    for (const SlotCase& s : c.slots) EXPECT_EQ(table.at(s.k), s.slot) << "k = " << s.k;
    // Every offset in range must give an hour from 1 to 24, so hour 0 never appears.
    for (int k = kFirstHourOffset; k <= kLastHourOffset; ++k) {
      EXPECT_GE(table.at(k).hour, 1);
      EXPECT_LE(table.at(k).hour, 24);
    }
  }
}

}  // namespace
}  // namespace orvane
