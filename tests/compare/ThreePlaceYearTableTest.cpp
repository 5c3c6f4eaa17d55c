// The year table: ten-day statistics of three sites, month and year rows.
#include <gtest/gtest.h>

#include "ThreePlaceTestBase.h"
#include "compare/ThreePlaceSeries.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using test::DateText;
using test::YearLine;
using test::YearValues;

std::string OneDecimal(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

class YearTableTest : public test::ThreePlaceTest {
 protected:
  // Site A's 2006 file up to 20 July. In month m the ten-day period p
  // (0 上旬, 1 中旬, 2 下旬) has every day's mean m + p, highest m + p + 10,
  // lowest m + p − 10 and 1.0 mm of rain. February's 上旬 has no mean
  // temperature, March's 下旬 neither.
  void WriteGoodYear() {
    std::vector<std::string> lines = {test::kYearHeader};
    for (int m = 1; m <= 7; ++m) {
      const int days = m == 7 ? 20 : DaysInMonth(m, 2006);
      for (int d = 1; d <= days; ++d) {
        const int p = d <= 10 ? 0 : d <= 20 ? 1 : 2;
        YearValues v;
        const bool noMean = (m == 2 && p == 0) || (m == 3 && p == 2);
        v.avgTemp = noMean ? "X" : OneDecimal(m + p);
        v.maxTemp = OneDecimal(m + p + 10);
        v.minTemp = OneDecimal(m + p - 10);
        v.rain = "1.0";
        lines.push_back(YearLine(DateText(2006, m, d), v));
      }
    }
    Write("Y2006_0101.csv", lines);
  }
  void WriteBrokenYear() {
    Write("Y2006_0102.csv", {test::kYearHeader, YearLine(DateText(2006, 1, 1)), "\"06/01/02\",1.0"});
  }
  // Site A's cells of the four groups in a row: mean, highest, lowest, rain.
  static std::string SiteA(const ReportTable& t, int row) {
    return t.Cell(row, 0) + "|" + t.Cell(row, 1) + "|" + t.Cell(row, 4) + "|" + t.Cell(row, 7) + "|" + t.Cell(row, 10);
  }
};

TEST_F(YearTableTest, GoodBrokenAndUnchosenSitesMatchTheGoldenTable) {
  WriteGoodYear();
  WriteBrokenYear();
  const ReportTable t = MakeThreePlaceYearTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  ExpectGoldenDump(t, "year.txt");
  ExpectBrokenFileMessage("Y2006_0102.csv");
  EXPECT_EQ(SiteYearMaxTemp[0].size(), 20u);  // 1月上旬 .. 7月中旬
  for (const SiteSeries* s : {&SiteYearAvgTemp, &SiteYearMaxTemp, &SiteYearMinTemp, &SiteYearRain}) {
    EXPECT_EQ((*s)[1], Series{kMissingValue});
    EXPECT_EQ((*s)[2], Series{kMissingValue});
  }
  EXPECT_FLOAT_EQ(SiteYearRain[0][0], 10.0f);  // metric, whatever the display unit
}

// Each cell stands for its own value: a period or month without a mean
// temperature still shows its highest, lowest and rainfall, and a month
// row takes the periods that have a value.
TEST_F(YearTableTest, EveryCellShowsItsOwnValue) {
  WriteGoodYear();
  const ReportTable t = MakeThreePlaceYearTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(SiteA(t, 7), "2月上旬|-|  12.0|  -8.0|  10.0");
  EXPECT_EQ(SiteA(t, 10), "2月|   3.5|  14.0|  -8.0|  28.0");
  EXPECT_EQ(SiteA(t, 13), "3月下旬|-|  15.0|  -5.0|  11.0");
  EXPECT_EQ(SiteA(t, 14), "3月|   3.5|  15.0|  -7.0|  31.0");
  // The year in progress: July's month row from 上旬 and 中旬, nothing after.
  EXPECT_EQ(SiteA(t, 29), "7月下旬|-|-|-|-");
  EXPECT_EQ(SiteA(t, 30), "7月|   7.5|  18.0|  -3.0|  20.0");
  EXPECT_EQ(SiteA(t, 34), "8月|-|-|-|-");
  EXPECT_EQ(SiteA(t, 52), "年|   4.9|  18.0|  -9.0| 201.0");
}

TEST_F(YearTableTest, UnitsShowInTheHeaderAndEveryValueCell) {
  WriteGoodYear();
  units[0] = 1;
  units[1] = 1;
  const ReportTable t = MakeThreePlaceYearTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  EXPECT_EQ(Row(t, 1), "単位|ﾟF|ﾟF|ﾟF|ﾟF|ﾟF|ﾟF|ﾟF|ﾟF|ﾟF|inch|inch|inch");
  EXPECT_EQ(SiteA(t, 3), "1月上旬|  33.8|  51.8|  15.8|   0.39");
  EXPECT_EQ(SiteA(t, 52), "年|  40.9|  64.4|  15.8|   7.91");
}

// The header merges each element over its three site columns, and each
// unit cell over the same three: nine "℃" cells become three, not one.
TEST_F(YearTableTest, HeaderCellsMergePerElement) {
  const ReportTable t = MakeThreePlaceYearTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  const std::vector<CellSpan> expected = {
      {0, 1, 1, 3}, {0, 4, 1, 3}, {0, 7, 1, 3}, {0, 10, 1, 3}, {1, 1, 1, 3}, {1, 4, 1, 3}, {1, 7, 1, 3}, {1, 10, 1, 3},
  };
  EXPECT_EQ(t.spans, expected);
}

TEST_F(YearTableTest, AYearWithoutFilesShowsOnlyLabelsAndDashes) {
  const ThreePlaceSites sites = {SiteStation{1, 1}, SiteStation{2, 5}, SiteStation{8, 16}};
  const ReportTable t = MakeThreePlaceYearTable(sites, test::FixtureDate(), units);
  for (int row = 3; row < 53; ++row) {
    if (row == 51) continue;
    for (int col = 1; col < 13; ++col) EXPECT_EQ(t.Cell(row, col), "-") << row << "," << col;
  }
  EXPECT_EQ(LoadStatus, kLoadDataPresent);
  EXPECT_TRUE(messages_.boxes.empty());
}

}  // namespace
}  // namespace orvane
