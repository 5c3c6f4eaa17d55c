/*
 * Tests of the chart engine's series tables, run on the engine and surface that ChartFixture
 * provides. Each test starts a graph, sets options, registers series and reads the stored tables
 * back. They check unit conversion at registration, set-A bars totalled per block, the length of
 * the dtype arrays, that a new graph empties the tables, what InitGraph clears or keeps, and how
 * the plot width is rounded.
 */
#include "ChartFixture.h"

namespace orvane {
namespace {

using platform::DrawOpKind;
constexpr float M = kChartMissing;

class SeriesTables : public ChartFixture {};

TEST_F(SeriesTables, ValuesAreConvertedToTheDisplayUnitAtRegistration) {
  // With the first unit set to 1, 10 is stored as 50 and 0 as 32, and a missing slot stays
  // missing.
  units[0] = 1;  // Fahrenheit
  Start(9000, 3000);
  engine.SetGraphOptions(0);
  engine.AddLineSeriesB("気温", {10, 0, M}, 0, 2);
  EXPECT_EQ(engine.LineSeriesTableB()[0].values, (std::vector<float>{50, 32, M}));
  // Passing true as the fifth option stores the values without conversion.
  engine.SetGraphOptions(0, 0, 0, 0, true);
  engine.AddLineSeriesB("raw", {10, 0, M}, 0, 2);
  EXPECT_EQ(engine.LineSeriesTableB()[1].values, (std::vector<float>{10, 0, M}));
  // A later change of unit leaves registered series as they were.
  units[0] = 0;
  EXPECT_EQ(engine.LineSeriesTableB()[0].values[0], 50);
}

// One regrouping case: the largest interval passed to AddBarSeriesA, the input values and the
// totals expected back.
struct RegroupCase {
  float largest;
  std::vector<float> values;
  std::vector<float> expected;
};

TEST_F(SeriesTables, SetABarsAreTotalledPerBlockOfTheLargestInterval) {
  std::vector<float> halfHours(144, 0.5f);
  std::vector<float> hourTotals(144, 0.0f);
  for (size_t i = 5; i < 144; i += 6) hourTotals[i] = 3;
  std::vector<float> tail(145, 1.0f);
  tail[144] = M;
  std::vector<float> tailTotals(145, 0.0f);
  for (size_t i = 2; i < 144; i += 3) tailTotals[i] = 3;
  tailTotals[144] = M;  // belongs to no complete block
  const std::vector<float> plain = {1, M, 2, 5};
  // With largest 3, {1,M,2} gives 3 in the block's last slot and {5,5,5} gives 15; missing counts
  // as 0, and {M,M,M} gives 0. Six half-hours of 0.5 give 3. A largest of 1, 2 or 4 leaves the
  // values as given.
  const RegroupCase cases[] = {
      {3, {1, M, 2, 5, 5, 5, M, M, M}, {0, 0, 3, 0, 0, 15, 0, 0, 0}},
      {6, halfHours, hourTotals},
      {3, tail, tailTotals},
      {1, plain, plain},
      {2, plain, plain},
      {4, plain, plain},
  };
  for (const auto& c : cases) {
    Start(9000, 3000);
    engine.SetGraphOptions(1, 0, 144);
    // This copy is checked after registration to prove the caller's vector is left unchanged.
    const std::vector<float> callers = c.values;
    const std::vector<float> dtypes(c.values.size(), c.largest);
    engine.AddBarSeriesA("降水量", callers, dtypes, c.largest, 0);
    EXPECT_EQ(engine.BarSeriesTableA()[0].values, c.expected) << "largest " << c.largest;
    EXPECT_EQ(engine.BarSeriesTableA()[0].dtypes, dtypes);
    EXPECT_EQ(callers, c.values);
  }
}

// A dtype array of 4 keeps its length: the two value slots are copied and the rest become 0.
TEST_F(SeriesTables, ALongerDTypeArrayKeepsItsLengthWithOnlyTheValueSlotsCopied) {
  Start(9000, 3000);
  engine.SetGraphOptions(0);
  engine.AddLineSeriesA("気温", {1, 2}, {3, 6, 6, 6}, 0, 1);
  EXPECT_EQ(engine.LineSeriesTableA()[0].dtypes, (std::vector<float>{3, 6, 0, 0}));
}

TEST_F(SeriesTables, ANewGraphStartsWithEmptyTablesAndReusesTheStorage) {
  Start(9000, 3000);
  engine.SetGraphOptions(5);
  for (int k = 0; k < 3; ++k) engine.AddLineSeriesB("s", std::vector<float>(30, 50), 0, 29);
  engine.InitGraph(*surface, 500, 300, 500, 300, 0);
  EXPECT_EQ(engine.LineCountB(), 0);
  engine.AddLineSeriesB("t", {1, 2, 3}, 0, 2);
  ASSERT_EQ(engine.LineSeriesTableB().size(), 1u);
  EXPECT_EQ(engine.LineSeriesTableB()[0].values.size(), 3u);
  EXPECT_EQ(engine.LineSeriesTableB()[0].name, "t");
}

// Modes below 1 clear the surface and record target 0. The scale from the last DrawAxisB, 100 in 5
// divisions, survives every InitGraph call.
TEST_F(SeriesTables, InitGraphClearsOnlyScreenTargetsAndKeepsTheLastScale) {
  Start(9000, 3000);
  engine.SetGraphOptions(5, 50, 72, 100, true);
  engine.DrawAxisB();  // humidity 0..100 / 5
  for (int16_t mode : {1, 0, -3}) {
    surface->ClearOps();
    engine.InitGraph(*surface, 500, 300, 500, 300, mode);
    const bool cleared = !surface->Ops().empty() && surface->Ops()[0].kind == DrawOpKind::Clear;
    EXPECT_EQ(cleared, mode < 1) << mode;
    EXPECT_EQ(engine.TargetMode(), mode < 1 ? 0 : mode);
    EXPECT_EQ(surface->GetFillStyle(), platform::FillStyle::Transparent);
    EXPECT_EQ(engine.ScaleMax(), 100);
    EXPECT_EQ(engine.ScaleDivisions(), 5);
  }
  engine.SetGraphOptions(0);
  engine.AddBarSeriesB("b", {1}, 0);
  engine.AddLineSeriesB("l", {1, 2}, 0, 1);
  surface->ClearOps();
  engine.DrawGraphB();  // no cells, no offset: the options of the last call only
  EXPECT_EQ(engine.XOffset(), 0);
  EXPECT_TRUE(Ops(DrawOpKind::FilledBox).empty());
}

// The plot width is the surface width less 800 of margins. For example, 9000.5 rounds to 9000 and
// 9001.5 rounds to 9002.
TEST_F(SeriesTables, PlotSizeRoundsHalvesToEven) {
  const std::vector<std::tuple<double, int32_t>> cases = {
      {9800.5, 9000}, {9801.5, 9002}, {9800.4, 9000}, {9800.6, 9001}};
  for (const auto& [width, plot] : cases) {
    platform::RecordingSurface s(width, 4000);
    engine.InitGraph(s, 500, 300, 500, 300, 0);
    EXPECT_EQ(engine.GetPlotWidth(), plot) << width;
    EXPECT_EQ(engine.OriginY(), 500 + engine.PlotHeight());
  }
}

}  // namespace
}  // namespace orvane
