// The graphs draw what the day and month tables show: their cells read back.
#include <gtest/gtest.h>

#include "ThreePlaceTestBase.h"
#include "compare/ThreePlaceSeries.h"
#include "compare/ThreePlaceTables.h"

namespace orvane {
namespace {

TEST(CellTextValue, ReadsTheNumberAShownCellHolds) {
  struct Case {
    const char* text;
    float value;
  };
  for (const Case c : {Case{"  -3.5", -3.5f}, Case{"-", kMissingValue}, Case{"  12.30", 12.3f}, Case{"   0.0", 0.0f},
                       Case{"1500.0", 1500.0f}, Case{"", kMissingValue}, Case{"   ", kMissingValue},
                       Case{"abc", kMissingValue}, Case{"-0.0", 0.0f}}) {
    EXPECT_EQ(CellTextValue(c.text), c.value) << "\"" << c.text << "\"";
  }
}

class ReadBackTest : public test::ThreePlaceTest {};

// The series hold the values as displayed: °F with one decimal, a missing
// hour and an unchosen site as -999, a negative value as itself.
TEST_F(ReadBackTest, DayColumnsComeBackAsDisplayedValues) {
  std::vector<std::string> lines = {test::kMonthHeader};
  for (int h = 1; h <= 24; ++h) {
    lines.push_back(HourLine(7, 20, h, h == 4 ? "X" : "0.5", h == 3 ? "-19.72" : h == 4 ? "X" : "20.0"));
  }
  Write("M0607_0101.csv", lines);
  units[0] = 1;
  const ThreePlaceDayTables t = MakeThreePlaceTable(test::kGoodBrokenNone, test::FixtureDate(), units);
  const SiteSeries temp = ReadSiteColumns(t.temp, 2, 24);
  ASSERT_EQ(temp[0].size(), 24u);
  EXPECT_FLOAT_EQ(temp[0][0], 68.0f);
  EXPECT_FLOAT_EQ(temp[0][2], -3.5f);  // -19.72 ℃ = -3.496 ℉, shown as -3.5
  EXPECT_EQ(temp[0][3], kMissingValue);
  EXPECT_EQ(temp[2], Series(24, kMissingValue));
  const SiteSeries rain = ReadSiteColumns(t.rain, 2, 24);
  EXPECT_FLOAT_EQ(rain[0][0], 0.5f);
  EXPECT_EQ(rain[0][3], kMissingValue);
}

}  // namespace
}  // namespace orvane
