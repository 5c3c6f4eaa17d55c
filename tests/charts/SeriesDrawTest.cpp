/*
 * Checks the chart engine's series drawing on a recording surface. Each test sets options, adds
 * bar or line series to set A or set B, draws the axis once so the scale exists, clears the
 * recorded ops, and then draws the graph so that only the series ops remain to compare. Set B
 * lines break at missing points and circle isolated ones, while set A lines use per-slot day types
 * to bridge 30-minute records and mark them. The last test drives a never-used engine through
 * degenerate geometry.
 */
#include "ChartFixture.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::Rgb;
// Missing value: skipped by bars and breaks lines.
constexpr float M = kChartMissing;

// Option kind 5 is the fixed 0..100 ladder of the scale tests; DrawAxisB applies it.
class SeriesDraw : public ChartFixture {
 protected:
  // Sets a 0..100 scale through the humidity ladder.
  void HumidityScale() {
    engine.SetGraphOptions(5);
    engine.DrawAxisB();
  }
};

struct BarCase {
  int16_t series;
  int16_t gap;
  int16_t cells;
  int32_t plotWidth;
  std::vector<std::pair<double, double>> spans;  // x from OriginX, for series 0, 1 ... of cell 0, then cell 1
};

TEST_F(SeriesDraw, BarsShareEachCellWithGapsRoundedHalvesToEven) {
  const BarCase cases[] = {
      {1, 50, 72, 9000, {{31, 93}, {156, 218}}},  // g 31.25 -> 31, w 62.5 -> 62
      {2, 30, 62, 9300, {{15, 67}, {82, 134}, {165, 217}, {232, 284}}},
      {1, 0, 144, 9000, {{0, 62}, {62.5, 124.5}}},  // half-twip seams
  };
  for (const auto& c : cases) {
    Start(c.plotWidth, 3000);
    engine.SetGraphOptions(5, c.gap, c.cells);
    for (int k = 0; k < c.series; ++k) engine.AddBarSeriesB("b", {50, 60}, Rgb(0, 0, 255));
    engine.DrawAxisB();
    surface->ClearOps();
    engine.DrawGraphB();
    const auto boxes = Ops(DrawOpKind::FilledBox);
    // Series are drawn one after the other: series 0 cell 0, cell 1, series 1 ...
    ASSERT_EQ(boxes.size(), c.spans.size());
    for (size_t b = 0; b < boxes.size(); ++b) {
      const size_t series = b / 2, cell = b % 2;
      // spans are listed cell by cell; each case adds two values per series, hence b / 2 and b %
      // 2.
      const auto& want = c.spans[cell * static_cast<size_t>(c.series) + series];
      EXPECT_DOUBLE_EQ(boxes[b].x1 - 500, want.first) << "case gap " << c.gap << " box " << b;
      EXPECT_DOUBLE_EQ(boxes[b].x2 - 500, want.second) << "case gap " << c.gap << " box " << b;
      // Every bar stands on the base line.
      EXPECT_EQ(boxes[b].y2, engine.OriginY());
    }
  }
}

TEST_F(SeriesDraw, ValuesMapLinearlyAndAreNotClipped) {
  Start(9000, 3000);
  engine.InitGraph(*surface, 500, 300, 500, 300, 0);
  HumidityScale();
  // The 0..100 scale maps to 3500 down to 500, 30 twips per unit, so 20 gives 2900.
  EXPECT_EQ(engine.OriginY(), 3500);
  EXPECT_FLOAT_EQ(engine.ValueY(20), 2900);
  // Values outside the scale map past the frame: 120 gives -100 and -5 gives 3650.
  EXPECT_FLOAT_EQ(engine.ValueY(120), -100);
  EXPECT_FLOAT_EQ(engine.ValueY(-5), 3650);
  engine.SetGraphOptions(5, 0, 3);
  engine.AddBarSeriesB("b", {-5, M, 0}, 0);
  surface->ClearOps();
  engine.DrawGraphB();
  const auto boxes = Ops(DrawOpKind::FilledBox);
  ASSERT_EQ(boxes.size(), 2u);         // the missing value draws nothing
  EXPECT_FLOAT_EQ(boxes[0].y1, 3650);  // hangs below the base line
  EXPECT_FLOAT_EQ(boxes[1].y1, 3500);  // zero height on the base line
}

TEST_F(SeriesDraw, BarsLieUnderTheFrameAndLinesOverIt) {
  Start(9000, 3000);
  HumidityScale();
  engine.SetGraphOptions(5, 20, 2);
  engine.AddLineSeriesB("l", {10, 20}, Rgb(1, 0, 0), 1);
  engine.AddBarSeriesB("b", {10, 20}, Rgb(2, 0, 0));
  surface->ClearOps();
  engine.DrawGraphB();
  std::vector<DrawOpKind> kinds;
  for (const auto& op : surface->Ops()) kinds.push_back(op.kind);
  // Bars first, then the frame, then lines, so the frame covers the bars' edges while lines stay
  // on top.
  EXPECT_EQ(kinds,
            (std::vector<DrawOpKind>{DrawOpKind::FilledBox, DrawOpKind::FilledBox, DrawOpKind::Box, DrawOpKind::Line}));
  // With bars the line points sit at the cell centres.
  EXPECT_EQ(engine.XOffset(), 2250);
}

TEST_F(SeriesDraw, YearLineOverBarsMovesToCellCentres) {
  Start(9000, 3000);
  HumidityScale();
  engine.SetGraphOptions(5, 30, 36, 77);
  engine.AddBarSeriesB("b", std::vector<float>(36, 10), 0);
  engine.AddLineSeriesB("l", std::vector<float>(37, 20), 0, 36);
  surface->ClearOps();
  engine.DrawGraphB();
  const auto lines = Ops(DrawOpKind::Line);
  ASSERT_FALSE(lines.empty());
  // 36 cells of 250: the 37-point line starts at the first cell centre, 125, and steps by one
  // cell.
  EXPECT_DOUBLE_EQ(lines[0].x1, 500 + 125);
  EXPECT_DOUBLE_EQ(lines[1].x1, 500 + 125 + 250);

  Start(9000, 3000);
  HumidityScale();
  engine.SetGraphOptions(5, 30, 36, 77);
  engine.AddLineSeriesB("l", std::vector<float>(37, 20), 0, 36);
  surface->ClearOps();
  engine.DrawGraphB();
  // Without bars, the fourth option, 77, becomes the x offset.
  EXPECT_DOUBLE_EQ(Ops(DrawOpKind::Line)[0].x1, 500 + 77);
}

TEST_F(SeriesDraw, SetBLinesBreakAtMissingPointsAndCircleIsolatedOnes) {
  Start(1000, 3000);
  HumidityScale();
  engine.SetGraphOptions(5);
  engine.AddLineSeriesB("l", {10, M, 30, 40, M, 60}, Rgb(0, 0, 255), 5);
  surface->ClearOps();
  engine.DrawGraphB();
  std::vector<std::string> drawn;
  for (const auto& op : surface->Ops()) {
    if (op.kind == DrawOpKind::Box) continue;
    drawn.push_back(platform::RecordingSurface::DumpOp(op));
  }
  // Five intervals over 1000 give 200 per point and y = 3500 - 30 × value: point 0 (10) is
  // isolated and gets a hollow r15 circle, points 2 and 3 are joined, and point 5 is isolated.
  EXPECT_EQ(drawn, (std::vector<std::string>{
                       "circle 500,3200 r15 #0000FF w1 fill=none",
                       "line 900,2600 - 1100,2300 #0000FF w1",
                       "circle 1500,1700 r15 #0000FF w1 fill=none",
                   }));
  // After drawing, the surface reports draw width 2 and the series colour.
  EXPECT_EQ(surface->DrawWidth(), 2);
  EXPECT_EQ(surface->ForeColor(), Rgb(0, 0, 255));
}

TEST_F(SeriesDraw, PrintedLinesAreTenPixelsWide) {
  Start(1000, 3000, 1);
  HumidityScale();
  engine.SetGraphOptions(5);
  engine.AddLineSeriesB("l", {10, 20}, 0, 1);
  surface->ClearOps();
  engine.DrawGraphB();
  // Start's third argument gives 10-wide lines, while the surface still reports width 2 after the
  // draw.
  EXPECT_EQ(Ops(DrawOpKind::Line).back().width, 10);
  EXPECT_EQ(surface->DrawWidth(), 2);
}

TEST_F(SeriesDraw, OnePointSeriesGetsItsMarker) {
  Start(1000, 3000);
  HumidityScale();
  engine.SetGraphOptions(5);
  engine.AddLineSeriesB("b", {50}, 0, 0);
  // The A series is not drawn by DrawGraphB: the sets keep separate tables.
  engine.AddLineSeriesA("a", {50}, {6}, 0, 0);  // wrong set on purpose: tables are separate
  surface->ClearOps();
  engine.DrawGraphB();
  const auto circles = Ops(DrawOpKind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  // The marker's radius is read from x2: 15 for set B and 30 with a solid red fill for set A.
  EXPECT_EQ(circles[0].x2, 15);
  EXPECT_FALSE(AnyNonFinite());
  surface->ClearOps();
  engine.DrawGraphA();
  ASSERT_EQ(Ops(DrawOpKind::Circle).size(), 1u);
  EXPECT_EQ(Ops(DrawOpKind::Circle)[0].x2, 30);
  EXPECT_EQ(Ops(DrawOpKind::Circle)[0].fillColor, Rgb(255, 0, 0));
  EXPECT_EQ(Ops(DrawOpKind::Circle)[0].fillStyle, platform::FillStyle::Solid);
  // The solid fill is used for the marker only; the surface reports a transparent fill afterwards.
  EXPECT_EQ(surface->GetFillStyle(), platform::FillStyle::Transparent);
}

// Slot of a point of a 144-slot series on a plot 14300 wide (100 per slot).
int Slot(double x) { return static_cast<int>(std::lround((x - 500) / 100)); }

TEST_F(SeriesDraw, SetALinesBridgeThirtyMinuteRecordsAndMarkThem) {
  Start(14300, 3000);
  HumidityScale();
  std::vector<float> v(144, M), d(144, 1);
  // Slots 0 to 35 are ten-minute records joined by 35 one-slot segments; slots 38, 41 and 44 have
  // day type 3.
  for (int i = 0; i <= 35; ++i) v[static_cast<size_t>(i)] = 50;
  for (int i : {38, 41, 44}) {
    v[static_cast<size_t>(i)] = 60;
    d[static_cast<size_t>(i)] = 3;
  }
  engine.SetGraphOptions(5);
  engine.AddLineSeriesA("l", v, d, Rgb(0, 128, 0), 143);
  surface->ClearOps();
  engine.DrawGraphA();
  std::vector<std::string> marks;  // everything that is not a ten-minute segment
  int segments = 0;
  for (const auto& op : surface->Ops()) {
    if (op.kind == DrawOpKind::Line) {
      if (Slot(op.x2) - Slot(op.x1) == 1) {
        ++segments;
        continue;
      }
      marks.push_back("line " + std::to_string(Slot(op.x1)) + "-" + std::to_string(Slot(op.x2)));
    } else if (op.kind == DrawOpKind::Circle) {
      marks.push_back("circle " + std::to_string(Slot(op.x1)) + (op.fillColor == Rgb(0, 0, 255) ? " blue" : " other") +
                      " r" + std::to_string(static_cast<int>(op.x2)));
    }
  }
  EXPECT_EQ(segments, 35);
  EXPECT_EQ(marks, (std::vector<std::string>{
                       "line 35-38",  // bridge, pass 35
                       "line 38-41",
                       "line 35-38",
                       "circle 38 blue r30",  // pass 38
                       "line 41-44",
                       "line 38-41",
                       "circle 38 blue r30",
                       "circle 41 blue r30",
                       "line 41-44",
                       "circle 41 blue r30",
                       "circle 44 blue r30",
                   }));
}

TEST_F(SeriesDraw, AnIsolatedHourlyRecordIsMarkedOnlyInTheLastSlot) {
  // A lone record with day type 6 gets a marker only in slot 143, the series' last index.
  for (int slot : {50, 143}) {
    Start(14300, 3000);
    HumidityScale();
    std::vector<float> v(144, M), d(144, 1);
    v[static_cast<size_t>(slot)] = 40;
    d[static_cast<size_t>(slot)] = 6;
    engine.SetGraphOptions(5);
    engine.AddLineSeriesA("l", v, d, 0, 143);
    surface->ClearOps();
    engine.DrawGraphA();
    const auto circles = Ops(DrawOpKind::Circle);
    if (slot == 50) {
      EXPECT_TRUE(circles.empty());
    } else {
      ASSERT_EQ(circles.size(), 1u);
      EXPECT_EQ(circles[0].fillColor, Rgb(255, 0, 0));
    }
  }
}

TEST_F(SeriesDraw, AGraphWithoutSeriesDrawsOnlyTheFrame) {
  Start(9000, 3000);
  engine.SetGraphOptions(5);
  engine.DrawGraphB();
  std::vector<std::string> all;
  for (const auto& op : surface->Ops()) all.push_back(platform::RecordingSurface::DumpOp(op));
  // With no series, only the surface clear and the frame box, 2 wide, are drawn.
  EXPECT_EQ(all, (std::vector<std::string>{"clear", "box 500,3500 - 9500,500 #000000 w2 fill=none"}));
}

TEST_F(SeriesDraw, DegenerateGeometryDrawsNoUndefinedCoordinates) {
  // Margins wider than the box, no cells, a one-point line, a fresh engine
  // that has never drawn an axis.
  ChartEngine fresh;
  platform::RecordingSurface tiny(300, 200);
  fresh.InitGraph(tiny, 500, 300, 500, 300, 0);
  // Margins of 1000 on a 300-wide surface give a negative plot width.
  EXPECT_LT(fresh.GetPlotWidth(), 0);
  // Zero cells with a 50 % gap, together with the one-point line below (lastIndex 0), would divide
  // by zero if unguarded.
  fresh.SetGraphOptions(1, 50, 0);
  fresh.AddBarSeriesB("b", {1, 2}, 0);
  fresh.AddLineSeriesB("l", {1, 2, 3}, 0, 0);
  fresh.DrawGraphB();
  fresh.DrawAxisB();
  fresh.DrawLegendB();
  // Axis labels, the legend and the date axis are drawn before and after any scale exists; the
  // check is that every coordinate stays finite.
  fresh.DrawXAxisLabels(0, {"1時", "3時"});
  fresh.DrawDateAxis(0, 0, 1, 2);
  fresh.DrawGraphB();
  ASSERT_FALSE(tiny.Ops().empty());
  EXPECT_EQ(tiny.Ops()[0].kind, DrawOpKind::Clear);
  for (const auto& op : tiny.Ops()) {
    for (double v : {op.x1, op.y1, op.x2, op.y2})
      EXPECT_TRUE(std::isfinite(v)) << platform::RecordingSurface::DumpOp(op);
  }
  // The font size stays at least 1 even on this tiny surface.
  EXPECT_GE(tiny.FontSize(), 1);
}

}  // namespace
}  // namespace orvane
