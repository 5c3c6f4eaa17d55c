// The month tables: daily mean temperature and rainfall of three sites.
#include <gtest/gtest.h>

#include "ThreePlaceTestBase.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using test::DateText;
using test::YearLine;
using test::YearValues;

class MonthTablesTest : public test::ThreePlaceTest {
 protected:
  static YearValues Day(const std::string& avg, const std::string& rain) {
    YearValues v;
    v.avgTemp = avg;
    v.rain = rain;
    return v;
  }
  // Site A's 2006 file, written up to 20 July: July days 1 to 10 without
  // a mean temperature, the highest mean on the 13th and again on the
  // 17th, the most rain on the 13th and again on the 17th.
  void WriteGoodYear() {
    std::vector<std::string> lines = {test::kYearHeader, YearLine(DateText(2006, 6, 30), Day("35.0", "90.0"))};
    for (int d = 1; d <= 20; ++d) {
      std::string avg = d <= 10 ? "X" : std::to_string(20 + d % 5) + ".5";
      std::string rain = d % 3 == 0 ? "4.5" : "0.0";
      if (d == 13 || d == 17) avg = "28.0", rain = "12.5";
      if (d == 11) avg = "-1.0";
      lines.push_back(YearLine(DateText(2006, 7, d), Day(avg, rain)));
    }
    Write("Y2006_0101.csv", lines);
  }
  void WriteBrokenYear() {
    Write("Y2006_0102.csv", {test::kYearHeader, YearLine(DateText(2006, 7, 1)), "\"06/07/02\",1.0,2.0"});
  }
  // Every day of the month with the same values.
  void WriteWholeMonth(int year, int month, const std::string& avg, const std::string& rain) {
    std::vector<std::string> lines = {test::kYearHeader};
    for (int d = 1; d <= DaysInMonth(month, year); ++d) {
      lines.push_back(YearLine(DateText(year, month, d), Day(avg, rain)));
    }
    Write("Y" + std::to_string(year) + "_0101.csv", lines);
  }
  static std::string SiteA(const ReportTable& t, int row) { return t.Cell(row, 1); }
};

TEST_F(MonthTablesTest, GoodBrokenAndUnchosenSitesMatchTheirGoldenTables) {
  WriteGoodYear();
  WriteBrokenYear();
  const ThreePlaceMonthTables t = MakeThreePlaceMonthTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  ExpectGoldenDump(t.temp, "month_temp.txt");
  ExpectGoldenDump(t.rain, "month_rain.txt");
  ExpectBrokenFileMessage("Y2006_0102.csv");
}

TEST_F(MonthTablesTest, ExtremeDaysFollowTheirTieRules) {
  WriteGoodYear();
  const ThreePlaceMonthTables t = MakeThreePlaceMonthTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(Row(t.temp, 41), "最高値起日|13日|-|-");  // the earliest of equal maxima
  EXPECT_EQ(Row(t.temp, 43), "最低値起日|11日|-|-");
  EXPECT_EQ(Row(t.rain, 41), "最高値起日|17日|-|-");  // the latest of equal rain maxima
  EXPECT_EQ(SiteA(t.temp, 34), "-");                  // 上旬 without a value
}

TEST_F(MonthTablesTest, ASiteWithoutValuesShowsNoDayOfItsExtremes) {
  WriteWholeMonth(2006, 7, "X", "X");
  const ThreePlaceSites sites = {SiteStation{1, 1}, SiteStation{1, 3}, std::nullopt};  // B: no file
  const ThreePlaceMonthTables t = MakeThreePlaceMonthTable(sites, test::FixtureDate(), units);
  for (int row : {34, 35, 36, 37, 38, 40, 41, 42, 43}) {
    EXPECT_EQ(Row(t.temp, row).substr(Row(t.temp, row).find('|')), "|-|-|-") << row;
  }
  for (int row : {34, 35, 36, 37, 38, 40, 41}) {
    EXPECT_EQ(Row(t.rain, row).substr(Row(t.rain, row).find('|')), "|-|-|-") << row;
  }
}

// Under °F the sum row shows the sum of the displayed daily values, not
// the metric sum converted as if it were one temperature.
TEST_F(MonthTablesTest, TheTemperatureSumIsTheSumOfTheDisplayedValues) {
  WriteWholeMonth(2006, 6, "10.0", "1.0");  // 30 days of 10.0 ℃
  const double june = test::LocalDate(2006, 6, 15);
  EXPECT_EQ(SiteA(MakeThreePlaceMonthTable(test::kGoodBrokenNone, june, units).temp, 38), " 300.0");
  units[0] = 1;
  const ThreePlaceMonthTables t = MakeThreePlaceMonthTable(test::kGoodBrokenNone, june, units);
  EXPECT_EQ(SiteA(t.temp, 37), "  50.0");  // the mean converts as one value
  EXPECT_EQ(SiteA(t.temp, 38), "1500.0");  // 30 x 50.0 ℉, not 300 x 1.8 + 32
}

TEST_F(MonthTablesTest, DaysTheMonthDoesNotHaveShowADash) {
  struct Case {
    int year, month;
    int lastDay;
  };
  for (const Case c : {Case{2006, 6, 30}, Case{2008, 2, 29}, Case{2007, 2, 28}}) {
    WriteWholeMonth(c.year, c.month, "5.0", "0.0");
    const ThreePlaceMonthTables t =
        MakeThreePlaceMonthTable(test::kGoodBrokenNone, test::LocalDate(c.year, c.month, 1), units);
    for (int d = 1; d <= 31; ++d) {
      EXPECT_EQ(SiteA(t.temp, d + 1) == "-", d > c.lastDay) << c.year << "/" << c.month << " day " << d;
      EXPECT_EQ(SiteA(t.rain, d + 1) == "-", d > c.lastDay) << c.year << "/" << c.month << " day " << d;
    }
    EXPECT_EQ(SiteA(t.temp, 36), "   5.0");  // 下旬 up to the month's end
    EXPECT_EQ(SiteA(t.rain, 41), "-");       // no rain: no day of the maximum
    EXPECT_EQ(SiteA(t.rain, 38), "   0.0");
  }
}

TEST_F(MonthTablesTest, InchRainfallHasTwoDecimalsEverywhere) {
  WriteWholeMonth(2006, 7, "20.0", "2.54");
  units[1] = 1;
  const ThreePlaceMonthTables t = MakeThreePlaceMonthTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(Row(t.rain, 2), "1日|   0.10|-|-");
  EXPECT_EQ(Row(t.rain, 34), "上旬|   1.00|-|-");
  EXPECT_EQ(Row(t.rain, 36), "下旬|   1.10|-|-");
  EXPECT_EQ(Row(t.rain, 38), "積算値|   3.10|-|-");
}

}  // namespace
}  // namespace orvane
