// The graph and wind pages of the four reports: where their cells, plots
// and roses stand on an A4 sheet, and what the roses count. Recorded with
// fixed metrics: every line is 180 twips, so the layouts close exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PrintFixture.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "charts/ChartMath.h"
#include "print/PageFrame.h"
#include "print/RenderPage.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::RecordingSurface;
using test::kLine;
using test::Rect;

constexpr platform::Color kRed = platform::Rgb(255, 0, 0);
constexpr platform::Color kRose = 0x22DD22;

class GraphPages : public ::testing::Test {
 protected:
  // Prints `code` on an A4 page; false when the page faulted.
  bool Render(int code) {
    page_ = test::PrintedSheet();
    source_.code = code;
    PrintSnapshot snap = TakePrintSnapshot(*PageLayoutOf(code), source_);
    return RenderPage(*page_, *PageLayoutOf(code), snap).ok;
  }

  // Boxes drawn at `width`: 1 the cell frames, 2 the plot frames.
  std::vector<Rect> Boxes(int width) const {
    std::vector<Rect> out;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind != DrawOpKind::Box || op.width != width || op.color != 0) continue;
      out.push_back({std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)});
    }
    return out;
  }

  std::vector<const DrawOp*> Ops(DrawOpKind kind, platform::Color color, int width = 0) const {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind == kind && op.color == color && (width == 0 || op.width == width)) out.push_back(&op);
    }
    return out;
  }

  // A text as printed; axis labels are padded on the left with blanks.
  const DrawOp* Text(const std::string& text) const {
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind != DrawOpKind::Text) continue;
      const size_t start = op.text.find_first_not_of(' ');
      if (start != std::string::npos && op.text.substr(start) == text) return &op;
    }
    return nullptr;
  }

  PageFrame Frame() const { return PageFrame(*page_); }

  test::ScopedProgramState state_;
  test::FakePrintSource source_;
  std::unique_ptr<RecordingSurface> page_;
};

TEST_F(GraphPages, StackedCellsFillTheSheetDownToTheBottomMargin) {
  struct Case {
    int code;
    bool raw;
    int count;
    double plotBelow;
  };
  const Case cases[] = {{8, false, 72, 1000}, {9, false, 72, 1000}, {10, false, 72, 1000},
                        {14, false, 61, 600}, {16, false, 61, 600}, {18, false, 61, 600},
                        {21, false, 36, 300}, {23, false, 36, 300}, {24, false, 36, 300}};
  for (const Case& c : cases) {
    source_.date = {2006, 7, 5};
    test::FillArrays(c.raw, c.count);
    ASSERT_TRUE(Render(c.code)) << c.code;
    const PageFrame f = Frame();
    const double height = (f.H8 - 12 * kLine) / 3;
    const std::vector<Rect> cells = Boxes(1);
    ASSERT_EQ(cells.size(), 3u) << c.code;
    for (size_t k = 0; k < 3; ++k) {
      const Rect& r = cells[k];
      EXPECT_FLOAT_EQ(r.left, f.L + 255) << c.code;
      EXPECT_NEAR(r.right, 0.9 * f.W - 255, 0.01) << c.code;
      EXPECT_NEAR(r.bottom - r.top, height, 1e-6) << c.code;
      EXPECT_NEAR(r.top, f.T + (6 + 3 * k) * kLine + k * height, 0.01) << c.code << " cell " << k;
    }
    EXPECT_NEAR(cells[2].bottom, 0.9 * f.H, 0.01) << c.code;

    // Each graph's plot: 600 inside the frame's left edge, 500 inside its
    // right edge and below its top, plotBelow above its bottom (whole twips).
    const std::vector<Rect> plots = Boxes(2);
    const size_t graphs = c.code == 10 || c.code == 18 || c.code == 24 ? 2 : 3;
    ASSERT_EQ(plots.size(), graphs) << c.code;
    for (size_t k = 0; k < graphs; ++k) {
      EXPECT_EQ(plots[k].left, RoundHalfEven(f.L + 855)) << c.code;
      EXPECT_EQ(plots[k].right, f.W - RoundHalfEven(f.L + 755)) << c.code;
      EXPECT_EQ(plots[k].top, RoundHalfEven(cells[k].top + 500)) << c.code;
      EXPECT_NEAR(cells[k].bottom - plots[k].bottom, c.plotBelow, 1.5) << c.code << " cell " << k;
    }
  }
}

// A graph's title on paper stands clear of its legend, however narrow the
// cell (the detailed daily pages) or wide the legend (three temperatures).
TEST_F(GraphPages, EveryGraphsTitleStandsClearOfItsLegend) {
  struct Family {
    bool raw;
    int count;
    std::vector<int> codes;
  };
  const Family families[] = {{true, 144, {2, 3, 4, 5, 6}},
                             {false, 72, {8, 9, 10, 11, 12}},
                             {false, 61, {14, 15, 16, 17, 18, 19}},
                             {false, 36, {21, 22, 23, 24, 25, 26}}};
  source_.date = {2006, 7, 5};
  for (const Family& family : families) {
    test::FillArrays(family.raw, family.count);
    for (int code : family.codes) {
      ASSERT_TRUE(Render(code)) << code;
      EXPECT_EQ(test::TitlesOverLegends(*page_), std::vector<std::string>{}) << code;
    }
  }
}

// A unit that no axis ladder takes is said through the program's engine
// while the page is printed (the program shows it in a message box).
TEST_F(GraphPages, AnAxisThatCannotBeScaledIsSaidAsTheProgramSaysIt) {
  const ChartSettings saved = Chart().Settings();
  ChartSettings said = saved;
  std::vector<std::string> messages;
  said.rangeMessage = [&](const std::string& text) { messages.push_back(text); };
  Chart().SetSettings(said);
  GraphUnit[0] = 5;
  source_.date = {2006, 7, 5};
  test::FillArrays(false, 72);
  test::MessageRecorder boxes;
  const bool printed = Render(8);
  Chart().SetSettings(saved);
  ASSERT_TRUE(printed);
  ASSERT_FALSE(messages.empty());
  for (const std::string& m : messages) EXPECT_EQ(m, "気温レンジエラー");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(GraphPages, SingleCellPagesPrintTheFirstCellOnly) {
  for (const int code : {12, 19, 26}) {
    test::FillArrays(false, code == 12 ? 72 : code == 19 ? 61 : 36);
    ASSERT_TRUE(Render(code));
    const PageFrame f = Frame();
    const std::vector<Rect> cells = Boxes(1);
    ASSERT_EQ(cells.size(), 1u) << code;
    EXPECT_NEAR(cells[0].top, f.T + 6 * kLine, 0.01);
    EXPECT_NEAR(cells[0].bottom - cells[0].top, (f.H8 - 12 * kLine) / 3, 1e-6);
    EXPECT_NE(Text("地中温度グラフ"), nullptr);
  }
}

TEST_F(GraphPages, DetailedDailyPagesStandInTwoColumns) {
  test::FillArrays(true, 144);
  for (const int code : {2, 3}) {
    ASSERT_TRUE(Render(code));
    const PageFrame f = Frame();
    const double width = (f.W8 - 710.0) / 2;
    const double lines = code == 2 ? 9 : 8;
    const double height = (f.H8 - lines * kLine) / 2;
    const std::vector<Rect> cells = Boxes(1);
    ASSERT_EQ(cells.size(), 3u);
    // Top left, bottom left, top right.
    EXPECT_FLOAT_EQ(cells[0].left, f.L + 255);
    EXPECT_NEAR(cells[0].right, 0.5 * f.W - 100, 0.01);
    EXPECT_NEAR(cells[0].top, f.T + 6 * kLine, 0.01);
    EXPECT_NEAR(cells[1].top, cells[0].bottom + 3 * kLine, 0.01);
    EXPECT_NEAR(cells[2].left, 0.5 * f.W + 100, 0.01);
    EXPECT_NEAR(cells[2].right, 0.9 * f.W - 255, 0.01);
    EXPECT_NEAR(cells[2].top, cells[0].top, 0.01);
    for (const Rect& r : cells) {
      EXPECT_NEAR(r.right - r.left, width, 1e-6);
      EXPECT_NEAR(r.bottom - r.top, height, 1e-6);
    }
    // The temperature page ends at the bottom margin, the rainfall page's
    // taller boxes a line below it.
    EXPECT_NEAR(cells[1].bottom, 0.9 * f.H + (code == 2 ? 0 : kLine), 0.01) << code;
    // The right column's plot: 600 inside its box.
    const std::vector<Rect> plots = Boxes(2);
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[2].left, RoundHalfEven(0.5 * f.W + 700));
    EXPECT_EQ(plots[2].right, f.W - RoundHalfEven(0.1 * f.W + 755));
  }
  ASSERT_TRUE(Render(6));
  const std::vector<Rect> whole = Boxes(1);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_NEAR(whole[0].right - whole[0].left, Frame().W8 - 510, 1e-3);
}

TEST_F(GraphPages, DetailedDailyBarsAreNamedByTheDaysLongestInterval) {
  test::FillArrays(true, 144);
  ASSERT_TRUE(Render(3));
  EXPECT_NE(Text("降水量(10分)"), nullptr);
  EXPECT_NE(Text("日射量(10分)"), nullptr);
  RawDType[50] = 3;
  ASSERT_TRUE(Render(3));
  EXPECT_NE(Text("降水量(30分)"), nullptr);
  RawDType[80] = 6;
  ASSERT_TRUE(Render(3));
  EXPECT_NE(Text("日射量(60分)"), nullptr);
}

TEST_F(GraphPages, DayLabelsCrossTheMonthEnd) {
  test::FillArrays(false, 72);
  source_.date = {2024, 3, 1};
  ASSERT_TRUE(Render(8));
  for (const char* day : {"28日", "29日", "1日"}) {
    const DrawOp* label = Text(day);
    ASSERT_NE(label, nullptr) << day;
    EXPECT_TRUE(label->font.bold);
  }
  EXPECT_NE(Text("表示日  2024/03/01"), nullptr);
}

TEST_F(GraphPages, MonthPagesShowThePreviousAndTheShownMonth) {
  source_.date = {2007, 1, 10};
  test::FillArrays(false, 62);
  ASSERT_TRUE(Render(14));
  EXPECT_NE(Text("12月"), nullptr);
  EXPECT_NE(Text("1月"), nullptr);
  // Three temperature lines: maximum red, mean green, minimum blue.
  EXPECT_FALSE(Ops(DrawOpKind::Line, platform::Rgb(0, 255, 0), 10).empty());
  EXPECT_FALSE(Ops(DrawOpKind::Line, platform::Rgb(0, 0, 255), 10).empty());
}

TEST_F(GraphPages, AYearThatFailedToLoadPrintsEmptyCellsNotThePreviousArrays) {
  test::FillArrays(false, 36);
  ASSERT_TRUE(Render(21));
  EXPECT_FALSE(Ops(DrawOpKind::Line, kRed, 10).empty());

  LoadStatus = kLoadNoData;  // the shown year's file is missing
  ASSERT_TRUE(Render(21));
  EXPECT_TRUE(Ops(DrawOpKind::Line, kRed, 10).empty());
  EXPECT_EQ(Boxes(1).size(), 3u);
  EXPECT_NE(Text("気温グラフ"), nullptr);
  EXPECT_NE(Text("12月"), nullptr);
  EXPECT_NE(Text("表示日  2006年"), nullptr);
}

TEST_F(GraphPages, PrintedDirectionsPlotNorthAtTheTop) {
  test::FillArrays(false, 61);
  ViewModeWindDirName.assign(61, "E");  // 90 degrees: plotted at 270 of 0..360
  ASSERT_TRUE(Render(17));
  const Rect plot = Boxes(2)[1];
  const auto lines = Ops(DrawOpKind::Line, kRed, 10);
  ASSERT_FALSE(lines.empty());
  const double expected = plot.bottom - 0.75 * (plot.bottom - plot.top);
  for (const DrawOp* op : lines) {
    if (op->y1 < plot.top || op->y1 > plot.bottom) continue;  // the speed graph
    if (op->y1 < Boxes(1)[1].top) continue;
    EXPECT_NEAR(op->y1, expected, 1.5);
  }
}

// The rose's centre and radius from its ring lines: ring 4 starts on the
// east axis at the outer radius.
struct RoseGeometry {
  double cx, cy, r;
};

RoseGeometry RoseOf(const std::vector<const DrawOp*>& blackLines) {
  // Ring 4's first side is the 49th ring line; the first diameter (east to
  // west) is line 65.
  const DrawOp* diameter = blackLines[64];
  const double cx = (diameter->x1 + diameter->x2) / 2;
  const double cy = diameter->y1;
  return {cx, cy, diameter->x1 - cx};
}

TEST_F(GraphPages, DayWindRoseFillsTheThirdCellAndCountsTheShownDay) {
  test::FillArrays(false, 72);
  // The two days before blow from the east, the shown day from the north.
  for (size_t i = 0; i < 72; ++i) {
    ViewWind[i] = 3;
    ViewWDir[i] = i < 48 ? 90.0f : 0.0f;
  }
  ASSERT_TRUE(Render(10));
  const PageFrame f = Frame();
  const Rect cell = Boxes(1)[2];
  // Rings (64) and diameters (8): black, one pixel, inside the cell.
  std::vector<const DrawOp*> black;
  for (const DrawOp* op : Ops(DrawOpKind::Line, 0, 1)) {
    if (op->y1 > cell.top && op->y1 < cell.bottom) black.push_back(op);
  }
  ASSERT_EQ(black.size(), 72u);
  const RoseGeometry g = RoseOf(black);
  const double height = cell.bottom - cell.top;
  EXPECT_NEAR(g.cx, 0.5 * f.W, 0.01);
  EXPECT_NEAR(g.cy, cell.top + height / 2, 0.01);
  EXPECT_NEAR(g.r, height / 2 - 600, 0.01);  // a wide cell: from its height

  // The polygon: 16 sides and 16 marks; north alone on the outer ring.
  EXPECT_EQ(Ops(DrawOpKind::Line, kRose, 10).size(), 16u);
  const auto marks = Ops(DrawOpKind::FilledBox, kRose);
  ASSERT_EQ(marks.size(), 16u);
  auto radiusOf = [&](const DrawOp* m) { return std::hypot((m->x1 + m->x2) / 2 - g.cx, (m->y1 + m->y2) / 2 - g.cy); };
  // Marks in drawing order: sector 0 first, sector 15 last.
  EXPECT_NEAR(radiusOf(marks[0]), g.r, 0.5);
  for (size_t j = 1; j < 16; ++j) EXPECT_NEAR(radiusOf(marks[j]), g.r / 4, 0.5) << j;

  const DrawOp* title = Text("風向出現率(%)");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x1, g.cx - 600, 0.01);
  EXPECT_NEAR(title->y1, g.cy - g.r - 400, 0.01);
  const DrawOp* date = Text("2006年07月05日");
  ASSERT_NE(date, nullptr);
  EXPECT_NEAR(date->x1, f.W8 - 810, 0.01);
  EXPECT_NEAR(date->y1, title->y1, 1e-9);
  // The 0 % ring's label would stand on a spoke and, most sectors lying on
  // that ring, on the polygon: it is left out; the others stand clear.
  EXPECT_EQ(Text("0%"), nullptr);
  for (const char* ring : {"20%", "40%", "60%"}) EXPECT_NE(Text(ring), nullptr);
  EXPECT_NE(Text("風向出現率"), nullptr);  // the cell's heading
}

TEST_F(GraphPages, DetailWindRoseTakesTheRightColumnAndItsRadiusFromTheWidth) {
  test::FillArrays(true, 144);
  GraphUnit[kKindWindDirName] = 2;
  ASSERT_TRUE(Render(5));
  const PageFrame f = Frame();
  const std::vector<Rect> cells = Boxes(1);
  ASSERT_EQ(cells.size(), 3u);
  const Rect& rose = cells[2];
  EXPECT_NEAR(rose.left, 0.5 * f.W + 100, 0.01);
  EXPECT_NEAR(rose.top, f.T + 6 * kLine, 0.01);
  EXPECT_NEAR(rose.bottom, 0.9 * f.H, 0.01);
  std::vector<const DrawOp*> black;
  for (const DrawOp* op : Ops(DrawOpKind::Line, 0, 1)) {
    if (op->x1 > rose.left && op->x1 < rose.right) black.push_back(op);
  }
  ASSERT_EQ(black.size(), 72u);
  const RoseGeometry g = RoseOf(black);
  EXPECT_NEAR(g.r, (f.W8 - 710.0) / 4 - 600, 0.01);
  // Degree labels: "270" 300 left of the outer ring.
  const DrawOp* west = Text("270");
  ASSERT_NE(west, nullptr);
  EXPECT_NEAR(west->x1, g.cx - g.r - 300, 0.01);
  EXPECT_NE(Text("最大時風向出現率(%)"), nullptr);
  EXPECT_EQ(Text("2006年07月05日"), nullptr);  // no date line
}

TEST_F(GraphPages, MonthWindRoseCountsTheShownMonthAndJapaneseLabels) {
  source_.date = {2007, 2, 10};  // January 31 + February 28 days
  test::FillArrays(false, 59);
  for (size_t i = 0; i < 59; ++i) {
    ViewWind[i] = 2;
    ViewModeWindDirName[i] = i < 31 ? "E" : "N";
  }
  GraphUnit[kKindWindDirName] = 1;
  ASSERT_TRUE(Render(17));
  const auto marks = Ops(DrawOpKind::FilledBox, kRose);
  ASSERT_EQ(marks.size(), 16u);
  EXPECT_LT((marks[0]->y1 + marks[0]->y2) / 2, (marks[4]->y1 + marks[4]->y2) / 2 - 500);
  EXPECT_NE(Text("北北西"), nullptr);
  EXPECT_NE(Text("2007年02月"), nullptr);
}

TEST_F(GraphPages, RoseRowsOtherThanTheViewsAreAFault) {
  struct Case {
    int code;
    CivilDate date;
    int count;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {10,
       {2006, 7, 5},
       72,
       [] {
         ViewWDir.push_back(0);
         ViewWind.push_back(3);
       }},                                                     // 73 hours
      {11, {2006, 7, 5}, 72, [] { ViewMaxWind.pop_back(); }},  // 71 speeds
      {17,
       {2006, 7, 5},
       61,
       [] {
         ViewWind.push_back(1);
         ViewModeWindDirName.push_back("N");
       }},
      {18,
       {2007, 3, 5},
       59,
       [] {
         ViewMaxWindDirName.pop_back();
         ViewMaxWind.pop_back();
       }},
      {24, {2006, 7, 5}, 36, [] { ViewWind.resize(20); }},  // speeds short of the names
  };
  for (const Case& c : cases) {
    source_.date = c.date;
    test::FillArrays(false, c.count);
    ASSERT_TRUE(Render(c.code)) << c.code;  // the view's own rows print
    c.spoil();
    EXPECT_FALSE(Render(c.code)) << c.code;
  }
}

}  // namespace
}  // namespace orvane
