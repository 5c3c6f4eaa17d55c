/*
 * Drives the chart engine's y-axis drawing through the chart fixture and reads back the recorded
 * texts and grid lines. LineAxis sets up a 9000 x 3000 plot, picks a graph kind and adds each
 * series to set A or B. It then clears the recorded operations and draws only that set's axis, so
 * the helpers below see the axis output alone. The cases cover each kind's scale ladder, unit
 * conversions and captions, emphasised lines, label placement, and the fallbacks for an invalid
 * unit, data outside every row and an unknown kind.
 */
#include "ChartFixture.h"

namespace orvane {
namespace {

using platform::DrawOpKind;
using platform::Rgb;
// A series made only of M has no data range.
constexpr float M = kChartMissing;

class Axis : public ChartFixture {
 protected:
  // Axis texts from the bottom line up, without the padding blanks.
  std::vector<std::string> AxisTexts() const {
    std::vector<std::string> out;
    for (const auto& op : Ops(DrawOpKind::Text)) {
      // Caption returns these texts instead.
      if (op.text.rfind("[", 0) == 0) continue;  // the unit caption
      // Labels are left-padded with blanks, and a label that is all blanks becomes empty.
      const auto first = op.text.find_first_not_of(' ');
      out.push_back(first == std::string::npos ? "" : op.text.substr(first));
    }
    return out;
  }
  // Indexes of the emphasised grid lines, from the bottom.
  std::vector<int> Emphasised() const {
    std::vector<int> out;
    int i = 0;
    // Every grid line is checked for colour: width-2 lines must be the darker grey and all others
    // the lighter one.
    for (const auto& op : Ops(DrawOpKind::Line)) {
      if (op.width == 2) {
        EXPECT_EQ(op.color, Rgb(170, 170, 170));
        out.push_back(i);
      } else {
        EXPECT_EQ(op.color, Rgb(191, 191, 191));
      }
      ++i;
    }
    return out;
  }
  // Set A series also take a second array of ones of the same length. Both sets plot from index 0
  // to the last index.
  void LineAxis(int16_t kind, std::vector<std::vector<float>> series, bool setA = false) {
    Start(9000, 3000);
    engine.SetGraphOptions(kind);
    for (const auto& s : series) {
      const auto last = static_cast<int16_t>(s.size() - 1);
      if (setA) {
        engine.AddLineSeriesA("s", s, std::vector<float>(s.size(), 1), 0, last);
      } else {
        engine.AddLineSeriesB("s", s, 0, last);
      }
    }
    // Clears everything drawn so far, so only the axis pass is left in the list.
    surface->ClearOps();
    if (setA) {
      engine.DrawAxisA();
    } else {
      engine.DrawAxisB();
    }
  }
  std::string Caption() const {
    for (const auto& op : Ops(DrawOpKind::Text)) {
      if (op.text.rfind("[", 0) == 0) return op.text;
    }
    return "";
  }
};

TEST_F(Axis, TemperatureWithoutDataShowsMinusTenToFifty) {
  // With no data the temperature axis shows its default -10..50 in steps of 10, with 0 emphasised
  // at index 1. Unit 1 converts the same ladder to Fahrenheit, 14 to 122.
  LineAxis(0, {{M, M}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"-10", "0", "10", "20", "30", "40", "50"}));
  EXPECT_EQ(Emphasised(), (std::vector<int>{1}));
  EXPECT_EQ(Caption(), "[ ℃ ]");
  units[0] = 1;
  LineAxis(0, {{M, M}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"14", "32", "50", "68", "86", "104", "122"}));
  EXPECT_EQ(Emphasised(), (std::vector<int>{1}));
  EXPECT_EQ(Caption(), "[ ﾟF ]");
}

TEST_F(Axis, WorkedExamples) {
  // 3.2..17.9 gives 0..25 in fives, and 0 is the emphasised bottom line.
  LineAxis(0, {{3.2f, 17.9f}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0", "5", "10", "15", "20", "25"}));
  EXPECT_EQ(Emphasised(), (std::vector<int>{0}));
  // -3..4 widens to -10..15, and 0 is the emphasised third line.
  LineAxis(0, {{-3, 4}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"-10", "-5", "0", "5", "10", "15"}));
  EXPECT_EQ(Emphasised(), (std::vector<int>{2}));
  // Pressure 1005..1015 gets 990..1040 in tens, with 1000 emphasised.
  LineAxis(4, {{1005, 1015}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"990", "1000", "1010", "1020", "1030", "1040"}));
  EXPECT_EQ(Emphasised(), (std::vector<int>{1}));
  // 960..1040 needs steps of 20, whose lines miss 1000, so no line is emphasised.
  LineAxis(4, {{960, 1040}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"950", "970", "990", "1010", "1030", "1050"}));
  EXPECT_TRUE(Emphasised().empty());
  // A maximum of 2 fits steps of 1; 2.01 just exceeds it and doubles the step.
  LineAxis(1, {{0, 2}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0", "1", "2"}));
  LineAxis(1, {{0, 2.01f}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0", "2", "4"}));
  units[1] = 1;
  // In inches the top row takes its maximum inclusively, so 0.30 does not push the axis up a step.
  LineAxis(1, {{0, 6.35f}});  // 0.25 inch
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3"}));
  LineAxis(1, {{0, 7.62f}});  // exactly 0.30 inch
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3"}));
  EXPECT_EQ(Caption(), "[ inch ]");
}

// Set A counts the all-missing series towards its minimum and falls back to -10..50. Set B leaves
// it out and scales 20..25 to 10..35.
TEST_F(Axis, SetAMinimumCountsAnEmptySeriesSetBLeavesItOut) {
  LineAxis(0, {{20, 25}, {M, M}}, true);
  EXPECT_EQ(engine.ScaleMin(), -10);
  EXPECT_EQ(engine.ScaleMax(), 50);
  LineAxis(0, {{20, 25}, {M, M}}, false);
  EXPECT_EQ(engine.ScaleMin(), 10);
  EXPECT_EQ(engine.ScaleMax(), 35);
  EXPECT_EQ(engine.GetSeriesMaxB(), 25);
  EXPECT_EQ(engine.GetSeriesMinB(), 20);
}

TEST_F(Axis, WindSpeedTensAreEmphasisedOnlyInSetB) {
  // Wind with a maximum of 45 gets 0..80, and all nine set-B lines are emphasised; the set-A axis
  // emphasises none.
  LineAxis(3, {{0, 45}});
  EXPECT_EQ(engine.ScaleMax(), 80);
  EXPECT_EQ(Emphasised(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  LineAxis(3, {{0, 45}}, true);
  EXPECT_TRUE(Emphasised().empty());
}

TEST_F(Axis, SolarEmphasisesTheLineAboveHalf) {
  // Solar 0..1.2 steps by 0.5, and the emphasised index 2 is the 1.0 line.
  LineAxis(2, {{0, 1.2f}});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5"}));
  EXPECT_EQ(Emphasised(), (std::vector<int>{2}));
}

TEST_F(Axis, DirectionTextsReadFromNorthAtTheBottom) {
  const std::vector<std::vector<std::string>> expected = {
      {"N", "W", "S", "E", "N"}, {"北", "西", "南", "東", "北"}, {"360", "270", "180", "90", "0"}};
  // Units 0, 1 and 2 give English letters, Japanese characters and degrees. North is at both ends,
  // and no line is emphasised.
  for (int16_t unit = 0; unit < 3; ++unit) {
    units[7] = unit;
    LineAxis(7, {{10, 200}});
    EXPECT_EQ(AxisTexts(), expected[static_cast<size_t>(unit)]);
    EXPECT_TRUE(Emphasised().empty());
  }
}

// The compass texts fill the first five entries of any axis-text table
// and leave the rest as they were.
TEST(CompassLabels, FillTheFirstFiveEntriesOfTheTable) {
  // The last two entries keep their x. The three-entry table gets only the first three texts and
  // is not grown.
  std::vector<std::string> texts(7, "x");
  SetCompassLabelsJapanese(texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"北", "西", "南", "東", "北", "x", "x"}));
  std::vector<std::string> short3(3, "x");
  SetCompassLabelsEnglish(short3);
  EXPECT_EQ(short3, (std::vector<std::string>{"N", "W", "S"}));
}

TEST_F(Axis, HumidityFollowsTheWideLimitsMode) {
  // Humidity tops out at 100; with noLimit it reaches 120 in six divisions.
  LineAxis(5, {{40, 90}});
  EXPECT_EQ(engine.ScaleMax(), 100);
  noLimit = true;
  LineAxis(5, {{40, 90}});
  EXPECT_EQ(engine.ScaleMax(), 120);
  EXPECT_EQ(engine.ScaleDivisions(), 6);
  EXPECT_EQ(Caption(), "[ ％ ]");
}

TEST_F(Axis, LabelsStandLeftOfTheirLinesAndTheCaptionAboveTheAxis) {
  // 0..100 in five steps over the 3000-twip plot gives 600-twip divisions.
  LineAxis(5, {{40, 90}});
  EXPECT_EQ(engine.DivisionHeight(), 600);
  const auto texts = Ops(DrawOpKind::Text);
  ASSERT_EQ(texts.size(), 7u);
  for (int i = 0; i < 6; ++i) {
    // Padded to 7 bytes of 90 twips, ending 100 twips left of the plot.
    EXPECT_EQ(texts[static_cast<size_t>(i)].x1, 500 - 100 - 7 * 90);
    // Label i sits 100 twips above line i, and the lines run up from the plot bottom at 3500,
    // which is the 500 top margin plus 3000.
    EXPECT_EQ(texts[static_cast<size_t>(i)].y1, 3500 - 100 - 600 * i);
    EXPECT_EQ(texts[static_cast<size_t>(i)].color, Rgb(0, 0, 0));
  }
  // The caption is the seventh text, 200 left of and 330 above the plot's top-left corner.
  EXPECT_EQ(texts[6].x1, 500 - 200);
  EXPECT_EQ(texts[6].y1, 500 - 330);
  const auto grid = Ops(DrawOpKind::Line);
  ASSERT_EQ(grid.size(), 6u);
  EXPECT_EQ(grid[5].y1, 3500 - 5 * 600);
  EXPECT_EQ(grid[5].x2, 9500);
  EXPECT_TRUE(rangeMessages.empty());
}

TEST_F(Axis, AnInvalidUnitWarnsAndDrawsAgainstTheFirstUnitsLadder) {
  // The 0..100 scale is left behind on purpose: the invalid unit must then draw 0..25 from unit
  // 0's ladder rather than reuse it, with an empty caption.
  LineAxis(5, {{40, 90}});  // leaves 0..100 behind
  units[0] = 5;
  LineAxis(0, {{3.2f, 17.9f}});
  // The warning goes to the range-message callback, not to a message box.
  EXPECT_EQ(rangeMessages, std::vector<std::string>{"気温レンジエラー"});
  EXPECT_TRUE(messages.boxes.empty());
  EXPECT_EQ(engine.ScaleMin(), 0);
  EXPECT_EQ(engine.ScaleMax(), 25);
  EXPECT_EQ(Caption(), "[  ]");
}

TEST_F(Axis, LaddersWithoutARowForTheDataTakeTheirEndRows) {
  // The very first axis of a run: nothing to fall back on.
  LineAxis(9, {{M, M}});
  // Kind 9 with no data takes its end row, -1..1 in four 750-twip divisions.
  EXPECT_EQ(engine.ScaleMin(), -1);
  EXPECT_EQ(engine.ScaleMax(), 1);
  EXPECT_EQ(engine.DivisionHeight(), 750);
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"-1.0", "-0.5", "0.0", "0.5", "1.0"}));
  // -20..300 lies beyond kind 9's ladder, so its last row, -300 in six divisions, is used. Solar
  // 2000 likewise gets the top row 1500, and neither case warns.
  LineAxis(9, {{-20, 300}});
  EXPECT_EQ(engine.ScaleMin(), -300);
  EXPECT_EQ(engine.ScaleDivisions(), 6);
  LineAxis(2, {{0, 2000}});
  EXPECT_EQ(engine.ScaleMax(), 1500);
  EXPECT_TRUE(rangeMessages.empty());
}

TEST_F(Axis, AnUnknownKindGetsZeroToOneInFifths) {
  // Kind 12 has no ladder: it warns and draws 0..1 in steps of 0.2, whatever the data.
  LineAxis(12, {{0.5f, 3}});
  EXPECT_EQ(rangeMessages, std::vector<std::string>{"その他のエラー"});
  EXPECT_EQ(AxisTexts(), (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
}

}  // namespace
}  // namespace orvane
