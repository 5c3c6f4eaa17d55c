// Dates, times, numbers and names of the data files.
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport.h"
#include "store/DataFileText.h"

namespace orvane::test {
namespace {

TEST(DataFileText, NumbersInTheirPatterns) {
  struct Case {
    double value;
    int decimals;
    const char* text;
    // clang-format off
  } cases[] = {{0.456, 2, "0.46"},  {-3.24, 1, "-3.2"}, {1008, 1, "1008.0"}, {0, 1, "0.0"},
               {0.35, 1, "0.4"},    {0.1 * 3, 1, "0.3"}, {-0.04, 1, "0.0"},  {1.234, 2, "1.23"},
               {5.5, 2, "5.50"},    {12.3, 1, "12.3"},  {-12.25, 1, "-12.3"}, {0.005, 2, "0.01"},
               {0.1 + 0.25, 1, "0.4"}, {1.15, 1, "1.2"}, {-0.004, 2, "0.00"},
               {-0.05, 1, "-0.1"},  {-0.049, 1, "0.0"}, {-0.0, 1, "0.0"},    {-1.005, 2, "-1.01"},
               {2.675, 2, "2.68"},  {999.95, 1, "1000.0"}, {-999.95, 1, "-1000.0"},
               {std::nan(""), 1, "0.0"}, {HUGE_VAL, 2, "0.00"}, {-HUGE_VAL, 1, "0.0"},
               // Values far beyond any reading, as a damaged file may hold them:
               // written exactly, never wrapped or shifted by the rounding.
               {1e17, 1, "100000000000000000.0"}, {12345678901234567890.0, 1, "12345678901234600000.0"},
               {-99999999999999999999.0, 2, "-100000000000000000000.00"}, {9.2233720368547758e18, 1, "9223372036854780000.0"}};
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(DataFileText, NumberAndTimeTexts) {
  for (const char* t : {"0.0", "-3.2", "1008", "+1.5", ".5"}) EXPECT_TRUE(IsValidNumberText(t)) << t;
  for (const char* t : {"", "X", "\"1.0\"", "1.0.0", "1e3", "-", "1,0"}) EXPECT_FALSE(IsValidNumberText(t)) << t;
  for (const char* t : {"10:20", "10:13:40", "0:05", "24:00", "24:00:00"}) EXPECT_TRUE(IsValidTimeText(t)) << t;
  for (const char* t : {"", "10", "25:00", "24:10", "10:60", "10:20:61", "1020"}) EXPECT_FALSE(IsValidTimeText(t)) << t;
}

}  // namespace
}  // namespace orvane::test
