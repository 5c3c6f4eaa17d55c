// The graphs of the four reports drawn from their definitions: series
// names, calm fill, x axes by family, missing data, and the drawing order.
#include <algorithm>

#include "ChartFixture.h"
#include "DailyScene.h"
#include "charts/ChartMath.h"
#include "charts/DrawGraph.h"
#include "charts/ReportGraphs.h"
#include "charts/ReportRoses.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

using A = GraphArray;
using platform::DrawOpKind;
constexpr float M = kMissingValue;

class ReportGraphs : public ChartFixture {
 protected:
  // Draws the graph on `box` of the family on a 9900 x 3300 box.
  void Draw(Report family, int box, const GraphData& data) {
    surface = std::make_unique<platform::RecordingSurface>(9900, 3300);
    const GraphDef* def = FindGraphDef(family, box);
    ASSERT_NE(def, nullptr);
    DrawGraph(*surface, *def, data, ScreenPlacement(family), engine);
  }
  // Line ops drawn in `color`.
  std::vector<platform::DrawOp> LinesIn(platform::Color color) const {
    std::vector<platform::DrawOp> out;
    for (const auto& op : Ops(DrawOpKind::Line)) {
      if (op.color == color) out.push_back(op);
    }
    return out;
  }
  bool HasText(const std::string& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  // An x-axis label as the engine prints it: padded to 7 CP932 bytes.
  bool HasLabel(const std::string& text) const {
    int bytes = 0;
    for (unsigned char ch : text) {
      if (ch < 0x80)
        bytes += 1;
      else if (ch >= 0xC0)
        bytes += 2;  // the labels' kanji are two bytes in CP932
    }
    return HasText(std::string(static_cast<size_t>(std::max(0, 7 - bytes)), ' ') + text);
  }
};

// Per these cases, dtypes holding a 6 or a 2 give the 60分 name, a 3 without them gives 30分, and
// all-1, all-missing or empty dtypes give 10分.
TEST(ReportGraphNames, DetailedDailyBarsAreNamedByTheLongestInterval) {
  struct Case {
    Series dtypes;
    const char* name;
  };
  const Case cases[] = {
      {Series(144, 1.0f), "降水量(10分)"}, {{1, 1, 3, 1}, "降水量(30分)"},
      {{1, 3, 6, 1}, "降水量(60分)"},      {{6, 3}, "降水量(60分)"},
      {Series(144, M), "降水量(10分)"},  // a missing day file
      {{1, 2, 1}, "降水量(60分)"},         {{}, "降水量(10分)"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntervalSeriesName("降水量", &c.dtypes), c.name);
  // A null dtype pointer is accepted and gives the 10分 name.
  EXPECT_EQ(IntervalSeriesName("日射量", nullptr), "日射量(10分)");
}

TEST_F(ReportGraphs, DetailedDailyBarAndLineSeriesCarryTheDayTypes) {
  scene::Arrays day = scene::DetailDay();  // 30-minute records in the evening
  // Data() stores pointers to day's arrays, so the later edits to day.dtypes are seen by the
  // following Draw calls without rebuilding data.
  const GraphData data = day.Data({2006, 7, 20});
  Draw(Report::Detail, 5, data);
  ASSERT_EQ(engine.BarCountA(), 1);
  EXPECT_EQ(engine.BarSeriesTableA()[0].name, "日射量(30分)");
  EXPECT_TRUE(HasText("日射量(30分)"));

  // A single 6 at slot 40 is enough to move box 3's rain series from the 30-minute name to 60分.
  day.dtypes[40] = 6;
  Draw(Report::Detail, 3, data);
  EXPECT_EQ(engine.BarSeriesTableA()[0].name, "降水量(60分)");

  // The temperature line bridges each 30-minute record to the one three
  // slots before it: records at 112, 115 ... with the slots between missing.
  day.dtypes = scene::DayDTypes();
  Draw(Report::Detail, 0, data);
  ASSERT_EQ(engine.LineCountA(), 1);
  EXPECT_EQ(engine.LineSeriesTableA()[0].lastIndex, 143);
  EXPECT_EQ(engine.LineSeriesTableA()[0].dtypes, day.dtypes);
  // 144 slots give 143 intervals across the plot width, so a bridge from one 30-minute record to
  // the next spans three steps; 0.01 absorbs rounding.
  const double step = engine.GetPlotWidth() / 143.0;
  int bridges = 0;
  for (const auto& op : LinesIn(platform::Rgb(255, 0, 0))) {
    if (std::abs((op.x2 - op.x1) - 3 * step) < 0.01) ++bridges;
  }
  EXPECT_GE(bridges, 5);
}

TEST_F(ReportGraphs, DirectionGraphsOfTheHourReportsWriteTheCalmFillBack) {
  for (Report family : {Report::Detail, Report::Day}) {
    // Detail reports hold 144 ten-minute slots and Day reports 72.
    const int count = family == Report::Detail ? 144 : 72;
    scene::Arrays a;
    a.Missing(count);
    a.dtypes.assign(static_cast<size_t>(count), 1.0f);
    a[A::Wind][0] = 3.0f;
    a[A::WDir][0] = 90;
    // The pairs are chosen around the calm threshold: 0.2 m/s counts as calm in the graphs and
    // 0.21 m/s as wind.
    a[A::Wind][1] = 0.2f;  // calm in the graphs
    a[A::WDir][1] = 200;
    a[A::Wind][2] = 0.21f;  // wind
    a[A::WDir][2] = 250;
    a[A::MaxWind][0] = 0.0f;
    a[A::MaxWindDir][0] = 10;
    a[A::MaxWind][1] = 0.1f;
    a[A::MaxWindDir][1] = 300;
    const GraphData data = a.Data({2006, 7, 20});

    // The fill writes into a's arrays through the pointers in data, which is why a[A::WDir] is
    // checked after drawing.
    Draw(family, 7, data);
    EXPECT_EQ(a[A::WDir][1], 90);  // filled in the shared array
    EXPECT_EQ(a[A::WDir][2], 250);
    EXPECT_EQ(a[A::Wind][1], 0.2f);  // speeds stay
    // The Detail graph's direction line lives in the set A table and the Day graph's in set B.
    const auto& plotted =
        family == Report::Detail ? engine.LineSeriesTableA()[0].values : engine.LineSeriesTableB()[0].values;
    // The plotted values are 360 minus the stored degrees here: 90 gives 270 for record 0 and for
    // the calm record 1 that took its direction, and 250 gives 110.
    EXPECT_EQ(plotted[0], 270);
    EXPECT_EQ(plotted[1], 270);
    EXPECT_EQ(plotted[2], 110);
    EXPECT_EQ(plotted[3], M);

    // Record 0 of the maximum wind is calm but has no record before it, so it keeps 10; record 1
    // is calm and takes that 10.
    Draw(family, 10, data);
    EXPECT_EQ(a[A::MaxWindDir][1], 10);  // first record calm: kept; second takes it
    EXPECT_EQ(a[A::MaxWindDir][0], 10);
  }
}

TEST_F(ReportGraphs, DirectionGraphsOfThePeriodReportsFillACopyOnly) {
  for (Report family : {Report::Month, Report::Year}) {
    // Month reports hold 59 entries and Year reports 36.
    const int count = family == Report::Month ? 59 : 36;
    scene::Arrays a;
    a.Missing(count);
    a[A::Wind][0] = 3.0f;
    a[A::Wind][1] = 2.0f;
    a[A::Wind][2] = 0.1f;
    a[A::Wind][3] = 0.0f;
    a.Names(A::ModeWindDirName)[0] = "E";
    a.Names(A::ModeWindDirName)[1] = "S";
    a.Names(A::ModeWindDirName)[2] = "N";
    // Index 3 has the missing name text with zero wind and is still plotted as 180, the same as
    // the calm index 2 before it.
    a.Names(A::ModeWindDirName)[3] = "-999";
    // A copy taken before drawing, to prove the name array itself is left unchanged.
    const TextSeries names = a.Names(A::ModeWindDirName);
    Draw(family, 14, a.Data({2007, 3, 1}));
    ASSERT_EQ(engine.LineCountB(), 1);
    const Series& plotted = engine.LineSeriesTableB()[0].values;
    // E plots as 270 and S as 180; the calm and missing-name entries repeat 180, and index 4 stays
    // missing.
    EXPECT_EQ(Series(plotted.begin(), plotted.begin() + 5), (Series{270, 180, 180, 180, M}));
    EXPECT_EQ(a.Names(A::ModeWindDirName), names);
    EXPECT_EQ(a[A::Wind][2], 0.1f);
  }
}

// The three non-empty labels are the two days before the shown date and the date itself, so they
// cross month and year ends: 2008-03-02 gives 29日 because 2008 is a leap year, and 2007-03-01
// gives 27日 and 28日.
TEST(ReportGraphLabels, DayLabelsFollowMonthAndYearEnds) {
  struct Case {
    CivilDate shown;
    const char* first;
    const char* second;
    const char* third;
  };
  const Case cases[] = {
      {{2007, 1, 1}, "30日", "31日", "1日"}, {{2008, 3, 2}, "29日", "1日", "2日"},
      {{2008, 3, 1}, "28日", "29日", "1日"}, {{2007, 3, 1}, "27日", "28日", "1日"},
      {{2006, 1, 2}, "31日", "1日", "2日"},  {{2006, 7, 20}, "18日", "19日", "20日"},
  };
  for (const Case& c : cases) {
    const auto labels = DayAxisLabels(c.shown, false);
    ASSERT_EQ(labels.size(), 12u);
    EXPECT_EQ(labels[2], c.first);
    EXPECT_EQ(labels[6], c.second);
    EXPECT_EQ(labels[10], c.third);
    for (size_t k : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 11u}) EXPECT_EQ(labels[k], "") << k;
  }
  // The true flag adds one label, giving 13.
  EXPECT_EQ(DayAxisLabels({2006, 7, 20}, true).size(), 13u);
}

TEST_F(ReportGraphs, DailyGraphsLabelHoursAndTheViewDate) {
  scene::Arrays days = scene::Weather(72);
  Draw(Report::Day, 0, days.Data({2008, 3, 1}));
  EXPECT_EQ(engine.LineSeriesTableB()[0].lastIndex, 71);
  EXPECT_TRUE(HasLabel("13時"));
  EXPECT_TRUE(HasLabel("28日"));
  EXPECT_TRUE(HasLabel("29日"));
  EXPECT_TRUE(HasLabel("1日"));
  // Rain: 72 bar cells at 50 % gap.
  Draw(Report::Day, 3, days.Data({2008, 3, 1}));
  const double cell = engine.GetPlotWidth() / 72.0;
  const auto bars = Ops(DrawOpKind::FilledBox);
  ASSERT_FALSE(bars.empty());
  // 72 cells at a 50 % gap: each bar is half a cell wide, rounded to whole twips, within half a
  // twip.
  EXPECT_NEAR(std::abs(bars.back().x2 - bars.back().x1), std::round(cell * 0.5), 0.5);
}

TEST_F(ReportGraphs, MonthlyGraphsSpanThePreviousAndTheShownMonth) {
  struct Case {
    CivilDate date;
    int days;
    const char* previous;
    const char* shown;
  };
  // days is the length of the previous month plus the shown month: 31 + 31 = 62 for January 2007,
  // 29 + 31 = 60 for March 2008, 28 + 31 = 59 for March 2007, and 31 + 28 = 59 for February 2007.
  const Case cases[] = {
      {{2007, 1, 15}, 62, "12月", "1月"},
      {{2008, 3, 1}, 60, "2月", "3月"},
      {{2007, 3, 31}, 59, "2月", "3月"},
      {{2007, 2, 10}, 59, "1月", "2月"},
  };
  for (const Case& c : cases) {
    scene::Arrays a = scene::Weather(c.days);
    Draw(Report::Month, 1, a.Data(c.date));  // humidity: a line
    EXPECT_EQ(engine.LineSeriesTableB()[0].lastIndex, c.days - 1) << c.days;
    EXPECT_TRUE(HasLabel(c.previous)) << c.previous;
    EXPECT_TRUE(HasLabel(c.shown)) << c.shown;
    Draw(Report::Month, 7, a.Data(c.date));  // sunshine bars and possible sunshine
    // The possible-sunshine line drawn over bars has one more point than the bar cells, so its
    // lastIndex is days rather than days - 1.
    EXPECT_EQ(engine.LineSeriesTableB()[0].lastIndex, c.days);
    const double cell = static_cast<double>(engine.GetPlotWidth()) / c.days;
    // Over bars the line moves to cell centres: half a cell, rounded half to even.
    EXPECT_EQ(engine.XOffset(), RoundHalfEven(cell / 2));
  }
}

TEST_F(ReportGraphs, YearlyGraphsPutEachPeriodInTheMiddleOfItsCell) {
  scene::Arrays a = scene::Weather(18);  // the year's data end in June
  // 1100 twips of margins around a 7200-wide plot: 36 cells of 200, three to a month.
  surface = std::make_unique<platform::RecordingSurface>(7200 + 1100, 3300);
  DrawGraph(*surface, *FindGraphDef(Report::Year, 1), a.Data({2006, 7, 1}), ScreenPlacement(Report::Year), engine);
  ASSERT_EQ(engine.GetPlotWidth(), 7200);
  EXPECT_EQ(engine.XOffset(), 100);
  EXPECT_EQ(engine.LineSeriesTableB()[0].lastIndex, 36);
  const auto line = LinesIn(platform::Rgb(0, 0, 255));
  ASSERT_FALSE(line.empty());
  // The left plot edge is at 600, so the first two points sit at the centres of cells 0 and 1 (100
  // and 300).
  EXPECT_DOUBLE_EQ(line.front().x1, 600 + 100);
  EXPECT_DOUBLE_EQ(line.front().x2, 600 + 300);
  for (const auto& op : line) EXPECT_LT(op.x2, 600 + 3600);  // first half of the year only
  std::vector<double> grid;
  for (const auto& op : LinesIn(platform::Rgb(210, 210, 210))) grid.push_back(op.x1 - 600);
  // Grey grid lines every 600 twips, one per month boundary, twelve in all.
  EXPECT_EQ(grid, (std::vector<double>{0, 600, 1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400, 6000, 6600}));
  EXPECT_TRUE(HasLabel("1月"));
  EXPECT_TRUE(HasLabel("12月"));
}

TEST_F(ReportGraphs, MissingDataStillGivesFrameTitleAndAxis) {
  scene::Arrays empty;
  // 144 missing entries are used for every family, including those that expect fewer.
  empty.Missing(144);
  GraphData none;  // no arrays at all: a report whose arrays were never loaded
  none.date = {2006, 7, 20};
  for (Report family : {Report::Detail, Report::Day, Report::Month, Report::Year}) {
    // Each definition is drawn twice: once on all-missing arrays, and once on a GraphData whose
    // array pointers were never set.
    for (const GraphData& data : {empty.Data({2006, 7, 20}), none}) {
      for (const GraphDef& def : ReportGraphDefs(family)) {
        Draw(family, def.box, data);
        EXPECT_TRUE(HasText(def.title)) << def.title;
        // With no data, filled boxes are allowed only up to one per series.
        EXPECT_TRUE(Ops(DrawOpKind::FilledBox).size() <= def.series.size()) << def.title;
        EXPECT_TRUE(Ops(DrawOpKind::Circle).empty()) << def.title;
        EXPECT_FALSE(AnyNonFinite()) << def.title;
      }
    }
  }
}

TEST(ReportDrawOrder, DirectionGraphsComeJustBeforeTheirRosesInTheHourReports) {
  // The index of the first step drawing box; equals order.size() when the box is absent.
  auto position = [](Report f, int box) {
    const auto& order = ReportDrawOrder(f);
    return std::find_if(order.begin(), order.end(), [box](const ReportDrawStep& s) { return s.box == box; }) -
           order.begin();
  };
  for (Report f : {Report::Detail, Report::Day}) {
    // In the hour reports each direction graph is drawn immediately before its rose (7 before 8,
    // 10 before 11), so the rose sees the calm fill.
    EXPECT_EQ(position(f, 7) + 1, position(f, 8));
    EXPECT_EQ(position(f, 10) + 1, position(f, 11));
  }
  for (Report f : {Report::Month, Report::Year}) {
    // In the period reports each rose comes before its direction graph (8 before 14, 11 before
    // 15).
    EXPECT_LT(position(f, 8), position(f, 14));
    EXPECT_LT(position(f, 11), position(f, 15));
  }
  // Every box of a report is drawn once and is a graph or a rose.
  for (Report f : {Report::Detail, Report::Day, Report::Month, Report::Year}) {
    const auto& order = ReportDrawOrder(f);
    // Two roses on top of the graph definitions: the count checks that no box is added or lost.
    EXPECT_EQ(order.size(), ReportGraphDefs(f).size() + 2);
    for (const ReportDrawStep& s : order) {
      EXPECT_TRUE(FindGraphDef(f, s.box) || FindRoseDef(f, s.box)) << s.box;
    }
  }
}

TEST_F(ReportGraphs, OneBoxOnTheProgramsArraysWithTheViewDate) {
  ViewWind = Series(72, 2.0f);
  ViewWDir = Series(72, 90.0f);
  platform::RecordingSurface rose(6000, 5000);
  // DrawReportBox reads the program's view arrays and takes the date as a double, which it prints
  // in 年月日 form.
  DrawReportBox(Report::Day, 8, rose, test::LocalDate(2006, 1, 5));
  std::vector<std::string> texts;
  for (const auto& op : rose.Ops()) texts.push_back(op.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "2006年01月05日"), texts.end());
  platform::RecordingSurface none(6000, 5000);
  // The Day report has no box 14, so the surface receives no ops at all.
  DrawReportBox(Report::Day, 14, none, test::LocalDate(2006, 1, 5));  // no such box
  EXPECT_TRUE(none.Ops().empty());
}

TEST_F(ReportGraphs, TheRoseCountsTheFillOfTheGraphDrawnBeforeIt) {
  // A record of exactly 0.2 m/s is calm in the graph (it takes the north of
  // the record before) and wind in the rose, which counts it as north.
  ClearObservationArrays();
  RawDType.assign(144, 1.0f);
  RawWind.assign(144, M);
  RawWDir.assign(144, M);
  RawWind[0] = 0.1f;  // calm in both: never counted
  RawWDir[0] = 0;
  RawWind[1] = 0.2f;
  RawWDir[1] = 90;
  const RoseDef& rose = *FindRoseDef(Report::Detail, 8);
  const double date = test::LocalDate(2006, 7, 20);
  // Index 4 of the counts is east: before any graph runs, record 1 at 90° is all of the wind.
  EXPECT_FLOAT_EQ(CountRose(rose, RawGraphData({2006, 7, 20}))[4], 100.0f);  // east before the fill
  // The boxes as a view build draws them, up to the rose.
  for (const ReportDrawStep& step : ReportDrawOrder(Report::Detail)) {
    platform::RecordingSurface box(6000, 5000);
    DrawReportBox(Report::Detail, step.box, box, date);
    if (step.box == 8) break;
  }
  // After the fill, record 1 carries record 0's 0°, so north (index 0) has all of it.
  EXPECT_FLOAT_EQ(CountRose(rose, RawGraphData({2006, 7, 20}))[0], 100.0f);
  // Clears the shared arrays so later tests start from an empty state.
  ClearObservationArrays();
}

}  // namespace
}  // namespace orvane
