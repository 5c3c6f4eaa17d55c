// Dates, times, numbers and names of the data files.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "store/DataFileText.h"

namespace orvane::test {
namespace {

TEST(DataFileText, MidnightBelongsToTheDayItEnds) {
  struct Case {
    double date;
    DateTimeParts parts;
  } cases[] = {
      {LocalDate(2006, 7, 21, 0, 0, 0), {2006, 7, 20, 24, 0, 0}},
      {LocalDate(2006, 7, 21, 0, 0, 30), {2006, 7, 20, 24, 0, 30}},
      {LocalDate(2006, 7, 21, 0, 10, 0), {2006, 7, 21, 0, 10, 0}},
      {LocalDate(2006, 8, 1, 0, 0, 0), {2006, 7, 31, 24, 0, 0}},
      {LocalDate(2007, 1, 1, 0, 0, 0), {2006, 12, 31, 24, 0, 0}},
      {LocalDate(2006, 7, 20, 23, 50, 0), {2006, 7, 20, 23, 50, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(DateToParts(c.date), c.parts) << c.date;
}

TEST(DataFileText, FileNamesFollowTheMidnightRule) {
  EXPECT_EQ(DayFileName("/d/", 3, 12, LocalDate(2006, 7, 20, 23, 50)), "/d/D060720_0312.csv");
  EXPECT_EQ(DayFileName("/d/", 3, 12, LocalDate(2006, 7, 21, 0, 0)), "/d/D060720_0312.csv");
  EXPECT_EQ(DayFileName("/d/", 3, 12, LocalDate(2006, 7, 21, 0, 10)), "/d/D060721_0312.csv");
  EXPECT_EQ(MonthFileName("/d/", 3, 12, LocalDate(2006, 8, 1, 0, 0)), "/d/M0607_0312.csv");
  EXPECT_EQ(MonthFileName("/d/", 3, 12, LocalDate(2006, 8, 1, 1, 0)), "/d/M0608_0312.csv");
  EXPECT_EQ(DayFileName("/d/", 1, 2, LocalDate(2000, 3, 1, 12, 0)), "/d/D000301_0102.csv");
  EXPECT_EQ(YearFileName("/d/", 1, 3, 2006), "/d/Y2006_0103.csv");
}

TEST(DataFileText, DateTextValidation) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {{"06/07/20", true},  {"6/7/20", true},    {"08/02/29", true},  {"00/02/29", true},
               {"06/02/29", false}, {"06/13/01", false}, {"06/04/31", false}, {"6/7/20/1", false},
               {"06//20", false},   {"06/07", false},    {"06/0a/20", false}, {"06/07/00", false},
               {"2100/02/29", false}, {"2000/02/29", true}};
  for (const auto& c : cases) EXPECT_EQ(IsValidDateText(c.text), c.valid) << c.text;
}

TEST(DataFileText, TextToDateCompletesTheCenturyAndReadsTwentyFour) {
  struct Case {
    const char* text;
    double date;
  } cases[] = {
      {"06/07/20 10:20", LocalDate(2006, 7, 20, 10, 20)},
      {"69/01/01 00:10", LocalDate(2069, 1, 1, 0, 10)},
      {"70/01/01 00:10", LocalDate(1970, 1, 1, 0, 10)},
      {"99/12/31 12:00", LocalDate(1999, 12, 31, 12, 0)},
      {"00/02/29 12:00", LocalDate(2000, 2, 29, 12, 0)},
      {"06/07/20 24:00", LocalDate(2006, 7, 21, 0, 0)},
      {"06/07/31 24:00", LocalDate(2006, 8, 1, 0, 0)},
      {"10:13:40", LocalDate(1899, 12, 30, 10, 13, 40)},
      {"10:24:00", LocalDate(1899, 12, 30, 10, 24, 0)},
  };
  for (const auto& c : cases) {
    auto d = TextToDate(c.text);
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_NEAR(*d, c.date, 1e-9) << c.text;
  }
  EXPECT_FALSE(TextToDate("X").has_value());
  EXPECT_FALSE(TextToDate("06/13/20 10:00").has_value());
}

TEST(DataFileText, NumbersInTheirPatterns) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{0.456, 2, "0.46"},  {-3.24, 1, "-3.2"}, {1008, 1, "1008.0"}, {0, 1, "0.0"},
               {0.35, 1, "0.4"},    {0.1 * 3, 1, "0.3"}, {-0.04, 1, "0.0"},  {1.234, 2, "1.23"},
               {5.5, 2, "5.50"},    {12.3, 1, "12.3"},  {-12.25, 1, "-12.3"}, {0.005, 2, "0.01"}};
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(DataFileText, NumberAndTimeTexts) {
  for (const char* t : {"0.0", "-3.2", "1008", "+1.5", ".5"}) EXPECT_TRUE(IsValidNumberText(t)) << t;
  for (const char* t : {"", "X", "\"1.0\"", "1.0.0", "1e3", "-", "1,0"}) EXPECT_FALSE(IsValidNumberText(t)) << t;
  for (const char* t : {"10:20", "10:13:40", "0:05", "24:00", "24:00:00"}) EXPECT_TRUE(IsValidTimeText(t)) << t;
  for (const char* t : {"", "10", "25:00", "24:10", "10:60", "10:20:61", "1020"})
    EXPECT_FALSE(IsValidTimeText(t)) << t;
  EXPECT_DOUBLE_EQ(LeadingNumber("12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0.0);
  EXPECT_DOUBLE_EQ(LeadingNumber(" -3"), -3.0);
}

}  // namespace
}  // namespace orvane::test
