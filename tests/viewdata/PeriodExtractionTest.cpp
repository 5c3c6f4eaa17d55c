/*
 * Tests how the period loaders turn loaded month and year files into the View series. They cover
 * one day or three days of hourly values from month files, one month or two months of daily values
 * from year files, and the file names these loaders read. The files written here hold values that
 * can be recognised: temperature is day*100+hour and rain is month*100+day, so each View index can
 * be traced to its day and hour. The tests also check that a successful extraction empties the Raw
 * series and that periods with no file read -999.
 */
#include "viewdata/PeriodExtraction.h"

#include "ViewDataTestBase.h"
#include "viewdata/Calendar.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {
namespace {

using test::DateText;

// A month file whose temperature is day * 100 + hour for every hour of the
// days listed (hours 01:00 .. 24:00).
std::vector<std::string> MonthFile(int year, int month, std::initializer_list<int> days) {
  std::vector<std::string> lines = {test::kMonthHeader};
  for (int day : days) {
    for (int hour = 1; hour <= 24; ++hour) {
      const std::string time = test::TwoDigits(hour) + ":00";
      // Only the temperature varies between lines. Day 2 at hour 1 gives 201, and day 2 at hour 24
      // gives 224.
      lines.push_back(
          test::MonthLine(DateText(year, month, day), time,
                          "0.5," + std::to_string(day * 100 + hour) + ",50.0,1000.0,90.0,1.0,2.0,90.0,0.10,5.0,10.0"));
    }
  }
  return lines;
}

// A year file with a line for every day from 1 January to (toMonth, toDay);
// rain = month * 100 + day.
std::vector<std::string> YearFile(int year, int toMonth = 12, int toDay = 31) {
  std::vector<std::string> lines = {test::kYearHeader};
  for (int m = 1; m <= toMonth; ++m) {
    // DaysInMonth gives 29 for February 2008, so a leap year gets its 29th day.
    const int days = DaysInMonth(m, year);
    // The toDay limit applies only within toMonth, so YearFile(2007, 1, 20) writes lines for 1 to
    // 20 January.
    for (int d = 1; d <= days && (m < toMonth || d <= toDay); ++d) {
      test::YearValues v;
      v.rain = std::to_string(m * 100 + d);
      lines.push_back(test::YearLine(DateText(year, m, d), v));
    }
  }
  return lines;
}

class PeriodExtractionTest : public test::ViewDataTest {};

TEST_F(PeriodExtractionTest, DayFromMonthData) {
  Write("M0607_0102.csv", MonthFile(2006, 7, {1, 2, 3}));
  LoadMonthDataFile("M0607_0102.csv", true);
  // Takes day 2's 24 hours out of the loaded month. Index 0 is 01:00, which gives 201, and index
  // 23 is 24:00, which gives 224.
  ExtractDayFromMonthData(2);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  ASSERT_EQ(ViewTemp.size(), 24u);
  EXPECT_FLOAT_EQ(ViewTemp[0], 201.0f);
  EXPECT_FLOAT_EQ(ViewTemp[23], 224.0f);
  EXPECT_EQ(ViewDate[0], "06/07/02");
  EXPECT_EQ(ViewTime[23], "24:00");
  for (const Series* s : {&ViewRain, &ViewHumi, &ViewAtmo, &ViewWDir, &ViewWind, &ViewMaxWind, &ViewMaxWindDir,
                          &ViewSun, &ViewDPoint, &ViewGTemp}) {
    EXPECT_EQ(s->size(), 24u);
  }
  EXPECT_TRUE(RawDate.empty());
  EXPECT_TRUE(RawTemp.empty());

  // Nothing loaded since: no data for the day; the View arrays stay.
  ExtractDayFromMonthData(2);
  // The first extraction emptied the Raw data, so the second finds no day 2. It reports short data
  // and leaves the View arrays as they were.
  EXPECT_EQ(LoadStatus, kLoadShortData);
  EXPECT_EQ(ViewTemp.size(), 24u);
}

TEST_F(PeriodExtractionTest, DayBeyondTheMonthDataIsShort) {
  Write("M0606_0102.csv", MonthFile(2006, 6, {1}));
  LoadMonthDataFile("M0606_0102.csv", true);
  ExtractDayFromMonthData(31);
  EXPECT_EQ(LoadStatus, kLoadShortData);
  // A failed extraction leaves the Raw data in place.
  EXPECT_FALSE(RawDate.empty());
}

TEST_F(PeriodExtractionTest, ThreeDaysAcrossTheEndOfALeapFebruary) {
  Write("M0802_0102.csv", MonthFile(2008, 2, {28, 29}));
  Write("M0803_0102.csv", MonthFile(2008, 3, {1}));
  // For 1 March 2008, the window is 28 and 29 February from M0802 followed by 1 March from M0803,
  // 72 hours in all. The 15:00 hour does not shift it.
  LoadThreeDaysHourlyData(test::LocalDate(2008, 3, 1, 15, 0), 1, 2);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  ASSERT_EQ(ViewTemp.size(), 72u);
  EXPECT_FLOAT_EQ(ViewTemp[0], 2801.0f);
  EXPECT_EQ(ViewDate[0], "08/02/28");
  EXPECT_FLOAT_EQ(ViewTemp[24], 2901.0f);
  EXPECT_FLOAT_EQ(ViewTemp[48], 101.0f);
  EXPECT_FLOAT_EQ(ViewTemp[71], 124.0f);
  EXPECT_TRUE(RawTemp.empty());
}

TEST_F(PeriodExtractionTest, ThreeDaysWithAMissingMonthFile) {
  Write("M0701_0102.csv", MonthFile(2007, 1, {1}));
  LoadThreeDaysHourlyData(test::LocalDate(2007, 1, 1), 1, 2);
  ASSERT_EQ(ViewTemp.size(), 72u);
  // The two days before 1 January 2007 fall in December 2006, whose file was never written. Their
  // 48 values, dates and times all read -999.
  for (int i = 0; i < 48; ++i) EXPECT_EQ(ViewTemp[i], -999.0f) << i;  // December 2006
  EXPECT_EQ(ViewDate[0], "-999");
  EXPECT_EQ(ViewTime[0], "-999");
  EXPECT_FLOAT_EQ(ViewTemp[48], 101.0f);
}

TEST_F(PeriodExtractionTest, MonthFromYearData) {
  Write("Y2008_0102.csv", YearFile(2008));
  LoadYearDataFile("Y2008_0102.csv", true);
  // LoadStatus is set beforehand so the test can show that ExtractMonthFromYearData leaves it
  // unchanged.
  LoadStatus = kLoadShortData;
  ExtractMonthFromYearData(2008, 2);
  EXPECT_EQ(LoadStatus, kLoadShortData);  // not changed
  ASSERT_EQ(ViewRain.size(), 29u);
  EXPECT_FLOAT_EQ(ViewRain[0], 201.0f);
  EXPECT_FLOAT_EQ(ViewRain[28], 229.0f);
  EXPECT_EQ(ViewDate[28], "08/02/29");
  EXPECT_EQ(ViewModeWindDirName[0], "N");
  EXPECT_EQ(ViewMaxWindDirName[0], "E");
  for (const Series* s :
       {&ViewAvgTemp, &ViewMaxTemp, &ViewMinTemp, &ViewHumi, &ViewAtmo, &ViewWind, &ViewMaxWind, &ViewSun, &ViewDPoint,
        &ViewSunshine, &ViewPossibleSun, &ViewNetRadiation, &ViewEvaporation, &ViewGTemp}) {
    EXPECT_EQ(s->size(), 29u);
  }
  EXPECT_TRUE(RawRain.empty());
  EXPECT_TRUE(RawModeWindDirName.empty());
}

TEST_F(PeriodExtractionTest, TwoMonthsAcrossTheYearEnd) {
  Write("Y2006_0102.csv", YearFile(2006));
  Write("Y2007_0102.csv", YearFile(2007, 1, 20));
  // The window is the previous month plus the current one: 31 December days and 31 January slots,
  // 62 in all. Only 1 to 20 January have lines.
  LoadTwoMonthsDailyData(test::LocalDate(2007, 1, 15), 1, 2);
  ASSERT_EQ(ViewRain.size(), 62u);
  EXPECT_FLOAT_EQ(ViewRain[0], 1201.0f);
  EXPECT_EQ(ViewDate[0], "06/12/01");
  EXPECT_FLOAT_EQ(ViewRain[30], 1231.0f);
  EXPECT_FLOAT_EQ(ViewRain[31], 101.0f);
  EXPECT_FLOAT_EQ(ViewRain[50], 120.0f);
  // Index 51 is 21 January, which has no line, so its rain is -999 and its direction name is X.
  EXPECT_EQ(ViewRain[51], -999.0f);
  EXPECT_EQ(ViewModeWindDirName[51], "X");
  EXPECT_TRUE(RawRain.empty());
}

TEST(PeriodFileNames, MonthAndYearFileNames) {
  // Month names use a two-digit year and month, and year names a four-digit year. Both end in a
  // two-digit group and station, so 2010, 12, 8, 16 gives M1012_0816.csv.
  EXPECT_EQ(MonthFileName(2006, 7, 1, 2), "M0607_0102.csv");
  EXPECT_EQ(MonthFileName(2010, 12, 8, 16), "M1012_0816.csv");
  EXPECT_EQ(YearFileName(2006, 3, 12), "Y2006_0312.csv");
}

}  // namespace
}  // namespace orvane
