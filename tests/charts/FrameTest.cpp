/*
 * Checks the chart engine's frame drawing on a recording surface: titles, legends, x-axis labels
 * and sub-labels, vertical and date grids, the plot outline and right-aligned text. Positions are
 * in twips, with the plot placed 500 from the left and 500 from the top. Text widths are estimated
 * per CP932 byte: 90 at 9 pt, 70 at 7 pt and 88 for legend names. A second fixture uses a surface
 * that takes only even font sizes, to show how the width estimates and the label fitting react
 * when a requested size is not applied.
 */
#include "ChartFixture.h"

namespace orvane {
namespace {

using platform::DrawOpKind;
using platform::Rgb;

class Frame : public ChartFixture {};

TEST_F(Frame, ScreenTitleSitsAtAFixedHeightPrintedTitleAboveThePlot) {
  Start(9000, 3000);
  engine.DrawGraphTitle("気温グラフ");  // 10 bytes: 900 twips wide
  auto title = Ops(DrawOpKind::Text).back();
  // The title is centred: half the plot width plus the left margin, less half the 900-twip
  // estimate. On screen it sits at a fixed y of 75.
  EXPECT_EQ(title.x1, 9000 / 2 + 500 - 450);
  EXPECT_EQ(title.y1, 75);
  EXPECT_TRUE(title.font.bold);
  EXPECT_EQ(title.color, Rgb(105, 105, 105));
  // Mode 1 places the title 180 + 200 above the plot top instead.
  Start(9000, 3000, 1);
  engine.DrawGraphTitle("気温グラフ");
  title = Ops(DrawOpKind::Text).back();
  EXPECT_EQ(title.y1, 500 - (180 + 200));
  EXPECT_TRUE(surface->FontBold());  // stays bold for the next step to reset
}

TEST_F(Frame, LegendEndsAtThePlotsRightEdgeByEstimatedWidths) {
  Start(9000, 3000);
  engine.SetGraphOptions(0);
  // One bar and three line series; the legend draws the line entries first and the bar last.
  engine.AddBarSeriesB("降水量", {1}, Rgb(0, 0, 255));
  for (const char* name : {"最高気温", "平均気温", "最低気温"}) {
    engine.AddLineSeriesB(name, {1, 2}, Rgb(255, 0, 0), 1);
  }
  engine.DrawLegendB();
  const auto boxes = Ops(DrawOpKind::FilledBox);
  const auto texts = Ops(DrawOpKind::Text);
  ASSERT_EQ(boxes.size(), 4u);
  ASSERT_EQ(texts.size(), 4u);
  // W = 88 * 30 (the names' CP932 bytes) + 50 * 4 + 200 * 3 + 250 * 3 + 200 * 1
  const double start = 9500 - (88 * 30 + 50 * 4 + 200 * 3 + 250 * 3 + 200);
  const double y = 500 - 230;
  EXPECT_EQ(boxes[0].x1, start);  // line entries first
  // A line entry is a thin strip 250 wide and 30 high, 75 below the legend row; the bar entry is a
  // 200 x 150 block.
  EXPECT_EQ(boxes[0].y1, y + 75);
  EXPECT_EQ(boxes[0].x2, start + 250);
  EXPECT_EQ(boxes[0].y2, y + 105);
  EXPECT_EQ(texts[0].text, "最高気温");
  EXPECT_EQ(texts[0].x1, start + 300);
  // The next entry starts after the 300 strip offset, the name's 8 bytes at 88 each and a 200 gap.
  EXPECT_EQ(boxes[1].x1, start + 300 + 8 * 88 + 200);
  EXPECT_EQ(boxes[3].x2 - boxes[3].x1, 200);  // the bar block
  EXPECT_EQ(boxes[3].y2 - boxes[3].y1, 150);
  EXPECT_EQ(texts[3].text, "降水量");
  EXPECT_EQ(surface->GetFillStyle(), platform::FillStyle::Solid);
  // The last name ends, by estimate, on the plot's right edge.
  EXPECT_EQ(texts[3].x1 + 6 * 88, 9500);
}

// Each set's legend is as wide as its own names' CP932 bytes: a name of
// the other set counts nowhere, a half-width character counts one byte.
TEST_F(Frame, LegendTextBytesAreTheNamesOfItsOwnSet) {
  Start(9000, 3000);
  engine.SetGraphOptions(0);
  engine.AddLineSeriesB("最高気温", {1, 2}, Rgb(255, 0, 0), 1);
  const std::vector<float> slots(144, 1);
  // Set A's bytes are 降水量 (6) plus 気温 C (6: two double-byte characters, a space and C), while set
  // B has only 最高気温 (8).
  engine.AddBarSeriesA("降水量", slots, slots, 1, Rgb(0, 0, 255));
  engine.AddLineSeriesA("気温 C", slots, slots, Rgb(255, 0, 0), 143);
  EXPECT_EQ(engine.GetLegendTextBytesA(), 6 + 6);
  EXPECT_EQ(engine.GetLegendTextBytesB(), 8);
  engine.DrawLegendA();
  const auto boxes = Ops(DrawOpKind::FilledBox);
  ASSERT_EQ(boxes.size(), 2u);
  // This is set B's formula with 12 name bytes and one entry of each kind.
  EXPECT_EQ(boxes[0].x1, 9500 - (88 * 12 + 50 * 2 + 200 * 1 + 250 * 1 + 200 * 1));
}

TEST_F(Frame, XAxisLabelsShrinkTogetherUntilTheWidestFits) {
  Start(9000, 3000);
  std::vector<std::string> labels;
  for (int k = 0; k < 12; ++k) labels.push_back(std::to_string(2 * k + 1) + "時");
  engine.DrawXAxisLabels(300, labels, 10.4);  // "11時" is 4 bytes: 360 at 9 pt, 280 at 7 pt
  const auto texts = Ops(DrawOpKind::Text);
  ASSERT_EQ(texts.size(), 12u);
  for (size_t k = 0; k < texts.size(); ++k) {
    // All twelve labels share the one size at which the widest fits the 300 step, 7 pt.
    EXPECT_EQ(texts[k].font.size, 7);
    // Right ends at OriginX + 160 + offset (rounded) + k * step, 50 below the plot.
    EXPECT_EQ(texts[k].x1 + 7 * 70, 500 + 160 + 10 + 300 * static_cast<double>(k));
    EXPECT_EQ(texts[k].y1, 3550);
  }
  // The surface's font is back at 9 pt afterwards.
  EXPECT_EQ(surface->FontSize(), 9);
  // A 1000-twip step fits at the starting 9 pt.
  engine.DrawXAxisLabels(1000, labels);
  EXPECT_EQ(Ops(DrawOpKind::Text).back().font.size, 9);
  engine.DrawXAxisLabels(0, labels);  // nothing fits: stops below 2 points
  EXPECT_EQ(Ops(DrawOpKind::Text).back().font.size, 1);
}

TEST_F(Frame, SubLabelsAreBoldOnTheSecondRow) {
  Start(9000, 3000);
  // Each bold sub-label's 7-byte padded text ends at the offset plus k spans of 4500. It sits 250
  // below the plot bottom, and bold is switched off afterwards.
  engine.DrawXAxisSubLabels(4500, {"6月", "7月"}, 2250);
  const auto texts = Ops(DrawOpKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[0].x1 + 7 * 90, 500 + 2250);
  EXPECT_EQ(texts[1].x1 + 7 * 90, 500 + 6750);
  EXPECT_EQ(texts[0].y1, 3750);
  EXPECT_FALSE(surface->FontBold());
}

TEST_F(Frame, VerticalGridsDrawCountPlusOneLines) {
  Start(9000, 3000);
  // The minor grid starts at the 312.5 offset, and the major grid's last line falls at 500 + 2 *
  // 750 with width 2. A count of -1 adds no lines.
  engine.DrawVerticalGrid(750, 0, 312.5);
  engine.DrawVerticalGridMajor(750, 2);
  const auto lines = Ops(DrawOpKind::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(platform::RecordingSurface::DumpOp(lines[0]), "line 812.5,3500 - 812.5,500 #D2D2D2 w1");
  EXPECT_EQ(platform::RecordingSurface::DumpOp(lines[3]), "line 2000,3500 - 2000,500 #969696 w2");
  engine.DrawVerticalGrid(750, -1);
  EXPECT_EQ(Ops(DrawOpKind::Line).size(), 4u);
}

TEST_F(Frame, DateAxisMarksTenthsTwentiethsAndTheMonthBoundary) {
  for (bool bars : {true, false}) {
    Start(6100, 3000);
    // With a bar series, positions spread over 61 slot widths; without one, over 60 gaps. The n
    // below undoes this.
    engine.SetGraphOptions(0, 20, 61);
    if (bars) engine.AddBarSeriesB("b", std::vector<float>(61, 1), 0);
    surface->ClearOps();
    // The month break at slot 31 gets the emphasised line M between each month's tenth and
    // twentieth lines. The month names are centred in their halves, at 1525 and 1525 + 3050.
    engine.DrawDateAxis(31, 30, 5, 6);
    const double n = bars ? 61 : 60;
    std::vector<std::string> lines;
    for (const auto& op : Ops(DrawOpKind::Line)) {
      lines.push_back(std::to_string(std::lround((op.x1 - 500) * n / 6100)) + (op.width == 2 ? "M" : ""));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"9", "19", "31M", "40", "50"}));
    std::vector<std::string> texts;
    for (const auto& op : Ops(DrawOpKind::Text)) {
      const auto first = op.text.find_first_not_of(' ');
      texts.push_back(op.text.substr(first));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"10日", "20日", "10日", "20日", "5月", "6月"}));
    const auto months = Ops(DrawOpKind::Text);
    EXPECT_EQ(months[4].x1 + 7 * 90, 500 + 1525);
    EXPECT_EQ(months[5].x1 + 7 * 90, 500 + 1525 + 3050);
    EXPECT_EQ(months[0].font.size, 9);
  }
}

TEST_F(Frame, PlotFrameIsATransparentBlackOutline) {
  Start(9000, 3000);
  engine.DrawPlotFrame();
  // The outline is black, width 2, with no fill, from the plot's bottom-left to its top-right.
  EXPECT_EQ(platform::RecordingSurface::DumpOp(surface->Ops().back()), "box 500,3500 - 9500,500 #000000 w2 fill=none");
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

// A device with even font sizes only, rounding requests up.
class EvenSizeSurface : public platform::RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;

 protected:
  // Rounds a request up to the next even size, so 9 becomes 10 and 7 becomes 8.
  double AcceptFontSize(double requested) const override { return 2 * std::ceil(requested / 2); }
};

class FrameOnOtherDevice : public ChartFixture {};

// The surface reads back 10 pt, so the legend uses 100 twips per byte: 4 name bytes, one 50 gap
// and a 250 strip.
TEST_F(FrameOnOtherDevice, LegendEstimatesAHundredTwipsPerByteWhenTheSizeWasNotTaken) {
  EvenSizeSurface device(9800, 3800);
  engine.InitGraph(device, 500, 300, 500, 300, 0);
  engine.SetGraphOptions(0);
  engine.AddLineSeriesB("気温", {1, 2}, 0, 1);
  engine.DrawLegendB();
  EXPECT_EQ(device.FontSize(), 10);
  const auto& strip = device.Ops()[1];  // after the clear
  EXPECT_EQ(strip.x1, 9500 - (100 * 4 + 50 + 250));
}

TEST_F(FrameOnOtherDevice, LabelFittingStopsWhenTheDeviceWillNotShrinkTheFont) {
  EvenSizeSurface device(9800, 3800);
  engine.InitGraph(device, 500, 300, 500, 300, 0);
  engine.DrawXAxisLabels(10, {"12時"});  // 10 -> 9 reads back 10: no smaller size
  EXPECT_EQ(device.Ops().back().font.size, 10);
}

TEST_F(FrameOnOtherDevice, RightAlignedTextsLongerThanSevenBytesAreNotCut) {
  Start(9000, 3000);
  // Eight bytes are printed whole, ending at 2000 by 90 twips per byte; a shorter text is
  // left-padded to seven bytes.
  engine.PrintRightAligned("12345678", 2000, 100);
  EXPECT_EQ(surface->Ops().back().text, "12345678");
  EXPECT_EQ(surface->Ops().back().x1, 2000 - 8 * 90);
  engine.PrintRightAligned("気温", 2000, 100);
  EXPECT_EQ(surface->Ops().back().text, "   気温");
}

}  // namespace
}  // namespace orvane
