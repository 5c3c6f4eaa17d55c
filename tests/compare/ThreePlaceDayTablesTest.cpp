// The day tables: hourly temperature and rainfall of three sites on one day.
#include <gtest/gtest.h>

#include "ThreePlaceTestBase.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

class DayTablesTest : public test::ThreePlaceTest {
 protected:
  // Site A's July file: 20 July with a gap at 2:00 (marked X) and 3:00 (no
  // line), two equal maxima at 13:00 and 15:00 and two equal rain maxima
  // at 5:00 and 9:00; a hotter 19 July that must not show.
  void WriteGoodMonth() {
    const char* temps[25] = {"",     "12.0", "X",    "",     "10.5", "-3.5", "8.0",  "9.0",  "11.0",
                             "14.0", "17.5", "20.0", "23.0", "25.0", "24.0", "25.0", "22.5", "21.0",
                             "19.0", "17.0", "16.0", "15.5", "14.0", "13.0", "12.5"};
    std::vector<std::string> lines = {test::kMonthHeader, HourLine(7, 19, 13, "9.0", "40.0")};
    for (int h = 1; h <= 24; ++h) {
      if (h == 3) continue;
      const std::string rain = h == 2 ? "X" : h == 5 || h == 9 ? "2.0" : h == 6 ? "0.5" : h == 10 ? "1.5" : "0.0";
      lines.push_back(HourLine(7, 20, h, rain, temps[h]));
    }
    Write("M0607_0101.csv", lines);
  }
  // Site B's July file: a line cut short.
  void WriteBrokenMonth() {
    Write("M0607_0102.csv", {test::kMonthHeader, HourLine(7, 20, 1, "0.0", "20.0"), "\"06/07/20\",\"02:00\",0.0"});
  }
  void WriteUniformDay(const std::string& name, const std::string& rain, const std::string& temp) {
    std::vector<std::string> lines = {test::kMonthHeader};
    for (int h = 1; h <= 24; ++h) lines.push_back(HourLine(7, 20, h, rain, temp));
    Write(name, lines);
  }
};

TEST_F(DayTablesTest, GoodBrokenAndUnchosenSitesMatchTheirGoldenTables) {
  WriteGoodMonth();
  WriteBrokenMonth();
  const ThreePlaceDayTables t = MakeThreePlaceTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  ExpectGoldenDump(t.temp, "day_temp.txt");
  ExpectGoldenDump(t.rain, "day_rain.txt");
  ExpectBrokenFileMessage("M0607_0102.csv");
  // Site C, left unchosen, was last and leaves no failure behind.
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
}

TEST_F(DayTablesTest, ExtremesKeepTheirHoursAndTiesFollowTheirRule) {
  WriteGoodMonth();
  const ThreePlaceDayTables t = MakeThreePlaceTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(Row(t.temp, 28), "最高値|  25.0|-|-");
  EXPECT_EQ(Row(t.temp, 29), "最低値|  -3.5|-|-");
  EXPECT_EQ(Row(t.temp, 31), "最高値起時|13時|-|-");  // the earliest of equal maxima
  EXPECT_EQ(Row(t.temp, 32), "最低値起時|5時|-|-");
  EXPECT_EQ(Row(t.rain, 28), "最高値|   2.0|-|-");
  EXPECT_EQ(Row(t.rain, 30), "最高値起時|9時|-|-");  // the latest of equal rain maxima
  EXPECT_EQ(Row(t.temp, 3), "2時|-|-|-");
  EXPECT_EQ(Row(t.temp, 4), "3時|-|-|-");
}

// A site without any value has no hour of an extreme: "-", not "1時" or
// "24時" for the missing marker.
TEST_F(DayTablesTest, ASiteWithoutValuesShowsNoHourOfItsExtremes) {
  std::vector<std::string> lines = {test::kMonthHeader};
  for (int h = 1; h <= 24; ++h) lines.push_back(HourLine(7, 20, h, "X", "X"));
  Write("M0607_0101.csv", lines);
  const ThreePlaceSites sites = {SiteStation{1, 1}, SiteStation{1, 3}, std::nullopt};  // B: no file
  const ThreePlaceDayTables t = MakeThreePlaceTable(sites, test::FixtureDate(), units);
  for (int row : {27, 28, 29, 31, 32}) EXPECT_EQ(Row(t.temp, row).substr(Row(t.temp, row).find('|')), "|-|-|-");
  for (int row : {27, 28, 30}) EXPECT_EQ(Row(t.rain, row).substr(Row(t.rain, row).find('|')), "|-|-|-");
  EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(DayTablesTest, ADayWithoutRainHasATotalButNoHourOfTheMaximum) {
  WriteUniformDay("M0607_0101.csv", "0.0", "20.0");
  const ThreePlaceDayTables t = MakeThreePlaceTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(Row(t.rain, 27), "積算値|   0.0|-|-");
  EXPECT_EQ(Row(t.rain, 28), "最高値|   0.0|-|-");
  EXPECT_EQ(Row(t.rain, 30), "最高値起時|-|-|-");
}

TEST_F(DayTablesTest, FahrenheitAndInchConvertValuesAndStatistics) {
  WriteUniformDay("M0607_0101.csv", "12.7", "20.0");
  units[0] = 1;
  units[1] = 1;
  const ThreePlaceDayTables t = MakeThreePlaceTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(Row(t.temp, 2), "1時|  68.0|-|-");
  EXPECT_EQ(Row(t.temp, 27), "平均値|  68.0|-|-");
  EXPECT_EQ(Row(t.temp, 28), "最高値|  68.0|-|-");
  EXPECT_EQ(Row(t.rain, 2), "1時|   0.50|-|-");
  EXPECT_EQ(Row(t.rain, 27), "積算値|  12.00|-|-");  // 304.8 mm
  EXPECT_EQ(Row(t.rain, 30), "最高値起時|24時|-|-");
}

// Unchosen sites are never looked up: a file that a "0000" or an out-of-
// range site would name is not read, and no message comes.
TEST_F(DayTablesTest, UnchosenSitesAreNotLookedUp) {
  WriteUniformDay("M0607_0000.csv", "1.0", "20.0");
  WriteUniformDay("M0607_0901.csv", "1.0", "20.0");
  const ThreePlaceSites sites = {SiteStation{0, 0}, std::nullopt, SiteStation{9, 1}};
  const ThreePlaceDayTables t = MakeThreePlaceTable(sites, test::FixtureDate(), units);
  for (int row = 2; row <= 32; ++row) {
    if (row == 26 || row == 30) continue;
    const std::string r = Row(t.temp, row);
    EXPECT_EQ(r.substr(r.find('|')), "|-|-|-") << row;
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

}  // namespace
}  // namespace orvane
