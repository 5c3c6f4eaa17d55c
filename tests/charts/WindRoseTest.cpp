// The wind roses: which rows each report's rose counts, the drawing's
// geometry and labels, and a golden display list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "DrawnBoxes.h"
#include "Golden.h"
#include "ProgramState.h"
#include "ReportScene.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "charts/ReportRoses.h"
#include "charts/WindRose.h"
#include "platform/RecordingSurface.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

using A = GraphArray;
using platform::DrawOpKind;
constexpr float M = kMissingValue;
constexpr platform::Color kGreen = 0x22DD22;

float Sum(const RosePercentages& p) { return std::accumulate(p.begin(), p.end(), 0.0f); }

TEST(RoseCounting, DetailedDailyRoseCountsWindWithADirection) {
  struct Case {
    const char* what;
    Series speeds;
    Series degrees;
    RosePercentages expected;
  };
  const Case cases[] = {
      {"0.2 counts, 0.19 does not; -999 and 361 have no direction; 0 and 360 are N",
       {0.2f, 0.19f, 5.0f, 5.0f, 3.0f, 3.0f, M},
       {10, 90, M, 361, 0, 360, 90},
       {100}},
      {"seven NE and three S",
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {45, 45, 45, 45, 45, 45, 45, 180, 180, 180},
       {0, 0, 70, 0, 0, 0, 0, 0, 30}},
      {"11.25 is N, 11.26 NNE, 348.75 NNW, 348.76 N",
       {1, 1, 1, 1},
       {11.25f, 11.26f, 348.75f, 348.76f},
       {50, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25}},
      {"all calm", {0.0f, 0.1f, M}, {0, 90, 180}, {}},
  };
  const RoseDef& rose = *FindRoseDef(Report::Detail, 8);
  for (const Case& c : cases) {
    scene::Arrays a;
    a.Missing(0);
    a[A::Wind] = c.speeds;
    a[A::WDir] = c.degrees;
    const RosePercentages p = CountRose(rose, a.Data({2006, 7, 20}));
    for (int k = 0; k < kCompassPoints; ++k) EXPECT_FLOAT_EQ(p[k], c.expected[k]) << c.what << " " << k;
  }
}

TEST(RoseCounting, DailyRoseCountsOnlyTheShownDay) {
  scene::Arrays a;
  a.Missing(72);
  for (int i = 0; i < 48; ++i) {  // the two days before: strong east wind
    a[A::Wind][static_cast<size_t>(i)] = 5;
    a[A::WDir][static_cast<size_t>(i)] = 90;
  }
  for (int i : {48, 50, 60}) {
    a[A::Wind][static_cast<size_t>(i)] = 2;
    a[A::WDir][static_cast<size_t>(i)] = 0;
  }
  a[A::Wind][71] = 2;
  a[A::WDir][71] = 90;
  a[A::MaxWind][55] = 3.0f;  // mean 0.1 (missing here), gust 3.0: the gust rose only
  a[A::MaxWindDir][55] = 90;
  const GraphData data = a.Data({2006, 1, 5});
  const RosePercentages mean = CountRose(*FindRoseDef(Report::Day, 8), data);
  EXPECT_FLOAT_EQ(mean[0], 75);
  EXPECT_FLOAT_EQ(mean[4], 25);
  const RosePercentages gust = CountRose(*FindRoseDef(Report::Day, 11), data);
  EXPECT_FLOAT_EQ(gust[4], 100);
}

TEST(RoseCounting, MonthlyRoseCountsOnlyTheShownMonth) {
  scene::Arrays a;
  a.Missing(28 + 31);  // February and March 2007
  for (int i = 0; i < 28; ++i) {
    a[A::Wind][static_cast<size_t>(i)] = 4;
    a.Names(A::ModeWindDirName)[static_cast<size_t>(i)] = "S";
  }
  auto day = [&](int d, float speed, const char* name) {
    a[A::Wind][static_cast<size_t>(28 + d - 1)] = speed;
    a.Names(A::ModeWindDirName)[static_cast<size_t>(28 + d - 1)] = name;
  };
  day(1, 0.2f, "NE");  // wind
  day(2, 0.1f, "N");   // calm
  day(3, 3.0f, "X");   // "X" and "-" are not counted
  day(4, 3.0f, "-");
  day(5, 3.0f, "-999");  // windy days without a point name: counted, in no sector
  day(6, 3.0f, "");
  day(7, 3.0f, "ne");
  day(8, 3.0f, "SW");
  const RosePercentages p = CountRose(*FindRoseDef(Report::Month, 8), a.Data({2007, 3, 5}));
  EXPECT_FLOAT_EQ(p[2], 20);
  EXPECT_FLOAT_EQ(p[10], 20);
  EXPECT_FLOAT_EQ(Sum(p), 40);

  // A January report skips the 31 days of December.
  scene::Arrays jan;
  jan.Missing(62);
  jan[A::MaxWind][5] = 9;  // a December gust
  jan.Names(A::MaxWindDirName)[5] = "W";
  jan[A::MaxWind][31] = 9;
  jan.Names(A::MaxWindDirName)[31] = "E";
  const RosePercentages g = CountRose(*FindRoseDef(Report::Month, 11), jan.Data({2007, 1, 9}));
  EXPECT_FLOAT_EQ(g[4], 100);
  EXPECT_FLOAT_EQ(g[12], 0);
}

TEST(RoseCounting, YearlyRoseCountsEveryPeriodWithWind) {
  scene::Arrays a;
  a.Missing(36);
  for (int i = 0; i < 36; ++i) {
    a[A::Wind][static_cast<size_t>(i)] = i < 6 ? 0.1f : 2.0f;
    a.Names(A::ModeWindDirName)[static_cast<size_t>(i)] = i % 2 ? "N" : "S";
  }
  const RosePercentages p = CountRose(*FindRoseDef(Report::Year, 8), a.Data({2006, 1, 1}));
  EXPECT_NEAR(p[0], 15 * 100.0f / 30, 1e-4);
  EXPECT_NEAR(p[8], 15 * 100.0f / 30, 1e-4);

  scene::Arrays none;  // no year file: one period without a value
  none.Missing(1);
  EXPECT_EQ(Sum(CountRose(*FindRoseDef(Report::Year, 11), none.Data({2006, 1, 1}))), 0);
  GraphData nothing;
  EXPECT_EQ(Sum(CountRose(*FindRoseDef(Report::Year, 11), nothing)), 0);
}

TEST(RoseCounting, DateLines) {
  EXPECT_EQ(RoseDateText(RoseDateLine::Day, {2006, 1, 5}), "2006年01月05日");
  EXPECT_EQ(RoseDateText(RoseDateLine::Month, {2006, 7, 5}), "2006年07月");
  EXPECT_EQ(RoseDateText(RoseDateLine::Year, {2006, 12, 31}), "2006年");
  EXPECT_EQ(RoseDateText(RoseDateLine::None, {2006, 12, 31}), "");
}

class RoseDrawing : public ::testing::Test {
 protected:
  platform::RecordingSurface target{6000, 5000};  // cx 3000, cy 2500, R 1900
  RoseStyle style;

  void Draw(const RosePercentages& p, int16_t labels = 0) {
    style.labelStyle = labels;
    target.ClearOps();
    DrawWindRose(target, RoseBox{0, 0, 6000, 5000}, p, RoseCaption{"風向出現率 (%)", 500, "2006年01月05日", 4100},
                 style);
  }
  std::vector<platform::DrawOp> Ops(DrawOpKind kind) const {
    std::vector<platform::DrawOp> out;
    for (const auto& op : target.Ops()) {
      if (op.kind == kind) out.push_back(op);
    }
    return out;
  }
  // Where the text was printed, or (-1, -1).
  std::pair<double, double> TextAt(const std::string& text) const {
    for (const auto& op : Ops(DrawOpKind::Text)) {
      if (op.text == text) return {op.x1, op.y1};
    }
    return {-1, -1};
  }
};

TEST_F(RoseDrawing, CornersLieOnTheRingOfTheirShare) {
  RosePercentages p{};
  p[4] = 10;   // E: half-way between rings 1 and 2
  p[8] = 60;   // S: the outer ring
  p[12] = 85;  // W: clipped to the outer ring
  Draw(p);
  const auto marks = Ops(DrawOpKind::FilledBox);
  ASSERT_EQ(marks.size(), 16u);
  auto centre = [&](int j) {
    const auto& m = marks[static_cast<size_t>(j)];
    return std::pair<double, double>{(m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2};
  };
  const double R = 1900;
  struct Case {
    int sector;
    double x, y;
  };
  for (const Case& c :
       {Case{0, 3000, 2500 - R / 4}, Case{4, 3000 + 1.5 * R / 4, 2500}, Case{8, 3000, 2500 + R},
        Case{12, 3000 - R, 2500},
        Case{2, 3000 + R / 4 * std::cos(std::numbers::pi / 4), 2500 - R / 4 * std::sin(std::numbers::pi / 4)}}) {
    EXPECT_NEAR(centre(c.sector).first, c.x, 1e-6) << c.sector;
    EXPECT_NEAR(centre(c.sector).second, c.y, 1e-6) << c.sector;
    EXPECT_EQ(marks[static_cast<size_t>(c.sector)].color, kGreen);
  }
  EXPECT_NEAR(marks[0].x2 - marks[0].x1, -40, 1e-9);  // 40 x 40 marks
}

TEST_F(RoseDrawing, RingsAndPolygonAreClosed) {
  Draw(RosePercentages{});
  const auto lines = Ops(DrawOpKind::Line);
  // 4 rings of 16 sides, 8 diameters, 16 polygon sides.
  ASSERT_EQ(lines.size(), 4u * 16 + 8 + 16);
  for (int k = 0; k < 4; ++k) {
    const auto& first = lines[static_cast<size_t>(16 * k)];
    const auto& last = lines[static_cast<size_t>(16 * k + 15)];
    EXPECT_EQ(last.x2, first.x1) << k;
    EXPECT_EQ(last.y2, first.y1) << k;
    EXPECT_DOUBLE_EQ(std::hypot(first.x1 - 3000, first.y1 - 2500), (k + 1) * 1900 / 4.0);
  }
  const auto& closing = lines.back();
  const auto& firstSide = lines[4 * 16 + 8];
  EXPECT_EQ(closing.x2, firstSide.x1);
  EXPECT_EQ(closing.y2, firstSide.y1);
  for (size_t i = 4 * 16 + 8; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].color, kGreen);
    EXPECT_EQ(lines[i].width, 2);
  }
}

TEST_F(RoseDrawing, LabelsInTheThreeStyles) {
  struct Case {
    int16_t style;
    const char* north;
    const char* northWest;
    const char* south;
    double southX;
    const char* west;
    double westX;
  };
  const double cx = 3000, R = 1900;
  for (const Case& c :
       {Case{0, "N", "NW", "S", cx - 50, "W", cx - R - 200}, Case{1, "北", "北西", "南", cx - 50, "西", cx - R - 200},
        Case{2, "0", "315", "180", cx - 150, "270", cx - R - 300},
        Case{5, "0", "315", "180", cx - 150, "270", cx - R - 300}}) {
    Draw(RosePercentages{}, c.style);
    EXPECT_EQ(TextAt(c.north), (std::pair<double, double>{cx - 50, 2500 - R - 200})) << c.style;
    EXPECT_EQ(TextAt(c.south).first, c.southX) << c.style;
    EXPECT_EQ(TextAt(c.west), (std::pair<double, double>{c.westX, 2450})) << c.style;
    EXPECT_NE(TextAt(c.northWest).first, -1) << c.style;
  }
  Draw(RosePercentages{}, 0);
  EXPECT_EQ(TextAt("0%"), (std::pair<double, double>{cx + 475, 2530}));
  EXPECT_EQ(TextAt("60%"), (std::pair<double, double>{cx + 1900, 2530}));
  EXPECT_EQ(TextAt("風向出現率 (%)"), (std::pair<double, double>{2500, 100}));
  EXPECT_EQ(TextAt("2006年01月05日"), (std::pair<double, double>{4100, 100}));
  EXPECT_EQ(Ops(DrawOpKind::Text).size(), 2u + 4 + 16);
  // The labels stay in the 10-point black label font.
  EXPECT_EQ(target.FontSize(), 10);
  EXPECT_EQ(target.ForeColor(), 0);
  EXPECT_FALSE(target.FontBold());
}

// Seen on the screen: "60%" printed over "E", and the outer ring's side
// drawn across "北東" and "NNE". No label of a rose overlaps another, and
// no compass label meets a line, in the boxes of the main window and the
// test box, in every style, on the screen and in a printed cell; each
// label stays inside its box.
TEST_F(RoseDrawing, NoLabelOverlapsAnother) {
  struct Box {
    const char* what;
    double width, height;
  };
  const Box boxes[] = {{"detailed daily box", 4935, 4935}, {"report box", 13455, 5295}, {"test box", 6000, 5000}};
  for (const Box& b : boxes) {
    for (bool printed : {false, true}) {
      for (int16_t labels : {0, 1, 2}) {
        SCOPED_TRACE(std::string(b.what) + (printed ? " printed" : " screen") + " style " + std::to_string(labels));
        platform::RecordingSurface surface(b.width + 2000, b.height + 2000);
        surface.SetFontSize(9);
        RoseStyle drawn = printed ? PrintedCellRoseStyle() : RoseStyle{};
        drawn.labelStyle = labels;
        const RoseBox box{1000, 1000, b.width, b.height};
        DrawWindRose(surface, box, RosePercentages{}, RoseCaption{"風向出現率 (%)", 500, "", 0}, drawn);
        std::vector<test::Box> texts;
        for (const auto& op : surface.Ops()) {
          if (op.kind != DrawOpKind::Text || op.text == "風向出現率 (%)") continue;
          const test::Box t = test::DrawnBox(op);
          EXPECT_TRUE(t.left >= box.left && t.right <= box.left + box.width && t.top >= box.top &&
                      t.bottom <= box.top + box.height)
              << op.text << " " << test::Describe(t);
          for (const test::Box& other : texts) EXPECT_FALSE(test::Overlap(t, other)) << op.text << test::Describe(t);
          texts.push_back(t);
          if (op.text.back() == '%') continue;  // the ring labels stand among the lines
          for (const auto& line : surface.Ops()) {
            EXPECT_FALSE(test::StrokeEnters(line, t)) << op.text << " " << platform::RecordingSurface::DumpOp(line);
          }
        }
        // A printed cell leaves out a ring label on the polygon: here "0%",
        // every sector lying on the 0 % ring.
        EXPECT_EQ(texts.size(), (printed ? 3u : 4u) + 16u);
      }
    }
  }
}

TEST_F(RoseDrawing, ABoxTooSmallGetsOnlyItsTitleAndDate) {
  platform::RecordingSurface small(1200, 1000);  // R = -100
  DrawWindRose(small, RosePercentages{}, "最大時風向出現率 (%)", 900, 0, "2006年", 1100);
  ASSERT_EQ(small.Ops().size(), 3u);
  EXPECT_EQ(small.Ops()[0].kind, DrawOpKind::Clear);
  EXPECT_EQ(small.Ops()[1].text, "最大時風向出現率 (%)");
  EXPECT_EQ(small.Ops()[1].y1, 100);  // inside the box
  EXPECT_EQ(small.Ops()[2].text, "2006年");
  EXPECT_EQ(small.Ops()[2].x1, 100);
}

// A printed cell: drawn into its box on a page that keeps what is on it,
// in the page's font, with a wide polygon and the cell's frame.
TEST(RosePrinted, DrawsIntoItsCellOfThePage) {
  platform::RecordingSurface page(12000, 16000);
  page.SetPrinter(true);
  page.SetFontBold(false);
  page.Line(0, 0, 10, 10);  // something already on the page
  RoseStyle printed = PrintedCellRoseStyle();
  printed.labelStyle = 2;
  const RoseBox cell{6100, 2000, 4000, 5000};  // cx 8100, cy 4500, R 1400
  DrawWindRose(page, cell, RosePercentages{}, RoseCaption{"風向出現率(%)", 600, "", 0}, printed);
  const auto& ops = page.Ops();
  EXPECT_EQ(ops.front().kind, DrawOpKind::Line);  // not cleared
  const auto title = std::find_if(ops.begin(), ops.end(), [](const platform::DrawOp& op) { return !op.text.empty(); });
  ASSERT_NE(title, ops.end());
  EXPECT_EQ(title->text, "風向出現率(%)");
  EXPECT_EQ(title->x1, 8100 - 600);
  EXPECT_EQ(title->y1, 4500 - 1400 - 400);
  EXPECT_EQ(title->font.size, 9);
  EXPECT_FALSE(title->font.bold);
  for (const auto& op : ops) {
    if (op.kind == DrawOpKind::Text && op.text == "180") {
      EXPECT_EQ(op.x1, 8100 - 50);
    }
    if (op.color == kGreen) {
      EXPECT_EQ(op.width, 10);
    }
  }
  EXPECT_EQ(ops.back().kind, DrawOpKind::Box);
  EXPECT_EQ(ops.back().x1, 6100);
  EXPECT_EQ(ops.back().y2, 7000);
  EXPECT_EQ(page.DrawWidth(), 1);
}

// Seen on paper: the small roses of the stacked wind pages ran their ring
// labels together and printed "0%" on the polygon, and "60%" half a
// millimetre before "E" read as "60%E". A printed cell leaves out a ring
// label that would meet a spoke, a ring, the label before it or the
// polygon, or come closer than a blank to a compass label, and stands E a
// blank past the outer ring's label; the screen's roses keep all four.
TEST(RosePrinted, LeavesOutRingLabelsThatWouldMeetTheRose) {
  struct Case {
    const char* what;
    double side;            // a square cell
    std::vector<int> at40;  // sectors at 40 %, the others at 0
    bool printed;
    std::vector<std::string> rings;
  };
  const Case cases[] = {
      {"R 1400: 0% on the spoke", 4000, {}, true, {"20%", "40%", "60%"}},
      {"R 1400: the polygon through 40%", 4000, {4, 5}, true, {"20%", "60%"}},
      {"R 1120: 20% and 40% on the next ring", 3440, {}, true, {"60%"}},
      {"the screen keeps them", 4000, {4, 5}, false, {"0%", "20%", "40%", "60%"}},
  };
  for (const Case& c : cases) {
    platform::RecordingSurface page(12000, 16000);
    page.SetPrinter(true);
    RosePercentages percent{};
    for (int j : c.at40) percent[static_cast<size_t>(j)] = 40;
    RoseStyle style = c.printed ? PrintedCellRoseStyle() : RoseStyle{};
    style.clear = false;
    style.setFonts = false;
    DrawWindRose(page, RoseBox{1000, 1000, c.side, c.side}, percent, RoseCaption{"風向出現率(%)", 600, "", 0}, style);
    std::vector<std::string> rings;
    for (const auto& op : page.Ops()) {
      if (op.kind == DrawOpKind::Text && op.text.back() == '%') rings.push_back(op.text);
    }
    EXPECT_EQ(rings, c.rings) << c.what;
    for (const std::string& clash : test::TextClashes(page.Ops())) {
      if (c.printed) ADD_FAILURE() << c.what << ": " << clash;
    }
    if (!c.printed) continue;
    const auto east =
        std::find_if(page.Ops().begin(), page.Ops().end(), [](const platform::DrawOp& op) { return op.text == "E"; });
    ASSERT_NE(east, page.Ops().end());
    const double outerLabelEnd = 1000 + c.side / 2 + RoseRadius(RoseBox{0, 0, c.side, c.side}) + 3 * 90;
    EXPECT_EQ(east->x1, outerLabelEnd + 90) << c.what;
  }
}

// A rose so small that "ESE" stands right under the outer ring's label:
// the printed cell leaves "60%" out, the screen keeps it.
TEST(RosePrinted, LeavesOutARingLabelByACompassLabel) {
  for (const bool printed : {true, false}) {
    platform::RecordingSurface page(12000, 16000);
    RoseStyle style = printed ? PrintedCellRoseStyle() : RoseStyle{};
    style.setFonts = false;
    DrawWindRose(page, RoseBox{1000, 1000, 2700, 2700}, RosePercentages{}, RoseCaption{"", 600, "", 0}, style);
    std::optional<test::Box> outer;
    std::optional<test::Box> ese;
    for (const auto& op : page.Ops()) {
      if (op.text == "60%") outer = test::DrawnBox(op);
      if (op.text == "ESE") ese = test::DrawnBox(op);
    }
    ASSERT_TRUE(ese.has_value());
    EXPECT_EQ(outer.has_value(), !printed);
    if (outer) {
      EXPECT_TRUE(test::Overlap(*outer, *ese, 90)) << "within a blank";
    }
  }
}

TEST(RoseGolden, DailyRoseMatchesItsDisplayList) {
  test::ScopedProgramState state;
  scene::Arrays a = scene::Weather(72);
  platform::RecordingSurface target(6000, 5000);
  DrawReportRose(target, *FindRoseDef(Report::Day, 8), a.Data({2006, 7, 5}), 1);  // Japanese names
  EXPECT_TRUE(test::MatchesGolden(target.Dump(), "charts/wind_rose_day.txt"));
}

}  // namespace
}  // namespace orvane
