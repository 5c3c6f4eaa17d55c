// Complete report graphs drawn on the recording surface against their
// display lists: one file per report family. Regenerate after an intended
// change with ORVANE_UPDATE_GOLDEN=1 and review the difference.
#include "ChartFixture.h"
#include "DailyScene.h"
#include "Golden.h"
#include "charts/DrawGraph.h"

namespace orvane {
namespace {

void ExpectGolden(const std::string& file, const std::string& dump) {
  EXPECT_TRUE(test::MatchesGolden(dump, "charts/" + file));
}

class GoldenGraph : public ChartFixture {
 protected:
  // The graphs on `boxes` of a report, one after the other in one list.
  std::string Draw(Report family, const std::vector<int>& boxes, const GraphData& data) {
    std::string dump;
    for (int box : boxes) {
      platform::RecordingSurface target(9900, 3300);
      const GraphDef* def = FindGraphDef(family, box);
      EXPECT_NE(def, nullptr) << box;
      if (!def) continue;
      DrawGraph(target, *def, data, ScreenPlacement(family), engine);
      dump += "# box " + std::to_string(box) + "\n" + target.Dump();
    }
    return dump;
  }
};

TEST_F(GoldenGraph, DetailedDailyTemperatureGraphMatchesItsDisplayList) {
  platform::RecordingSurface target(9900, 3300);
  scene::Arrays day = scene::DetailDay();
  DrawGraph(target, *FindGraphDef(Report::Detail, 0), day.Data({2006, 7, 20}), ScreenPlacement(Report::Detail), engine);
  ExpectGolden("detail_temp_graph.txt", target.Dump());
  EXPECT_TRUE(messages.boxes.empty());
}

// Rain bars regrouped into 30-minute totals, and the direction line.
TEST_F(GoldenGraph, DetailedDailyReport) {
  scene::Arrays day = scene::DetailDay();
  ExpectGolden("report_detail.txt", Draw(Report::Detail, {3, 7}, day.Data({2006, 7, 20})));
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(GoldenGraph, DailyReport) {
  scene::Arrays days = scene::Weather(72);
  ExpectGolden("report_day.txt", Draw(Report::Day, {0, 3}, days.Data({2008, 3, 1})));
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(GoldenGraph, MonthlyReport) {
  scene::Arrays days = scene::Weather(59);  // February and March 2007
  ExpectGolden("report_month.txt", Draw(Report::Month, {0, 7, 14}, days.Data({2007, 3, 5})));
  EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(GoldenGraph, YearlyReport) {
  scene::Arrays periods = scene::Weather(36);
  ExpectGolden("report_year.txt", Draw(Report::Year, {1, 7, 15}, periods.Data({2006, 7, 5})));
  EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace orvane
