// The seven comparison graphs drawn through the chart engine on a
// recording surface.
#include <gtest/gtest.h>

#include <array>

#include "Golden.h"
#include "TestSupport.h"
#include "compare/ComparisonGraphs.h"
#include "platform/RecordingSurface.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::RecordingSurface;

// A smooth day (or month, or year) of values per site without library
// maths: a tent around `peak`, site B lower and site C missing half-way.
SiteSeries Scene(size_t points, float base, float swing) {
  SiteSeries s;
  for (int site = 0; site < kSiteCount; ++site) {
    Series& v = s[static_cast<size_t>(site)];
    for (size_t k = 0; k < points; ++k) {
      const float half = static_cast<float>(points) / 2;
      const float tent =
          1.0f - (static_cast<float>(k) > half ? static_cast<float>(k) - half : half - static_cast<float>(k)) / half;
      const float value = base - 2.0f * static_cast<float>(site) + swing * tent;
      v.push_back(site == 2 && k > points / 2 ? kMissingValue : static_cast<float>(static_cast<int>(value * 10)) / 10);
    }
  }
  return s;
}

class ComparisonGraphsTest : public ::testing::Test {
 protected:
  ComparisonGraphsTest() {
    engine_.SetSettings(
        {[this](int16_t k) -> int16_t { return k >= 0 && k < 11 ? units_[k] : 0; }, [] { return false; }, {}});
  }
  // The box sizes of the main window: day and month graphs 9000 x 6135,
  // year line graphs 6495 x 3015, the year rain graph 13335 x 2895.
  RecordingSurface& Draw(int id, const SiteSeries& sites) {
    const bool wide = id == kYearRainGraph;
    const bool year = id >= kYearMaxTempGraph;
    surface_ = std::make_unique<RecordingSurface>(wide ? 13335 : year ? 6495 : 9000, wide ? 2895 : year ? 3015 : 6135);
    DrawComparisonGraph(engine_, *surface_, ComparisonGraph(id), sites);
    return *surface_;
  }
  std::vector<DrawOp> Ops(DrawOpKind kind, platform::Color colour) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : surface_->Ops()) {
      if (op.kind == kind && op.color == colour) out.push_back(op);
    }
    return out;
  }
  bool HasText(const std::string& text) const {
    for (const DrawOp& op : surface_->Ops()) {
      if (op.kind == DrawOpKind::Text && op.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  void ExpectGolden(const std::string& name) { EXPECT_TRUE(test::MatchesGolden(surface_->Dump(), "compare/" + name)); }

  std::array<int16_t, 11> units_{};
  ChartEngine engine_;
  std::unique_ptr<RecordingSurface> surface_;
  test::MessageRecorder messages_;
};

TEST_F(ComparisonGraphsTest, DayTemperatureGraphMatchesItsDisplayList) {
  Draw(kDayTempGraph, Scene(24, 14.0f, 10.0f));
  ExpectGolden("day_temp_graph.txt");
}

TEST_F(ComparisonGraphsTest, YearRainGraphMatchesItsDisplayList) {
  Draw(kYearRainGraph, Scene(36, 30.0f, 60.0f));
  ExpectGolden("year_rain_graph.txt");
}

TEST_F(ComparisonGraphsTest, EachGraphHasItsTitleLegendLabelsAndGrid) {
  struct Case {
    int id;
    const char* title;
    size_t points;
    bool bars;
    std::vector<std::string> labels;
    size_t gridLines;
  };
  const std::vector<std::string> hours = {"1時",  "3時",  "5時",  "7時",  "9時",  "11時",
                                          "13時", "15時", "17時", "19時", "21時", "23時"};
  const std::vector<std::string> days = {"1日",  "4日",  "7日",  "10日", "13日", "16日",
                                         "19日", "22日", "25日", "28日", "31日"};
  const std::vector<std::string> oddMonths = {"1月", "3月", "5月", "7月", "9月", "11月"};
  const std::vector<std::string> months = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                           "7月", "8月", "9月", "10月", "11月", "12月"};
  const Case cases[] = {
      // A grid line under each label; the bar graphs of the day and the
      // year close the last cell with one more.
      {kDayTempGraph, "気温比較グラフ", 24, false, hours, 12},
      {kDayRainGraph, "降水量比較グラフ", 24, true, hours, 13},
      {kMonthTempGraph, "気温比較グラフ", 31, false, days, 11},
      {kMonthRainGraph, "降水量比較グラフ", 31, true, days, 11},
      {kYearMaxTempGraph, "最高気温", 36, false, oddMonths, 6},
      {kYearMinTempGraph, "最低気温", 36, false, oddMonths, 6},
      {kYearRainGraph, "降水量比較グラフ", 36, true, months, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Draw(c.id, Scene(c.points, 12.0f, 8.0f));
    for (const std::string& label : c.labels) EXPECT_TRUE(HasText(label)) << label;
    EXPECT_TRUE(HasText(c.title));
    for (const char* site : {"A地点", "B地点", "C地点"}) EXPECT_TRUE(HasText(site)) << site;
    const size_t gridLines = Ops(DrawOpKind::Line, platform::Rgb(210, 210, 210)).size();
    EXPECT_EQ(gridLines, c.gridLines);
    EXPECT_EQ(engine_.BarCountB(), c.bars ? 3 : 0);
    EXPECT_EQ(engine_.LineCountB(), c.bars ? 0 : 3);
    // Site C has values only up to the middle point: a bar for each (and
    // its legend box), or a line segment between each two.
    const platform::Color blue = platform::Rgb(0, 0, 255);
    if (c.bars) {
      EXPECT_EQ(Ops(DrawOpKind::FilledBox, blue).size(), c.points / 2 + 2);
    } else {
      EXPECT_EQ(Ops(DrawOpKind::Line, blue).size(), c.points / 2);
    }
  }
}

// The day and month series hold the values as the tables show them; the
// year series hold metric values that the engine converts.
TEST_F(ComparisonGraphsTest, OnlyTheYearGraphsConvertTheirValues) {
  units_[0] = 1;
  const SiteSeries shown = {Series(24, 68.0f), Series(24, 50.0f), Series(24, kMissingValue)};
  Draw(kDayTempGraph, shown);
  EXPECT_FLOAT_EQ(engine_.LineSeriesTableB()[0].values[0], 68.0f);
  const SiteSeries metric = {Series(36, 20.0f), Series(36, 10.0f), Series(1, kMissingValue)};
  Draw(kYearMaxTempGraph, metric);
  EXPECT_FLOAT_EQ(engine_.LineSeriesTableB()[0].values[0], 68.0f);
  EXPECT_FLOAT_EQ(engine_.LineSeriesTableB()[1].values[0], 50.0f);
  EXPECT_TRUE(HasText("ﾟF"));
}

TEST_F(ComparisonGraphsTest, ThreeSitesWithoutDataStillGiveAFramedGraph) {
  const SiteSeries none = {Series(1, kMissingValue), Series(1, kMissingValue), Series(1, kMissingValue)};
  for (int id = 0; id < kComparisonGraphCount; ++id) {
    Draw(id, none);
    EXPECT_TRUE(HasText("C地点"));
    EXPECT_TRUE(Ops(DrawOpKind::Line, platform::Rgb(255, 0, 0)).empty());
    EXPECT_EQ(Ops(DrawOpKind::FilledBox, platform::Rgb(255, 0, 0)).size(), 1u);  // legend
    EXPECT_FALSE(Ops(DrawOpKind::Box, platform::Rgb(0, 0, 0)).empty()) << id;    // the plot frame
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

}  // namespace
}  // namespace orvane
