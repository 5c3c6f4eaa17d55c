#include <gtest/gtest.h>

#include "TestSupport.h"
#include "server/ChosenHour.h"

using namespace orvane;

TEST(ChosenHour, EndOfTheHourFromTheListsOfACollectionWindow) {
  EXPECT_EQ(ChosenHourEnd("2006", "07", "20", "24:00"), test::LocalDate(2006, 7, 21));
  EXPECT_EQ(ChosenHourEnd("2006", "7", "20", "09:00"), test::LocalDate(2006, 7, 20, 9));
  EXPECT_EQ(ChosenHourEnd("2008", "02", "29", "01:00"), test::LocalDate(2008, 2, 29, 1));
  EXPECT_FALSE(ChosenHourEnd("2006", "02", "30", "09:00"));
  EXPECT_FALSE(ChosenHourEnd("", "02", "10", "09:00"));
  EXPECT_FALSE(ChosenHourEnd("2006", "13", "10", "09:00"));
  EXPECT_FALSE(ChosenHourEnd("2006", "02", "10", "x"));
  // The hour is read as a time of day: no hour past 24:00, no 24:30.
  EXPECT_FALSE(ChosenHourEnd("2006", "07", "20", "25:00"));
  EXPECT_FALSE(ChosenHourEnd("2006", "07", "20", "24:30"));
  EXPECT_FALSE(ChosenHourEnd("2006", "07", "20", ""));
  EXPECT_FALSE(ChosenHourEnd("2006", "07", "20 1", "09:00"));
  // The last hour of a year ends in the next year.
  EXPECT_EQ(ChosenHourEnd("2006", "12", "31", "24:00"), test::LocalDate(2007, 1, 1));
}
