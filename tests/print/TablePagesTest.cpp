// Header block, grid printers and report table pages, on a recording page
// with fixed text metrics (a line is 180 twips at 9 points).
#include <gtest/gtest.h>

#include <algorithm>

#include "PrintFixture.h"
#include "print/GridPrinters.h"
#include "print/PageFrame.h"
#include "print/PrintSnapshot.h"
#include "print/RenderPage.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::RecordingSurface;
using test::kA4Height;
using test::kA4Width;
using test::kLine;

// Upright A4 recording sheet, flagged as a printer before anything is drawn on it; the paged-grid
// and table-page tests all start from it.
RecordingSurface A4() {
  RecordingSurface s(kA4Width, kA4Height);
  s.SetPrinter(true);
  return s;
}

// The header goes through the same path as a print: the layout for `code` snapshots `source`, then
// turns the snapshot's header texts into lines.
std::vector<std::string> HeaderOf(int code, const test::FakePrintSource& source) {
  const PageLayout* layout = PageLayoutOf(code);
  EXPECT_NE(layout, nullptr);
  return ReportHeaderLines(*layout, TakePrintSnapshot(*layout, source).header);
}

TEST(ReportHeader, TitleAndDateLineFollowThePageFamily) {
  test::FakePrintSource source;  // 2006-07-05
  const std::string group = "グループ名 東京  プルベット名 本社";
  struct Case {
    int code;
    const char* title;
    const char* date;
  };
  // Codes 1 to 11 show the full date, codes 13 to 19 show year and month, and codes 20 to 25 show
  // only the year; the title differs within a family (詳細日報 against 日報, 月報一覧 against 月報).
  const Case cases[] = {
      {1, "詳細日報", "表示日  2006/07/05"}, {2, "詳細日報", "表示日  2006/07/05"},
      {6, "詳細日報", "表示日  2006/07/05"}, {7, "日報", "表示日  2006/07/05"},
      {11, "日報", "表示日  2006/07/05"},    {13, "月報一覧", "表示日  2006/07"},
      {14, "月報", "表示日  2006/07"},       {19, "月報", "表示日  2006/07"},
      {20, "年報一覧", "表示日  2006年"},    {23, "年報", "表示日  2006年"},
      {25, "年報", "表示日  2006年"},
  };
  for (const Case& c : cases) {
    // Every code gives exactly four lines: title, date, the group and station line, then an empty
    // line that keeps a gap before the content.
    EXPECT_EQ(HeaderOf(c.code, source), (std::vector<std::string>{c.title, c.date, group, ""})) << "code " << c.code;
  }
}

TEST(ReportHeader, DetailTitleIsTheTabCaptionAsTheViewLeftIt) {
  test::FakePrintSource source;
  source.captions[{PrintTabs::Detail, 0}] = "詳細日報一覧";  // not built yet
  // Code 3 takes its title from the detail tab's caption at index 0, not from a fixed string.
  EXPECT_EQ(HeaderOf(3, source).front(), "詳細日報一覧");
}

TEST(ReportHeader, AnEmptyStationStillPrintsTheWholeLabel) {
  test::FakePrintSource source;
  source.pluvet.clear();
  // Only the station's name is dropped; the label text and its trailing space stay.
  EXPECT_EQ(HeaderOf(7, source)[2], "グループ名 東京  プルベット名 ");
}

TEST(ReportHeader, LinesStartAtTheMarginsAndLeaveTheContentFourLinesBelow) {
  for (const bool landscape : {false, true}) {
    RecordingSurface s(landscape ? kA4Height : kA4Width, landscape ? kA4Width : kA4Height);
    const PageFrame f(s);
    // Code 7's layout is used for both orientations, so only the sheet's size changes between the
    // two passes.
    PrintReportHeader(s, f, *PageLayoutOf(7), HeaderTexts{{2006, 7, 5}, 9, "東京", "本社", "日報", ""});
    ASSERT_EQ(s.Ops().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(s.Ops()[i].x1, 0.1f * static_cast<float>(f.W));
      // Line i starts at a tenth of the height plus i lines: with a 180-twip line that is 0, 180,
      // 360 and 540 below the top margin.
      EXPECT_FLOAT_EQ(s.Ops()[i].y1, 0.1f * static_cast<float>(f.H) + static_cast<float>(i * kLine));
    }
    // The current position ends 720 twips below the top margin (4 lines), where the content
    // starts.
    EXPECT_FLOAT_EQ(s.CurrentY(), f.T + 4 * kLine);
  }
}

std::vector<std::vector<DrawOp>> Pages(const RecordingSurface& s) { return test::PagesOf(s); }

// Row slots on a page: its horizontal rules less the top one.
int Slots(const std::vector<DrawOp>& page) {
  // For example, a table of 38 rows draws 39 horizontal rules, which gives 38 slots.
  return static_cast<int>(
             std::count_if(page.begin(), page.end(),
                           [](const DrawOp& op) { return op.kind == DrawOpKind::Line && op.y1 == op.y2; })) -
         1;
}

std::vector<std::string> Texts(const std::vector<DrawOp>& page) {
  std::vector<std::string> out;
  for (const DrawOp& op : page) {
    if (op.kind == DrawOpKind::Text) out.push_back(op.text);
  }
  return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(PagedGrid, TheDetailedDailyTableTakesThreeNumberedPagesWithRepeatedHeadings) {
  RecordingSurface s = A4();
  const PageFrame f(s);
  // Start below where a four-line header would end, as on a real first page.
  s.SetCurrentY(f.T + 4 * kLine);
  PrintGridPaged(s, GridTexts::Of(test::NumberedTable(146, 4)));

  const auto pages = Pages(s);
  ASSERT_EQ(pages.size(), 3u);
  // The first page holds fewer slots than a continuation page because it starts four lines lower.
  EXPECT_EQ(Slots(pages[0]), 53);
  EXPECT_EQ(Slots(pages[1]), 56);
  EXPECT_EQ(Slots(pages[2]), 41);
  for (size_t p = 0; p < 3; ++p) {
    const auto texts = Texts(pages[p]);
    // Each of the three pages carries its number and repeats the headings (見出し0) and units (単位3).
    EXPECT_TRUE(Has(texts, "Page " + std::to_string(p + 1))) << p;
    EXPECT_TRUE(Has(texts, "見出し0")) << p;
    EXPECT_TRUE(Has(texts, "単位3")) << p;
  }
  // Page 2 goes on with the first row page 1 could not hold, page 3 ends
  // with the last one.
  EXPECT_TRUE(Has(Texts(pages[0]), "52,0"));
  EXPECT_FALSE(Has(Texts(pages[0]), "53,0"));
  EXPECT_TRUE(Has(Texts(pages[1]), "53,0"));
  EXPECT_TRUE(Has(Texts(pages[2]), "145,3"));

  // The number stands at the left margin two lines above the top margin;
  // continuation pages start at the top margin.
  const auto number =
      std::find_if(pages[1].begin(), pages[1].end(), [](const DrawOp& op) { return op.text == "Page 2"; });
  EXPECT_FLOAT_EQ(number->x1, f.L);
  // The number sits above the top margin, two 180-twip lines above a tenth of the height.
  EXPECT_FLOAT_EQ(number->y1, 0.1 * f.H - 2 * kLine);
  EXPECT_DOUBLE_EQ(pages[1].front().y1, 0.1 * f.H);
}

TEST(PagedGrid, ATableThatFitsPrintsNoNumberAndNoFurtherPage) {
  RecordingSurface s = A4();
  const PageFrame f(s);
  s.SetCurrentY(f.T + 4 * kLine);
  PrintGridPaged(s, GridTexts::Of(test::NumberedTable(38, 20)));
  EXPECT_TRUE(s.PageBreaks().empty());
  const auto texts = Texts(Pages(s)[0]);
  // No text on the page starts with "Page".
  EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Page", 0) == 0; }));
  // 39 rules across, 21 down from the table's top to its last rule.
  EXPECT_EQ(Slots(Pages(s)[0]), 38);
  const auto& ops = s.Ops();
  // A row is 240 twips high, so the last rule lies 38 × 240 = 9120 twips below the table's top.
  const double lastRule = f.T + 4 * kLine + 38 * 240.0;
  EXPECT_EQ(std::count_if(
                ops.begin(), ops.end(),
                [&](const DrawOp& op) { return op.kind == DrawOpKind::Line && op.x1 == op.x2 && op.y2 == lastRule; }),
            21);
}

TEST(PagedGrid, RowsTallerThanAPageStillMoveTheTableOnAndEnd) {
  RecordingSurface s = A4();
  GridTexts grid = GridTexts::Of(test::NumberedTable(5, 2));
  // A 20000-twip row is taller than the whole sheet, yet each page must still take at least one
  // row so that printing ends.
  grid.rowHeight = 20000;
  s.SetCurrentY(3000);
  PrintGridPaged(s, grid);
  const auto pages = Pages(s);
  // Row 0 alone, then the headings and one row more on every page.
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(Slots(pages[0]), 1);
  EXPECT_EQ(Slots(pages[1]), 2);  // row 0 again, row 1
  for (size_t p = 2; p < 5; ++p) EXPECT_EQ(Slots(pages[p]), 3) << p;
  // The fifth page holds the last cell, row 4 column 1.
  EXPECT_TRUE(Has(Texts(pages[4]), "4,1"));
}

TEST(PagedGrid, TextsShrinkUntilTheyFitTheirColumnAndEachCellStartsAt9Points) {
  RecordingSurface s = A4();
  const PageFrame f(s);
  ReportTable t = test::NumberedTable(3, 20);  // columns of 0.8 W / 20 = 476 twips
  t.cells[0][0] = "最大瞬間風速時刻";          // 16 bytes: 1440 at 9 pt
  s.SetCurrentY(f.T);
  PrintGridPaged(s, GridTexts::Of(t));
  const auto& ops = s.Ops();
  const auto first =
      std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "最大瞬間風速時刻"; });
  ASSERT_NE(first, ops.end());
  // 16 bytes x 10 x size < 476: 2 points (320); 3 points would be 480.
  EXPECT_EQ(first->font.size, 2);
  // The next cell ("見出し1", 7 bytes) is measured from 9 points again and
  // fits at 6 (420); after the table the size is 9.
  EXPECT_EQ((first + 1)->font.size, 6);
  // Shrinking changes only the cell being drawn; the surface is back at 9 points after the table.
  EXPECT_EQ(s.FontSize(), 9);
  // Centred in its cell.
  EXPECT_NEAR(first->x1, f.L + 476.3 / 2 - 16 * 20 / 2.0, 0.5);
  // The row's middle is 120 twips (half of 240) below the top, less half of a 2-point line: 40
  // twips at 20 twips per point, so 20.
  EXPECT_NEAR(first->y1, f.T + 120 - 20, 1e-6);
}

TEST(FittedGrid, RowsShareTheHeightDownToTheBottomMarginExactly) {
  RecordingSurface s = A4();
  const PageFrame f(s);
  const double top = f.H / 3.0;
  s.SetCurrentY(top);
  PrintGridFitted(s, GridTexts::Of(test::NumberedTable(33, 4)));
  // Fitted rows are not 240 high: the space from `top` down to 0.9 H is split evenly over the 33
  // rows.
  const double rowHeight = (0.9 * f.H - top) / 33;
  const double x0 = f.L + 255;
  const double width = (f.W8 - 710) / 4;
  std::vector<double> across;
  for (const DrawOp& op : s.Ops()) {
    if (op.kind != DrawOpKind::Line) continue;
    if (op.y1 == op.y2) {
      across.push_back(op.y1);
      EXPECT_DOUBLE_EQ(op.x1, x0);
      EXPECT_DOUBLE_EQ(op.x2, x0 + width);
    } else {
      EXPECT_DOUBLE_EQ(op.y1, top);
      EXPECT_NEAR(op.y2, 0.9 * f.H, 1e-6);
    }
  }
  // 33 rows draw 34 horizontal rules, the last one exactly at 0.9 H.
  ASSERT_EQ(across.size(), 34u);
  EXPECT_NEAR(across[1] - across[0], rowHeight, 1e-6);
  EXPECT_NEAR(across.back(), 0.9 * f.H, 1e-6);
  // A fitted grid never breaks the page.
  EXPECT_TRUE(s.PageBreaks().empty());
}

TEST(TablePage, HeaderOnTheFirstPageOnlyThenTheGrid) {
  test::FakePrintSource source;
  source.grids[0] = test::NumberedTable(146, 13);
  PrintSnapshot snap = TakePrintSnapshot(*PageLayoutOf(1), source);
  RecordingSurface s = A4();
  // Render at 9 points, the size the header and grid metrics are based on.
  s.SetFontSize(9);
  ASSERT_TRUE(RenderPage(s, *PageLayoutOf(1), snap).ok);
  const auto pages = Pages(s);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(Texts(pages[0]).front(), "詳細日報");
  // Continuation pages carry no report header, only the grid and its page number.
  EXPECT_FALSE(Has(Texts(pages[1]), "詳細日報"));
  EXPECT_TRUE(Has(Texts(pages[1]), "Page 2"));
}

}  // namespace
}  // namespace orvane
