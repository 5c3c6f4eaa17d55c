// The whole comparison of a date: five tables, the series behind the
// graphs and the captions of the period tabs.
#include <gtest/gtest.h>

#include "ThreePlaceTestBase.h"
#include "compare/ThreePlaceSeries.h"
#include "compare/ThreePlaceView.h"

namespace orvane {
namespace {

using test::DateText;
using test::YearLine;

class ThreePlaceViewTest : public test::ThreePlaceTest {
 protected:
  void WriteSiteA() {
    std::vector<std::string> hours = {test::kMonthHeader};
    for (int h = 1; h <= 24; ++h) hours.push_back(HourLine(7, 20, h, h == 7 ? "3.5" : "0.0", "-2.5"));
    Write("M0607_0101.csv", hours);
    std::vector<std::string> days = {test::kYearHeader};
    for (int m = 1; m <= 7; ++m) {
      for (int d = 1; d <= (m == 7 ? 20 : 28); ++d) days.push_back(YearLine(DateText(2006, m, d)));
    }
    Write("Y2006_0101.csv", days);
  }
};

// Broken files of site B are reported table by table: its month file by
// the day tables, its year file by the month tables and again by the
// year table.
TEST_F(ThreePlaceViewTest, BuildsTheTablesInOrderAndReadsTheirValuesBack) {
  WriteSiteA();
  Write("M0607_0102.csv", {test::kMonthHeader, "\"06/07/20\",\"01:00\",1.0"});
  Write("Y2006_0102.csv", {test::kYearHeader, "\"06/07/01\",1.0"});
  const ThreePlaceComparison view = BuildThreePlaceComparison(test::kGoodBrokenNone, test::FixtureDate(), units);

  ASSERT_EQ(messages_.boxes.size(), 3u);
  EXPECT_EQ(messages_.boxes[0].text, "データファイル(M0607_0102.csv)が壊れています。");
  EXPECT_EQ(messages_.boxes[1].text, "データファイル(Y2006_0102.csv)が壊れています。");
  EXPECT_EQ(messages_.boxes[2].text, "データファイル(Y2006_0102.csv)が壊れています。");

  EXPECT_EQ(view.grids[kDayTempGrid].rows, 33);
  EXPECT_EQ(view.grids[kDayRainGrid].rows, 31);
  EXPECT_EQ(view.grids[kMonthTempGrid].rows, 44);
  EXPECT_EQ(view.grids[kMonthRainGrid].rows, 42);
  EXPECT_EQ(view.grids[kYearGrid].rows, 53);

  EXPECT_EQ(SiteDayTemp[0], Series(24, -2.5f));
  EXPECT_FLOAT_EQ(SiteDayRain[0][6], 3.5f);
  EXPECT_EQ(SiteDayTemp[1], Series(24, kMissingValue));
  EXPECT_EQ(SiteMonthTemp[0].size(), 31u);
  EXPECT_FLOAT_EQ(SiteMonthTemp[0][19], 10.0f);
  EXPECT_EQ(SiteMonthTemp[0][20], kMissingValue);
  EXPECT_EQ(SiteMonthRain[2], Series(31, kMissingValue));
  EXPECT_EQ(SiteYearAvgTemp[0].size(), 20u);  // 1月上旬 .. 7月中旬
  EXPECT_EQ(SiteYearRain[1], Series{kMissingValue});
}

TEST_F(ThreePlaceViewTest, ColumnsFitTheGridsThatShowThem) {
  ThreePlaceComparison view = BuildThreePlaceComparison(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(view.grids[kDayTempGrid].columnWidthsTwips, std::vector<int>(4, 959));
  EXPECT_EQ(view.grids[kYearGrid].columnWidthsTwips, std::vector<int>(13, 845));
  view = BuildThreePlaceComparison(test::kGoodBrokenNone, test::FixtureDate(), units, {5335, 13300});
  EXPECT_EQ(view.grids[kMonthRainGrid].columnWidthsTwips, std::vector<int>(4, 1209));
  std::vector<int> year(13, 1000);
  EXPECT_EQ(view.grids[kYearGrid].columnWidthsTwips, year);
}

}  // namespace
}  // namespace orvane
