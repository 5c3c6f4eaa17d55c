// The three-site comparison page: its site lines and view line, the
// narrow table beside a graph for a day or a month, the year table over
// pages, the three year graphs.
#include <gtest/gtest.h>

#include <algorithm>

#include "CaseNames.h"
#include "PrintFixture.h"
#include "ProgramState.h"
#include "compare/ThreePlaceSeries.h"
#include "print/PageFrame.h"
#include "print/RenderPage.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::RecordingSurface;
using test::kLine;
using test::Rect;

class ThreeSitePage : public ::testing::Test {
 protected:
  void SetUp() override {
    source_.code = 27;
    source_.captions[{PrintTabs::SitePeriod, 0}] = "2006年7月5日 日報";
    source_.captions[{PrintTabs::SitePeriod, 2}] = "2006年 年報";
    source_.captions[{PrintTabs::SiteDay, 1}] = "降水量";
    source_.captions[{PrintTabs::SiteYear, 0}] = "一覧表";
    source_.captions[{PrintTabs::SiteYear, 1}] = "グラフ";
    for (int i = 0; i < 5; ++i) source_.siteGrids[static_cast<size_t>(i)] = test::NumberedTable(30, 4);
    source_.siteGrids[4] = test::NumberedTable(40, 12);
    for (SiteSeries* s : {&SiteDayRain, &SiteYearMaxTemp, &SiteYearMinTemp, &SiteYearRain}) {
      for (Series& site : *s) site = test::Wave(s == &SiteDayRain ? 24 : 36, 10, 5);
    }
  }
  void Render(int period, int element) {
    source_.selected[PrintTabs::SitePeriod] = period;
    const PrintTabs elements[3] = {PrintTabs::SiteDay, PrintTabs::SiteMonth, PrintTabs::SiteYear};
    source_.selected[elements[period]] = element;
    page_ = test::PrintedSheet();
    PrintSnapshot snap = TakePrintSnapshot(*PageLayoutOf(27), source_);
    ASSERT_TRUE(RenderPage(*page_, *PageLayoutOf(27), snap).ok);
  }

  std::vector<Rect> Frames() const {
    std::vector<Rect> out;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind == DrawOpKind::Box && op.width == 1) out.push_back({op.x1, op.y1, op.x2, op.y2});
    }
    return out;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind == DrawOpKind::Text) out.push_back(op.text);
    }
    return out;
  }

  test::ScopedProgramState state_;
  test::FakePrintSource source_;
  std::unique_ptr<RecordingSurface> page_;
};

TEST_F(ThreeSitePage, SiteLinesAndTheViewShown) {
  Render(0, 1);
  const std::vector<std::string> texts = Texts();
  const std::vector<std::string> header(texts.begin(), texts.begin() + 7);
  EXPECT_EQ(header,
            (std::vector<std::string>{
                "3地点比較", "A地点  グループ名 東京  プルベット名 本社", "B地点  グループ名 大阪  プルベット名 支社",
                "C地点  グループ名 未選択  プルベット名 未選択", "", "2006年7月5日 日報 降水量", ""}));
}

TEST_F(ThreeSitePage, ADayOrMonthPrintsTheNarrowTableBesideItsGraph) {
  Render(0, 1);
  const PageFrame f(*page_);
  const double top = f.T + 7 * kLine;
  const double quarter = (f.W8 - 710.0) / 4;
  // The table: from 255 right of the margin, down to exactly 0.9 H.
  double lowest = 0;
  for (const DrawOp& op : page_->Ops()) {
    if (op.kind == DrawOpKind::Line && op.y1 == op.y2 && op.x1 == f.L + 255) lowest = std::max(lowest, op.y1);
  }
  EXPECT_NEAR(lowest, 0.9 * f.H, 1e-6);
  const std::vector<Rect> frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_NEAR(frames[0].left, f.L + 455 + quarter, 1e-3);
  EXPECT_NEAR(frames[0].top, top, 1e-3);
  EXPECT_NEAR(frames[0].right - frames[0].left, 3 * quarter, 1e-3);
  EXPECT_NEAR(frames[0].bottom - frames[0].top, f.H8 - 1400, 1e-3);
  const auto texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "降水量比較グラフ"), texts.end());
  EXPECT_TRUE(page_->PageBreaks().empty());
}

TEST_F(ThreeSitePage, TheYearTableContinuesOverPages) {
  source_.siteGrids[4] = test::NumberedTable(80, 12);
  Render(2, 0);
  EXPECT_EQ(page_->PageBreaks().size(), 1u);
  EXPECT_TRUE(Frames().empty());
}

TEST_F(ThreeSitePage, TheYearGraphsStandTwoAboveOne) {
  Render(2, 1);
  const PageFrame f(*page_);
  const double top = f.T + 7 * kLine;
  const double cw = (f.W8 - 710.0) / 2;
  const double ch = (f.H8 - 1600.0) / 2;
  const std::vector<Rect> frames = Frames();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_NEAR(frames[0].left, f.L + 255, 1e-3);
  EXPECT_NEAR(frames[1].left, f.L + 455 + cw, 1e-3);
  EXPECT_NEAR(frames[1].top, top, 1e-3);
  EXPECT_NEAR(frames[2].top, top + ch + 200, 1e-3);
  EXPECT_NEAR(frames[2].right - frames[2].left, f.W8 - 510, 1e-3);
  for (const Rect& r : frames) EXPECT_NEAR(r.bottom - r.top, ch, 1e-3);
  const auto texts = Texts();
  for (const char* title : {"最高気温", "最低気温", "降水量比較グラフ"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
  }
}

// Seen on paper: the legend's "A地点" printed over the graph's title.
TEST_F(ThreeSitePage, EveryGraphsTitleStandsClearOfItsLegend) {
  const std::pair<int, int> views[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}};
  for (const auto& [period, element] : views) {
    source_.selected[PrintTabs::SiteMonth] = element;
    Render(period, element);
    EXPECT_EQ(test::TitlesOverLegends(*page_), std::vector<std::string>{}) << period << "," << element;
    // Still inside the graph's frame.
    const std::vector<Rect> frames = Frames();
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind == DrawOpKind::Text && op.font.bold && op.color == platform::Rgb(105, 105, 105)) {
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const Rect& r) { return op.y1 > r.top; })) << op.text;
      }
    }
  }
}

// A table of the three-site view and the headings that head more than one
// of its columns: each text with its first column.
struct SiteTableCase {
  const char* what;
  int period, element;
  size_t pages;  // on A4 upright
  std::vector<std::pair<std::string, int>> headings;
};

void PrintTo(const SiteTableCase& c, std::ostream* os) { *os << c.what; }

class ThreeSiteTables : public ThreeSitePage, public ::testing::WithParamInterface<SiteTableCase> {};

// What a page holds of its table: the texts and rules within the table's
// left and right edges, from its top rule down to its bottom rule.
std::vector<DrawOp> TableOps(const std::vector<DrawOp>& page, double left, double right) {
  double top = 1e9;
  double bottom = -1e9;
  for (const DrawOp& op : page) {
    if (op.kind == DrawOpKind::Line && op.y1 == op.y2 && op.x1 == left) {
      top = std::min(top, op.y1);
      bottom = std::max(bottom, op.y1);
    }
  }
  std::vector<DrawOp> ops;
  for (const DrawOp& op : page) {
    const test::Box b = test::DrawnBox(op);
    if (b.left >= left - 1e-6 && b.right <= right + 1e-6 && b.top >= top - 1e-6 && b.bottom <= bottom + 1e-6) {
      ops.push_back(op);
    }
  }
  return ops;
}

// Seen on paper (A4 upright): the day, month and year tables printed
// "地点名" (the year table "平均気温", ...) once in each of the three
// columns that the screen heads with one merged cell, every glyph touching
// its column's rules; and the year table's second page repeated only 要素
// and 単位, its twelve columns not saying which site each holds. Every page
// prints each such heading once, centred over its columns, and the row of
// the sites' names; no text comes closer than a tenth of its height to a
// rule or another text.
TEST_P(ThreeSiteTables, EveryPageNamesTheSitesUnderMergedHeadingsClearOfTheRules) {
  const SiteTableCase& c = GetParam();
  const std::vector<ReportTable> tables = test::ThreeSiteTables();
  std::copy(tables.begin(), tables.end(), source_.siteGrids.begin());
  Render(c.period, c.element);
  const PageFrame f(*page_);
  const bool year = c.period == 2;
  const double left = year ? f.L : f.L + 255;
  const double width = year ? f.W8 : (f.W8 - 710.0) / 4;
  const double column = width / (year ? 13 : 4);
  const std::vector<std::vector<DrawOp>> pages = test::PagesOf(*page_);
  ASSERT_EQ(pages.size(), c.pages);
  for (size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const std::vector<DrawOp> table = TableOps(pages[p], left, left + width);
    for (const std::string& clash : test::TextClashes(table, 0, 0.1)) ADD_FAILURE() << clash;
    for (const std::pair<std::string, int>& h : c.headings) {
      const std::string& heading = h.first;
      const int first = h.second;
      std::vector<DrawOp> printed;
      std::copy_if(table.begin(), table.end(), std::back_inserter(printed),
                   [&](const DrawOp& op) { return op.text == heading; });
      ASSERT_EQ(printed.size(), 1u) << heading;
      const test::Box b = test::DrawnBox(printed[0]);
      EXPECT_NEAR((b.left + b.right) / 2, left + (first + 1.5) * column, 0.01) << heading;
    }
    for (const char* site : {"A地点", "B地点", "C地点"}) {
      EXPECT_EQ(std::count_if(table.begin(), table.end(), [&](const DrawOp& op) { return op.text == site; }),
                year ? 4 : 1)
          << site;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Views, ThreeSiteTables,
    ::testing::Values(
        SiteTableCase{"day temperature", 0, 0, 1, {{"地点名", 1}}},
        SiteTableCase{"day rainfall", 0, 1, 1, {{"地点名", 1}}},
        SiteTableCase{"month temperature", 1, 0, 1, {{"地点名", 1}}},
        SiteTableCase{"month rainfall", 1, 1, 1, {{"地点名", 1}}},
        SiteTableCase{
            "year table", 2, 0, 2, {{"平均気温", 1}, {"最高気温", 4}, {"最低気温", 7}, {"降水量", 10}, {"mm", 10}}}),
    test::NameFrom(&SiteTableCase::what));

}  // namespace
}  // namespace orvane
