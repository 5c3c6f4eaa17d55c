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
}
