#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ProgramState.h"
#include "TestSupport.h"
#include "ViewTargetFake.h"
#include "app/Settings.h"
#include "forecast/ForecastViewState.h"
#include "mainwin/MainViewBuilders.h"
#include "mainwin/ReportViews.h"
#include "store/Elements.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using test::LocalDate;

// Drawings that write their box number on their box.
DrawingTable NamingDrawings(std::vector<int>& drawn, int& failingBox) {
  DrawingTable t;
  t.reportBox = [&drawn, &failingBox](Report, int box, platform::DrawSurface& surface, double) {
    surface.Print(std::to_string(box));
    if (box == failingBox) throw std::runtime_error("no scale");
    drawn.push_back(box);
  };
  return t;
}

class ReportViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Setting.DataFolder = dir_.path();
    for (const char* name : {"D060720_0102.csv", "M0607_0102.csv", "Y2006_0102.csv"}) {
      test::WriteFileBytes(dir_.file(name),
                           test::ReadFileBytes(std::string(ORVANE_TEST_DATA_DIR) + "/viewdata/" + name));
    }
    Setting.Groups[1].Enable = -1;
    Setting.Groups[1].Pluvets[2].Enable = -1;
    SetSensors(-1, 0);
  }
  static void SetSensors(int16_t wind, int16_t ground) {
    Setting.Groups[1].Pluvets[2].WindSensor = wind;
    Setting.Groups[1].Pluvets[2].GroundTempSensor = ground;
  }
  void Build(Report r, int g = 1, int s = 2) {
    BuildReportView(ReportViewOf(r), LocalDate(2006, 7, 20), g, s, units_, target_, drawings_, log_);
  }

  test::ScopedProgramState state_;
  test::TempDir dir_;
  test::MessageRecorder messages_;
  DisplayUnits units_{};
  std::vector<int> drawn_;
  int failingBox_ = -1;
  std::vector<std::string> failures_;
  DrawingTable drawings_ = NamingDrawings(drawn_, failingBox_);
  BuildFailureLog log_ = [this](const std::string& t) { failures_.push_back(t); };
  test::FakeViewTarget target_;
};

TEST_F(ReportViewsTest, DetailedReportDrawsInItsOrderAndEnablesWhatTheStationHas) {
  Build(Report::Detail);
  // temperature, humidity, dew point, pressure, rain, solar; wind speed,
  // direction, rose, gust, its direction, its rose; no ground sensor
  EXPECT_EQ(drawn_, (std::vector<int>{0, 1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_GT(target_.reportTables[Report::Detail].rows, 100);
  EXPECT_TRUE((target_.tabEnabled[{TabControlId::SSTab1, 3}]));
  EXPECT_TRUE((target_.tabEnabled[{TabControlId::SSTab1, 4}]));
  EXPECT_FALSE((target_.tabEnabled[{TabControlId::SSTab1, 5}]));
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab1, 0}]), "詳細日報");
  EXPECT_EQ(target_.Box(ViewKind::Detail, 8).Ops().back().text, "8");
  EXPECT_TRUE(failures_.empty());
}

// The boxes drawn for each set of sensors of the station.
TEST_F(ReportViewsTest, DetailedReportDrawsWhatTheStationHas) {
  const struct {
    int16_t wind;
    int16_t ground;
    std::vector<int> boxes;
  } cases[] = {
      {0, 0, {0, 1, 2, 3, 4, 5}},
      {-1, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {0, -1, {0, 1, 2, 3, 4, 5, 12}},
  };
  for (const auto& c : cases) {
    drawn_.clear();
    SetSensors(c.wind, c.ground);
    Build(Report::Detail);
    std::vector<int> drawn = drawn_;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, c.boxes) << "wind " << c.wind << ", ground " << c.ground;
  }
}

TEST_F(ReportViewsTest, MonthlyAndYearlyRosesComeBeforeTheirDirectionGraphs) {
  for (Report r : {Report::Month, Report::Year}) {
    drawn_.clear();
    SetSensors(-1, -1);
    Build(r);
    EXPECT_EQ(drawn_, (std::vector<int>{0, 3, 1, 2, 4, 12, 13, 5, 7, 6, 9, 8, 11, 14, 15, 10}));
    const TabControlId tabs = r == Report::Month ? TabControlId::SSTab3 : TabControlId::SSTab4;
    EXPECT_TRUE((target_.tabEnabled[{tabs, 4}]));
    EXPECT_TRUE((target_.tabEnabled[{tabs, 5}]));
    EXPECT_TRUE((target_.tabEnabled[{tabs, 6}]));
  }
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab3, 0}]), "月報一覧");
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab4, 0}]), "年報一覧");
}

// A station without the sensors, or no station at all: the wind and ground
// boxes show nothing of the station drawn before.
TEST_F(ReportViewsTest, PartsNotDrawnAreCleared) {
  SetSensors(-1, -1);
  Build(Report::Day);
  ASSERT_FALSE(target_.Blank(ViewKind::Day, 8));
  ASSERT_FALSE(target_.Blank(ViewKind::Day, 12));
  SetSensors(1, 0);  // only -1 counts as fitted
  Build(Report::Day);
  for (int box : {6, 7, 8, 9, 10, 11, 12}) EXPECT_TRUE(target_.Blank(ViewKind::Day, box)) << box;
  EXPECT_FALSE((target_.tabEnabled[{TabControlId::SSTab2, 3}]));
  EXPECT_FALSE((target_.tabEnabled[{TabControlId::SSTab2, 5}]));
  SetSensors(-1, -1);
  drawn_.clear();
  Build(Report::Day, 0, 0);
  EXPECT_EQ(drawn_.size(), 6u);  // the element graphs, of missing values
  EXPECT_TRUE(target_.Blank(ViewKind::Day, 8));
}

// When the table's load leaves LoadStatus above 0 nothing of the period can
// be drawn: the boxes are cleared and the tabs keep their states.
TEST_F(ReportViewsTest, StatusGateClearsTheGraphsAndKeepsTheTabs) {
  SetSensors(-1, -1);
  Build(Report::Year);
  ReportViewDef broken = ReportViewOf(Report::Year);
  broken.table = [](double, int, int, const DisplayUnits&) {
    LoadStatus = kLoadBrokenFile;
    return EmptyReportTable(3, 3);
  };
  drawn_.clear();
  target_.tabEnabled.clear();
  BuildReportView(broken, LocalDate(2006, 7, 20), 1, 2, units_, target_, drawings_, log_);
  EXPECT_TRUE(drawn_.empty());
  for (int box = 0; box < 16; ++box) EXPECT_TRUE(target_.Blank(ViewKind::Year, box)) << box;
  EXPECT_TRUE(target_.tabEnabled.empty());
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab4, 0}]), "年報一覧");
  EXPECT_EQ(target_.reportTables[Report::Year].rows, 3);
}

// The boxes a build leaves out are untouched and handed back in drawing
// order; drawn later they make the same drawings in the same order (a
// direction graph before the rose that counts its calm fill).
TEST_F(ReportViewsTest, GraphsLeftForLaterAreDrawnInTheBuildsOrder) {
  SetSensors(-1, 0);
  Build(Report::Detail);
  const std::vector<int> whole = drawn_;
  drawn_.clear();
  target_.boxes.clear();
  const std::vector<int> later = BuildReportView(ReportViewOf(Report::Detail), LocalDate(2006, 7, 20), 1, 2, units_,
                                                 target_, drawings_, log_, [](int box) { return box <= 2; });
  EXPECT_EQ(drawn_, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(later, (std::vector<int>{4, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
  for (int box : later) EXPECT_TRUE(target_.Box(ViewKind::Detail, box).Ops().empty()) << box;
  EXPECT_TRUE((target_.tabEnabled[{TabControlId::SSTab1, 3}]));
  DrawReportBoxes(ReportViewOf(Report::Detail), later, false, LocalDate(2006, 7, 20), 1, 2, target_, drawings_, log_);
  EXPECT_EQ(drawn_, whole);
  EXPECT_TRUE(target_.Blank(ViewKind::Detail, 12));  // no ground sensor
}

// The longer period (the daily report's three days) is loaded for the
// graphs: at the build when it draws one, else before the graphs left for
// later are drawn.
int longerLoads = 0;
void CountLongerLoad(double, int, int) { ++longerLoads; }

TEST_F(ReportViewsTest, TheLongerPeriodIsLoadedWhenAGraphIsDrawn) {
  ReportViewDef day = ReportViewOf(Report::Day);
  day.longerPeriod = CountLongerLoad;
  const double date = LocalDate(2006, 7, 20);
  longerLoads = 0;
  std::vector<int> later =
      BuildReportView(day, date, 1, 2, units_, target_, drawings_, log_, [](int) { return false; });
  EXPECT_EQ(longerLoads, 0);
  EXPECT_TRUE(drawn_.empty());
  DrawReportBoxes(day, later, true, date, 1, 2, target_, drawings_, log_);
  EXPECT_EQ(longerLoads, 1);
  EXPECT_EQ(drawn_.size(), 12u);
  later = BuildReportView(day, date, 1, 2, units_, target_, drawings_, log_, [](int box) { return box == 0; });
  EXPECT_EQ(longerLoads, 2);
}

// The program's builders draw at once only the boxes of the tab shown and
// each other tab's when asked for it, once; a build of the comparison
// (which loads other arrays) drops what was left.
TEST_F(ReportViewsTest, BuildersLeaveTheHiddenTabsGraphsForLater) {
  MainViewBuilders builders(
      target_, [] { return std::vector<SiteChoice>{}; }, [] { return LocalDate(2006, 7, 20); }, drawings_);
  target_.inSight = [](ViewKind, int box) { return box == 6 || box == 7 || box == 8; };  // the mean wind tab
  builders.BuildReport(Report::Day, LocalDate(2006, 7, 20), 1, 2);
  EXPECT_EQ(drawn_, (std::vector<int>{6, 7, 8}));
  builders.DrawDeferredGraphs(Report::Month, 1);
  builders.DrawDeferredGraphs(Report::Day, 1);
  EXPECT_EQ(drawn_, (std::vector<int>{6, 7, 8, 0, 1, 2}));
  builders.DrawDeferredGraphs(Report::Day, 4);
  builders.DrawDeferredGraphs(Report::Day, 4);
  EXPECT_EQ(drawn_, (std::vector<int>{6, 7, 8, 0, 1, 2, 9, 10, 11}));
  drawn_.clear();
  target_.inSight = [](ViewKind, int) { return false; };
  builders.BuildReport(Report::Day, LocalDate(2006, 7, 20), 1, 2);
  builders.BuildThreeSites();
  builders.DrawDeferredGraphs(Report::Day, 2);
  EXPECT_TRUE(drawn_.empty());
}

TEST_F(ReportViewsTest, AFailingDrawingIsLoggedAndTheRestStillDrawn) {
  failingBox_ = 1;
  Build(Report::Detail);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("graph box 1"), std::string::npos);
  EXPECT_NE(failures_[0].find("no scale"), std::string::npos);
  EXPECT_TRUE(target_.Blank(ViewKind::Detail, 1));
  EXPECT_EQ(drawn_.back(), 11);
}

// With the program's own drawings: every box the station has is drawn.
TEST_F(ReportViewsTest, ProgramDrawingsFillTheBoxes) {
  SetSensors(-1, -1);
  BuildReportView(ReportViewOf(Report::Detail), LocalDate(2006, 7, 20), 1, 2, units_, target_, ProgramDrawings(), log_);
  for (int box = 0; box <= 12; ++box) EXPECT_FALSE(target_.Blank(ViewKind::Detail, box)) << box;
  EXPECT_TRUE(failures_.empty());
}

TEST_F(ReportViewsTest, DayForecastWindTabFollowsTheSensor) {
  std::vector<std::string> ran;
  DrawingTable t;
  for (const char* name : {"ShowTemp24HourEst", "ShowSolar24HourEst", "ShowHumidity24HourEst", "ShowWind24HourEst"}) {
    t.forecasts[name] = [&ran, name](platform::DrawSurface&, double, int, int) {
      ran.push_back(name);
      return std::vector<std::string>{"25.0℃", "7/21 5:30", "18.0℃", "7/21 4:00"};
    };
  }
  MainViewBuilders builders(
      target_, [] { return std::vector<SiteChoice>{}; }, [] { return 0.0; }, t);
  builders.BuildDayForecast(LocalDate(2006, 7, 20, 14), 1, 2);
  EXPECT_EQ(ran.size(), 4u);
  EXPECT_TRUE((target_.tabEnabled[{TabControlId::SSTab7, 3}]));
  EXPECT_EQ(target_.results[3][1], "7/21 5:30");
  // The wind view kept for the printed page, as a station with wind
  // sensors left it.
  BuildCurrentDayForecast(DayElement::Wind, LocalDate(2006, 7, 20, 14), 1, 2);
  ASSERT_TRUE(CurrentDayForecast().of(DayElement::Wind).built);
  SetSensors(0, 0);
  builders.BuildDayForecast(LocalDate(2006, 7, 20, 14), 1, 2);
  EXPECT_EQ(ran.size(), 7u);
  EXPECT_FALSE((target_.tabEnabled[{TabControlId::SSTab7, 3}]));
  EXPECT_TRUE(target_.Blank(ViewKind::DayForecast, 3));
  EXPECT_EQ(target_.results[3], std::vector<std::string>(4));
  // Nothing of the earlier station's wind forecast is kept.
  EXPECT_FALSE(CurrentDayForecast().of(DayElement::Wind).built);
}

// The builders under the names the view switching knows them by: each
// builds its own report, the forecast's the four 24-hour views.
TEST_F(ReportViewsTest, EachNamedBuilderBuildsItsOwnView) {
  std::vector<std::string> ran;
  DrawingTable t = drawings_;
  for (const char* name : {"ShowTemp24HourEst", "ShowSolar24HourEst", "ShowHumidity24HourEst", "ShowWind24HourEst"}) {
    t.forecasts[name] = [&ran, name](platform::DrawSurface&, double, int, int) {
      ran.push_back(name);
      return std::vector<std::string>(4);
    };
  }
  MainViewBuilders builders(
      target_, [] { return std::vector<SiteChoice>{}; }, [] { return 0.0; }, t);
  builders.SetFailureLog(log_);
  const struct {
    void (ViewBuilders::*show)(double, int, int);
    Report report;
  } cases[] = {{&ViewBuilders::ShowDetailDayView, Report::Detail},
               {&ViewBuilders::ShowDayListView, Report::Day},
               {&ViewBuilders::ShowMonthListView, Report::Month},
               {&ViewBuilders::ShowYearListView, Report::Year}};
  for (const auto& c : cases) {
    target_.reportTables.clear();
    (builders.*c.show)(LocalDate(2006, 7, 20), 1, 2);
    ASSERT_EQ(target_.reportTables.size(), 1u);
    EXPECT_EQ(target_.reportTables.begin()->first, c.report);
    EXPECT_GT(target_.reportTables.begin()->second.rows, 2);
  }
  EXPECT_TRUE(ran.empty());
  builders.Show24HourEstView(LocalDate(2006, 7, 20, 14), 1, 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"ShowTemp24HourEst", "ShowSolar24HourEst", "ShowHumidity24HourEst",
                                           "ShowWind24HourEst"}));
  EXPECT_TRUE(failures_.empty());
}

// The comparison is built in the display units the user has chosen.
TEST_F(ReportViewsTest, ThreeSitesCaptionTheirPeriodTabsWithTheDate) {
  std::vector<SiteChoice> seen;
  DisplayUnits seenUnits{};
  DrawingTable t;
  t.threeSites = [&](ViewTarget& target, const std::vector<SiteChoice>& sites, double, const DisplayUnits& units) {
    seen = sites;
    seenUnits = units;
    target.ShowThreeSiteTable(0, EmptyReportTable(2, 2));
  };
  const DisplayUnits chosen = GraphUnit;
  GraphUnit[kKindRainfall] = 1;
  MainViewBuilders builders(
      target_,
      [] {
        return std::vector<SiteChoice>{{1, 2}, {0, 0}, {3, 4}};
      },
      [] { return LocalDate(2006, 7, 20); }, t);
  builders.BuildThreeSites();
  EXPECT_EQ(seenUnits[kKindRainfall], 1);
  GraphUnit = chosen;
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].pluvetNo, 4);
  EXPECT_EQ(target_.threeSiteTables[0].rows, 2);
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab5, 0}]), "2006年7月20日 日報");
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab5, 1}]), "2006年7月 月報");
  EXPECT_EQ((target_.tabCaptions[{TabControlId::SSTab5, 2}]), "2006年 年報");
  for (int box = 0; box < 7; ++box) EXPECT_TRUE(target_.Blank(ViewKind::ThreeSites, box));
}

// With the program's drawings the comparison fills its five grids and
// draws its seven graphs, an unchosen site included.
TEST_F(ReportViewsTest, ProgramComparisonFillsGridsAndBoxes) {
  MainViewBuilders builders(
      target_,
      [] {
        return std::vector<SiteChoice>{{1, 2}, {0, 0}, {1, 2}};
      },
      [] { return LocalDate(2006, 7, 20); });
  builders.SetFailureLog(log_);
  builders.BuildThreeSites();
  EXPECT_EQ(target_.threeSiteTables.size(), 5u);
  for (int box = 0; box < 7; ++box) EXPECT_FALSE(target_.Blank(ViewKind::ThreeSites, box)) << box;
  EXPECT_TRUE(failures_.empty());
}

}  // namespace
}  // namespace orvane
