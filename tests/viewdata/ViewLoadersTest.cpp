/*
 * Checks the month, ten-minute and year CSV loaders, which fill the fixture's shared Raw* series
 * and LoadStatus. Each test writes or copies a file into the fixture's folder, calls one loader,
 * then inspects the series, the status and the boxes recorded in messages_. Missing numbers read
 * back as -999 and missing texts as "-999". A missing file leaves kLoadDataPresent and shows no
 * box. A broken file sets kLoadBrokenFile, but the month and year loaders do this and show a box
 * only when their second argument is true; the detail loader always does.
 */
#include "viewdata/ViewLoaders.h"

#include "ViewDataTestBase.h"

namespace orvane {
namespace {

using test::YearLine;
using test::YearValues;

// Eleven values for one month line; the second is the temperature, read back as 20.0.
const std::string kValues11 = "0.0,20.0,80.0,1005.0,90.0,1.1,3.0,112.5,0.00,16.5,21.0";

class MonthLoaderTest : public test::ViewDataTest {};

// A line lands at (day - 1) * 24 + hour - 1, so day 2 at "24:00" gives 1 * 24 + 23 = 47, and slot
// 743 is the last hour of the 31st.
TEST_F(MonthLoaderTest, PlacesHourlyRowsByDayAndHour) {
  CopyFixture("M0607_0102.csv");
  LoadMonthDataFile("M0607_0102.csv", true);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(messages_.boxes.empty());
  // July: 31 days of 24 hours, 744 slots, whatever lines the file has.
  ASSERT_EQ(RawTemp.size(), 31u * 24);
  EXPECT_FLOAT_EQ(RawTemp[0], 20.1f);
  EXPECT_FLOAT_EQ(RawRain[1], 0.5f);
  EXPECT_FLOAT_EQ(RawWDir[24], 180.0f);
  EXPECT_FLOAT_EQ(RawMaxWindDir[47], 180.0f);
  EXPECT_FLOAT_EQ(RawGTemp[743], 25.0f);
  EXPECT_EQ(RawTemp[2], -999.0f);
  EXPECT_EQ(RawDate[47], "06/07/02");
  EXPECT_EQ(RawTime[47], "24:00");
  EXPECT_EQ(RawDate[3], "-999");
  for (const Series* s : {&RawRain, &RawHumi, &RawAtmo, &RawWind, &RawMaxWind, &RawSun, &RawDPoint}) {
    EXPECT_EQ(s->size(), 744u);
  }
}

// Year 07 is not a leap year, yet the month is sized 29 * 24 = 696. The 28th at "24:00" lands at
// 27 * 24 + 23 = 671, and slots 672 to 695 (the 29th) stay missing.
TEST_F(MonthLoaderTest, FebruaryAlwaysHas29Days) {
  Write("M0702_0102.csv", {test::kMonthHeader, test::MonthLine("07/02/28", "24:00", kValues11)});
  LoadMonthDataFile("M0702_0102.csv", true);
  ASSERT_EQ(RawTemp.size(), 696u);
  EXPECT_FLOAT_EQ(RawTemp[671], 20.0f);
  for (size_t i = 672; i < 696; ++i) EXPECT_EQ(RawTemp[i], -999.0f) << i;
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
}

TEST_F(MonthLoaderTest, DayBeyondTheMonthIsABrokenFile) {
  // June has no 31st: the line is bad and the whole file counts as broken.
  Write("M0606_0102.csv", {test::kMonthHeader, test::MonthLine("06/06/01", "01:00", kValues11),
                           test::MonthLine("06/06/31", "01:00", kValues11)});
  LoadMonthDataFile("M0606_0102.csv", true);
  ExpectBrokenFileMessage("M0606_0102.csv");
  EXPECT_EQ(LoadStatus, kLoadBrokenFile);
  EXPECT_FLOAT_EQ(RawTemp[0], 20.0f);  // the good line stays
}

// With false the bad line gives neither a box nor a broken status.
TEST_F(MonthLoaderTest, BrokenFileWithoutMessageKeepsStatusZero) {
  Write("M0606_0102.csv", {test::kMonthHeader, test::MonthLine("06/06/01", "01:00", "a,b")});
  LoadMonthDataFile("M0606_0102.csv", false);
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
}

TEST_F(MonthLoaderTest, MissingFileGivesMissingValuesWithoutMessage) {
  // The status is set to broken first, to show that a missing file resets it.
  LoadStatus = kLoadBrokenFile;
  LoadMonthDataFile("M0604_0102.csv", true);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(messages_.boxes.empty());
  // June: 30 * 24 = 720 slots.
  EXPECT_EQ(RawTemp, Series(720, -999.0f));
  EXPECT_EQ(RawDate, TextSeries(720, "-999"));
}

class DetailLoaderTest : public test::ViewDataTest {};

// 144 ten-minute slots: "00:10" is slot 0 and "24:00" slot 143. RawDate is never written by this
// loader.
TEST_F(DetailLoaderTest, LoadsTenMinuteRecords) {
  CopyFixture("D060720_0102.csv");
  RawDate = {"untouched"};
  LoadDetailDataFile("D060720_0102.csv");
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(RawDate, TextSeries{"untouched"});
  ASSERT_EQ(RawTemp.size(), 144u);
  EXPECT_FLOAT_EQ(RawTemp[0], 21.3f);
  EXPECT_FLOAT_EQ(RawRain[1], 0.5f);
  EXPECT_EQ(RawTemp[2], -999.0f);  // the missing record
  // Inside a loaded file the empty slot's max-wind time is "-", whereas a missing file fills
  // "-999".
  EXPECT_EQ(RawMaxWindTime[2], "-");
  EXPECT_EQ(RawDType[2], -999.0f);
  EXPECT_FLOAT_EQ(RawSun[61], 0.35f);
  EXPECT_EQ(RawMaxWindTime[61], "10:13:40");
  EXPECT_FLOAT_EQ(RawDType[65], 3.0f);
  EXPECT_FLOAT_EQ(RawMaxWindDir[143], 22.5f);
  EXPECT_EQ(RawTime[143], "24:00");
}

TEST_F(DetailLoaderTest, MissingFileGivesMissingValuesEverywhere) {
  LoadDetailDataFile("D060721_0102.csv");
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  for (const Series* s : {&RawRain, &RawTemp, &RawHumi, &RawAtmo, &RawWDir, &RawWind, &RawMaxWind, &RawMaxWindDir,
                          &RawSun, &RawDPoint, &RawGTemp, &RawDType}) {
    EXPECT_EQ(*s, Series(144, -999.0f));
  }
  EXPECT_EQ(RawMaxWindTime, TextSeries(144, "-999"));
}

// "00:00" names no slot, so the second line breaks the file. This loader has no flag, so the box
// is always shown, and the earlier line's slot 0 is kept.
TEST_F(DetailLoaderTest, BrokenFileAlwaysGivesTheMessage) {
  Write("D060720_0102.csv", {test::kDayHeader,
                             "\"06/07/20\",\"00:10\",0.0,21.3,88.0,1006.1,180.0,1.2,2.5,202.5,0.00,19.2,22.4,"
                             "\"00:03:10\",1",
                             "\"06/07/20\",\"00:00\",0.0,21.3,88.0,1006.1,180.0,1.2,2.5,202.5,0.00,19.2,22.4,"
                             "\"00:03:10\",1"});
  LoadDetailDataFile("D060720_0102.csv");
  ExpectBrokenFileMessage("D060720_0102.csv");
  EXPECT_EQ(LoadStatus, kLoadBrokenFile);
  EXPECT_FLOAT_EQ(RawTemp[0], 21.3f);
}

// A header with no records leaves all 144 slots missing and shows no box.
TEST_F(DetailLoaderTest, ShortFileHasOnlyItsHeader) {
  Write("D060720_0102.csv", {test::kDayHeader});
  LoadDetailDataFile("D060720_0102.csv");
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(RawTemp, Series(144, -999.0f));
  EXPECT_EQ(RawDType, Series(144, -999.0f));
}

class YearLoaderTest : public test::ViewDataTest {
 protected:
  // Puts the header first, so a test can swap in an altered header to check how columns are found.
  void WriteYear(const std::string& name, const std::vector<std::string>& lines,
                 const std::string& header = test::kYearHeader) {
    std::vector<std::string> all = {header};
    all.insert(all.end(), lines.begin(), lines.end());
    Write(name, all);
  }
  // Sets only the rain; every other field keeps YearValues' defaults, which read back as rain 1.0
  // and evaporation 2.0.
  static YearValues Rain(const std::string& rain) {
    YearValues v;
    v.rain = rain;
    return v;
  }
};

// 366 slots, indexed by day of the year minus one. For example, 2006-07-05 is 31+28+31+30+31+30 +
// 5 = day 186, so it lands in slot 185. Slot 365 stays missing in an ordinary year.
TEST_F(YearLoaderTest, LoadsTheFixture) {
  CopyFixture("Y2006_0102.csv");
  LoadYearDataFile("Y2006_0102.csv", true);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(messages_.boxes.empty());
  ASSERT_EQ(RawDate.size(), 366u);
  EXPECT_EQ(RawDate[0], "06/01/01");
  EXPECT_FLOAT_EQ(RawMinTemp[0], -1.5f);
  EXPECT_EQ(RawModeWindDirName[0], "NW");
  EXPECT_EQ(RawMaxWindDirName[0], "WNW");
  EXPECT_FLOAT_EQ(RawSun[185], 15.3f);
  EXPECT_FLOAT_EQ(RawPossibleSun[185], 14.3f);
  EXPECT_FLOAT_EQ(RawNetRadiation[185], 9.5f);
  EXPECT_FLOAT_EQ(RawEvaporation[185], 3.5f);
  EXPECT_FLOAT_EQ(RawSunshine[364], 5.0f);
  // A line marked "X" gives missing values and "-999" names. A day with no line keeps the name
  // default "X". RawMaxWindDir is filled with missing values, since only the names are read.
  EXPECT_EQ(RawRain[2], -999.0f);  // an "X" line
  EXPECT_EQ(RawModeWindDirName[2], "-999");
  EXPECT_EQ(RawModeWindDirName[3], "X");  // a day without a line
  EXPECT_EQ(RawDate[3], "-999");
  EXPECT_EQ(RawMaxWindDir, Series(366, -999.0f));
  EXPECT_EQ(RawDate[365], "-999");
}

// 2008 is a leap year: 29 February is day 31 + 29 = 60 (slot 59), and 31 December is slot 365.
TEST_F(YearLoaderTest, LeapYearIndexes) {
  WriteYear("Y2008_0102.csv", {YearLine("08/02/29", Rain("2.9")), YearLine("08/03/01", Rain("3.1")),
                               YearLine("08/12/31", Rain("12.31"))});
  LoadYearDataFile("Y2008_0102.csv", true);
  EXPECT_FLOAT_EQ(RawRain[59], 2.9f);
  EXPECT_FLOAT_EQ(RawRain[60], 3.1f);
  EXPECT_FLOAT_EQ(RawRain[365], 12.31f);
  EXPECT_TRUE(messages_.boxes.empty());
}

// In 2006, 29 February is still counted as day 60, the same as 1 March, so the later line
// overwrites slot 59 and the year ends at slot 364.
TEST_F(YearLoaderTest, TwentyNinthOfFebruaryInAnOrdinaryYearIsOverwritten) {
  WriteYear("Y2006_0102.csv", {YearLine("06/02/28"), YearLine("06/02/29", Rain("2.9")),
                               YearLine("06/03/01", Rain("3.1")), YearLine("06/12/31")});
  LoadYearDataFile("Y2006_0102.csv", true);
  EXPECT_FLOAT_EQ(RawRain[59], 3.1f);
  EXPECT_EQ(RawDate[59], "06/03/01");
  EXPECT_EQ(RawDate[364], "06/12/31");
  EXPECT_EQ(RawRain[365], -999.0f);
  EXPECT_EQ(RawDate[365], "-999");
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(YearLoaderTest, ShortDatesAreRewrittenAndPlaced) {
  // A date written as "2006/7/5" is rewritten to "06/07/05" and placed like any other.
  WriteYear("Y2006_0102.csv", {YearLine("2006/7/5", Rain("7.5"))});
  LoadYearDataFile("Y2006_0102.csv", true);
  EXPECT_EQ(RawDate[185], "06/07/05");
  EXPECT_FLOAT_EQ(RawRain[185], 7.5f);
}

TEST_F(YearLoaderTest, MissingColumnStaysMissing) {
  std::string header = test::kYearHeader;
  // Renames the net radiation column; columns are found by name, so only that series stays missing
  // while evaporation is still read.
  header.replace(header.find(",純放射"), std::string(",純放射").size(), ",純放射X");
  WriteYear("Y2006_0102.csv", {YearLine("06/01/01")}, header);
  LoadYearDataFile("Y2006_0102.csv", true);
  EXPECT_EQ(RawNetRadiation, Series(366, -999.0f));
  EXPECT_FLOAT_EQ(RawEvaporation[0], 2.0f);
}

TEST_F(YearLoaderTest, MissingFileGivesDefaults) {
  LoadYearDataFile("Y2005_0102.csv", true);
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(RawDate, TextSeries(366, "-999"));
  // Without a file, the dates are "-999" but the wind names are "X".
  EXPECT_EQ(RawModeWindDirName, TextSeries(366, "X"));
  EXPECT_EQ(RawMaxWindDirName, TextSeries(366, "X"));
  EXPECT_EQ(RawGTemp, Series(366, -999.0f));
}

// With true, one bad value discards the whole file, including the good line before it.
TEST_F(YearLoaderTest, BrokenValueGivesMessageAndEmptyArrays) {
  WriteYear("Y2006_0102.csv", {YearLine("06/01/01"), YearLine("06/01/02", Rain("abc")), YearLine("06/01/03")});
  LoadYearDataFile("Y2006_0102.csv", true);
  ExpectBrokenFileMessage("Y2006_0102.csv");
  EXPECT_EQ(LoadStatus, kLoadBrokenFile);
  EXPECT_EQ(RawRain, Series(366, -999.0f));
  EXPECT_EQ(RawDate, TextSeries(366, "-999"));
}

// Quietly read, the first line is kept and reading stops at the bad value, so the 3rd is never
// placed.
TEST_F(YearLoaderTest, BrokenValueWithoutMessageKeepsTheLinesBefore) {
  WriteYear("Y2006_0102.csv", {YearLine("06/01/01"), YearLine("06/01/02", Rain("abc")), YearLine("06/01/03")});
  LoadYearDataFile("Y2006_0102.csv", false);
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_FLOAT_EQ(RawRain[0], 1.0f);
  EXPECT_EQ(RawRain[1], -999.0f);
  EXPECT_EQ(RawRain[2], -999.0f);  // reading stopped at the fault
}

TEST_F(YearLoaderTest, ShortLineIsAFailure) {
  // A line with too few fields fails like a bad value.
  WriteYear("Y2006_0102.csv", {YearLine("06/01/01"), "\"06/01/02\",1.0,2.0"});
  LoadYearDataFile("Y2006_0102.csv", true);
  ExpectBrokenFileMessage("Y2006_0102.csv");
  EXPECT_EQ(LoadStatus, kLoadBrokenFile);
}

TEST_F(YearLoaderTest, LineWithoutDateIsSkippedNotPutInDecember) {
  // An undated line is tried both as "X" and as an empty date.
  for (const std::string date : {"X", ""}) {
    WriteYear("Y2006_0102.csv",
              {YearLine("06/01/01"), YearLine(date, Rain("55.5")), YearLine("06/01/02", Rain("2.0"))});
    // Read quietly (as the graphs do): the dated lines around it are kept.
    LoadYearDataFile("Y2006_0102.csv", false);
    EXPECT_FLOAT_EQ(RawRain[0], 1.0f) << date;
    EXPECT_FLOAT_EQ(RawRain[1], 2.0f) << date;
    // 334 is 1 December in 2006; no slot of December may take the undated line's 55.5.
    for (size_t i = 334; i < 366; ++i) EXPECT_EQ(RawRain[i], -999.0f) << date << " " << i;
    EXPECT_EQ(RawDate[341], "-999");
    EXPECT_TRUE(messages_.boxes.empty());

    // For the tables it is a broken file.
    LoadYearDataFile("Y2006_0102.csv", true);
    EXPECT_EQ(LoadStatus, kLoadBrokenFile);
    EXPECT_EQ(RawRain, Series(366, -999.0f));
    // Clears the boxes so the next pass starts with none.
    messages_.boxes.clear();
  }
}

TEST_F(YearLoaderTest, DateThatNamesNoDayEndsTheReading) {
  // An impossible date is refused, not moved to 1 or 2 March, and the
  // reading stops there.
  for (const std::string date : {"06/00/05", "06/02/30", "06/04/31", "06/13/01", "06/a1/05"}) {
    WriteYear("Y2006_0102.csv",
              {YearLine("06/01/01"), YearLine(date, Rain("55.5")), YearLine("06/01/02", Rain("2.0"))});
    LoadYearDataFile("Y2006_0102.csv", false);
    EXPECT_FLOAT_EQ(RawRain[0], 1.0f) << date;
    EXPECT_EQ(RawRain[1], -999.0f) << date;
    for (size_t i = 2; i < 366; ++i) EXPECT_EQ(RawRain[i], -999.0f) << date << " " << i;
    EXPECT_TRUE(messages_.boxes.empty());
    LoadYearDataFile("Y2006_0102.csv", true);
    ExpectBrokenFileMessage("Y2006_0102.csv");
    EXPECT_EQ(RawRain, Series(366, -999.0f));
    messages_.boxes.clear();
  }
}

TEST_F(YearLoaderTest, HeaderWithoutDateSkipsEveryLine) {
  std::string header = test::kYearHeader;
  // Replaces the first column's name, so the loader finds no date column and places no line,
  // without a box.
  header.replace(0, std::string("年月日").size(), "日付");
  WriteYear("Y2006_0102.csv", {YearLine("06/01/01")}, header);
  LoadYearDataFile("Y2006_0102.csv", true);
  EXPECT_TRUE(messages_.boxes.empty());
  EXPECT_EQ(RawRain, Series(366, -999.0f));
}

}  // namespace
}  // namespace orvane
