// Pages on paper smaller than A4 or with wide margins: the page is laid out
// on the whole sheet and, when it reaches past what the printer reaches,
// scaled down uniformly into the printable area, never cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CaseNames.h"
#include "DrawnBoxes.h"
#include "PrintFixture.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "compare/ThreePlaceSeries.h"
#include "print/PageFit.h"
#include "print/PrintCommand.h"
#include "print/RenderPage.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::PageOrientation;
using platform::RecordingSurface;
using test::kTwipsPerMillimetre;
using test::Rect;

// A fixed-layout page (or a paged table) and the view it prints.
struct PageCase {
  const char* what;
  int code;
  int sitePeriod = 0;
  int siteElement = 0;
};

const PageCase kPages[] = {
    {"detailed daily table", 1},
    {"detailed daily graphs", 2},
    {"detailed daily wind with rose", 4},
    {"detailed daily ground temperature", 6},
    {"daily graphs", 8},
    {"daily wind with rose", 10},
    {"monthly wind with rose", 17},
    {"yearly graphs", 21},
    {"three sites day", 27, 0, 0},
    {"three sites month rain", 27, 1, 1},
    {"three sites year table", 27, 2, 0},
    {"three sites year graphs", 27, 2, 1},
    {"24 hour temperature forecast", 28},
    {"24 hour humidity forecast", 30},
    {"12 month forecast", 32},
};

struct PaperCase {
  const char* what;
  double width, height;  // upright
  PageOrientation orientation;
  Rect margins;  // millimetres
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.what; }

class PageFit : public ::testing::TestWithParam<PaperCase> {
 protected:
  void SetUp() override {
    const PaperCase& paper = GetParam();
    device_.paperWidth = paper.width;
    device_.paperHeight = paper.height;
    device_.setup.orientation = paper.orientation;
    const Rect& m = paper.margins;
    device_.margins = {m.left * kTwipsPerMillimetre, m.top * kTwipsPerMillimetre, m.right * kTwipsPerMillimetre,
                       m.bottom * kTwipsPerMillimetre};
    source_.grids[0] = test::NumberedTable(146, 12);
    for (int i = 0; i < 4; ++i) source_.siteGrids[static_cast<size_t>(i)] = test::NumberedTable(39, 4);
    source_.siteGrids[4] = test::NumberedTable(40, 13);
    for (SiteSeries* s : {&SiteDayTemp, &SiteDayRain, &SiteMonthTemp, &SiteMonthRain}) {
      for (Series& site : *s) site = test::Wave(s == &SiteDayTemp || s == &SiteDayRain ? 24 : 31, 10, 5);
    }
    for (SiteSeries* s : {&SiteYearMaxTemp, &SiteYearMinTemp, &SiteYearRain}) {
      for (Series& site : *s) site = test::Wave(36, 10, 5);
    }
  }

  // The arrays the view of `code` leaves: ten-minute records of the
  // detailed daily report, 72 hours, the 61 days of June and July 2006, 36
  // ten-day periods.
  static void FillViewOf(int code) {
    if (code <= 6) {
      test::FillArrays(true, 144);
    } else if (code <= 12) {
      test::FillArrays(false, 72);
    } else if (code <= 19) {
      test::FillArrays(false, 61);
    } else {
      test::FillArrays(false, 36);
    }
  }

  // The page as laid out on the sheet, before any fitting.
  RecordingSurface LaidOut(int code) {
    PrintSnapshot snap = TakePrintSnapshot(*PageLayoutOf(code), source_);
    const double enlargement =
        LayoutEnlargement(*PageLayoutOf(code), snap, device_.Metrics(), 9, device_.SheetHeight());
    RecordingSurface page(device_.SheetWidth() * enlargement, device_.SheetHeight() * enlargement);
    page.SetPrinter(true);
    page.SetFontSize(9);
    EXPECT_TRUE(RenderPage(page, *PageLayoutOf(code), snap).ok);
    return page;
  }

  void Choose(const PageCase& page) {
    source_.code = page.code;
    source_.selected[PrintTabs::SitePeriod] = page.sitePeriod;
    const PrintTabs elements[3] = {PrintTabs::SiteDay, PrintTabs::SiteMonth, PrintTabs::SiteYear};
    source_.selected[elements[page.sitePeriod]] = page.siteElement;
    FillViewOf(page.code);
  }

  test::ScopedProgramState state_;
  test::MessageRecorder messages_;
  test::FakePrintSource source_;
  test::FakePrintDevice device_;
};

TEST_P(PageFit, EverythingDrawnLiesInsideThePrintableArea) {
  const double width = device_.PrintableWidth();
  const double height = device_.PrintableHeight();
  for (const PageCase& page : kPages) {
    SCOPED_TRACE(page.what);
    Choose(page);
    const RecordingSurface laidOut = LaidOut(page.code);
    bool printing = false;
    ASSERT_EQ(PrintCurrentView(device_, source_, printing), PrintOutcome::Printed);
    const RecordingSurface& printed = device_.printed.back();
    ASSERT_EQ(printed.Ops().size(), laidOut.Ops().size());
    EXPECT_EQ(printed.PageBreaks(), laidOut.PageBreaks());

    // The scale and place of the whole document, read off its first text.
    const auto firstText = std::find_if(laidOut.Ops().begin(), laidOut.Ops().end(),
                                        [](const DrawOp& op) { return op.kind == DrawOpKind::Text; });
    ASSERT_NE(firstText, laidOut.Ops().end());
    const DrawOp& first = printed.Ops()[static_cast<size_t>(firstText - laidOut.Ops().begin())];
    const double scale = first.font.size / 9;
    const double dx = first.x1 - firstText->x1 * scale;
    const double dy = first.y1 - firstText->y1 * scale;
    for (size_t i = 0; i < printed.Ops().size(); ++i) {
      const DrawOp& op = printed.Ops()[i];
      const test::Box r = test::DrawnBox(op);
      // An empty line moves the print position and puts nothing on paper.
      const bool blank = op.kind == DrawOpKind::Text && op.text.find_first_not_of(' ') == std::string::npos;
      ASSERT_TRUE(blank || (r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height))
          << platform::RecordingSurface::DumpOp(op) << " outside " << width << " x " << height;
      // Uniformly: every position and size scaled and moved alike.
      const DrawOp& was = laidOut.Ops()[i];
      // A circle's second value is its radius, a text has none.
      const bool corner = op.kind != DrawOpKind::Circle && op.kind != DrawOpKind::Text;
      ASSERT_NEAR(op.x1, was.x1 * scale + dx, 1e-6) << platform::RecordingSurface::DumpOp(op);
      ASSERT_NEAR(op.y1, was.y1 * scale + dy, 1e-6) << platform::RecordingSurface::DumpOp(op);
      ASSERT_NEAR(op.x2, was.x2 * scale + (corner ? dx : 0), 1e-6) << platform::RecordingSurface::DumpOp(op);
      ASSERT_NEAR(op.y2, was.y2 * scale + (corner ? dy : 0), 1e-6) << platform::RecordingSurface::DumpOp(op);
      ASSERT_EQ(op.width, was.width);
    }
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

// A name as a header shows it: one of the names whole, or the start of one
// with "…" after it.
bool WholeOrCut(const std::string& shown, const std::vector<std::string>& longNames) {
  static const std::set<std::string> kShortNames{"東京", "大阪", "本社", "支社", "未選択"};
  if (kShortNames.count(shown)) return true;
  const std::string ellipsis = "…";
  for (const std::string& n : longNames) {
    if (shown == n) return true;
    const bool cut = shown.size() > ellipsis.size() && shown.ends_with(ellipsis);
    if (cut && n.starts_with(shown.substr(0, shown.size() - ellipsis.size()))) return true;
  }
  return false;
}

// A name of any length: the station editor sets no limit. Seen on paper: a
// group line of a 300-character name ran far past the sheet, and the page,
// fitted to the sheet as a whole, printed its table at 1.8 points. A name
// too long for the header is cut with "…" and everything else prints as
// with a short name.
TEST_P(PageFit, ALongNameIsCutAndThePageKeepsItsSize) {
  // `count` characters: a full-width start, then ASCII and full-width mixed.
  auto name = [](size_t count) {
    std::string n = "観測";
    for (size_t i = 2; i < count; ++i) n += i % 3 == 0 ? "x" : "所";
    return n;
  };
  struct Names {
    const char* what;
    size_t group, station;
  };
  const Names cases[] = {
      {"station 40", 0, 40}, {"station 80", 0, 80}, {"station 300", 0, 300}, {"group 40", 40, 0},
      {"group 300", 300, 0}, {"both 80", 80, 80},   {"both 300", 300, 300},  {"group 300, station 40", 300, 40}};
  for (const PageCase& page : kPages) {
    Choose(page);
    source_.group = "東京";
    source_.pluvet = "本社";
    source_.siteGroups = {"東京", "大阪", "未選択"};
    source_.sitePluvets = {"本社", "支社", "未選択"};
    bool printing = false;
    ASSERT_EQ(PrintCurrentView(device_, source_, printing), PrintOutcome::Printed);
    const std::vector<DrawOp> shortNames = device_.printed.back().Ops();
    double drawingRight = 0;
    for (const DrawOp& op : shortNames) drawingRight = std::max(drawingRight, test::DrawnBox(op).right);
    for (const Names& c : cases) {
      SCOPED_TRACE(std::string(page.what) + ", " + c.what);
      const std::string group = c.group ? name(c.group) : "東京";
      const std::string station = c.station ? name(c.station) : "本社";
      source_.group = group;
      source_.pluvet = station;
      source_.siteGroups = {group, "大阪", group};
      source_.sitePluvets = {station, station, "未選択"};
      ASSERT_EQ(PrintCurrentView(device_, source_, printing), PrintOutcome::Printed);
      const RecordingSurface& printed = device_.printed.back();
      ASSERT_EQ(printed.Ops().size(), shortNames.size());
      for (size_t i = 0; i < shortNames.size(); ++i) {
        const DrawOp& op = printed.Ops()[i];
        const DrawOp& was = shortNames[i];
        if (op.kind == DrawOpKind::Text && op.text.find("グループ名 ") != std::string::npos) {
          // The line stays within the drawing and shows each name, whole or
          // cut.
          EXPECT_LE(test::DrawnBox(op).right, drawingRight) << RecordingSurface::DumpOp(op);
          const size_t groupAt = op.text.find("グループ名 ") + std::string("グループ名 ").size();
          const size_t label = op.text.find("  プルベット名 ");
          ASSERT_NE(label, std::string::npos) << op.text;
          const std::string shown[2] = {op.text.substr(groupAt, label - groupAt),
                                        op.text.substr(label + std::string("  プルベット名 ").size())};
          for (const std::string& n : shown) EXPECT_TRUE(WholeOrCut(n, {group, station})) << op.text;
          continue;
        }
        ASSERT_EQ(RecordingSurface::DumpOp(op), RecordingSurface::DumpOp(was));
      }
    }
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

constexpr Rect kWide{20, 20, 20, 20};

INSTANTIATE_TEST_SUITE_P(Papers, PageFit,
                         ::testing::Values(PaperCase{"A4 portrait wide margins", test::kA4Width, test::kA4Height,
                                                     PageOrientation::Portrait, kWide},
                                           PaperCase{"A4 landscape wide margins", test::kA4Width, test::kA4Height,
                                                     PageOrientation::Landscape, kWide},
                                           PaperCase{"B5 landscape 20 mm top margin",
                                                     test::kB5Width,
                                                     test::kB5Height,
                                                     PageOrientation::Landscape,
                                                     {5, 20, 5, 5}},
                                           PaperCase{"B5 landscape wide margins", test::kB5Width, test::kB5Height,
                                                     PageOrientation::Landscape, kWide}),
                         test::NameFrom(&PaperCase::what));

// Every page of a fixed layout (the graph and wind pages of the four
// reports, the three-site views, the forecasts) on A4 upright and across
// and on B5 across, with the printer's whole sheet and with 20 mm margins.
// No text crosses a rule or meets another text: seen on paper were the
// three-site month table's rows lower than their text on sheets across,
// and the small wind roses' ring labels run together and over the curve.
// Nothing reaches past what the printer reaches, and a page scaled to the
// area fills it in one direction and stands centred in the other: on B5
// across the stacked pages were fitted to the height alone and left wide
// strips empty at either side.
class FixedLayoutPages : public PageFit {
 protected:
  static std::vector<PageCase> Pages() {
    std::vector<PageCase> pages{{"three sites day", 27, 0, 0},
                                {"three sites day rain", 27, 0, 1},
                                {"three sites month", 27, 1, 0},
                                {"three sites month rain", 27, 1, 1},
                                {"three sites year graphs", 27, 2, 1}};
    for (int code = 1; code <= 32; ++code) {
      const PageKind kind = PageLayoutOf(code)->kind;
      if (kind != PageKind::Table && kind != PageKind::ThreeSites) pages.push_back({"page", code});
    }
    return pages;
  }
};

// The ring labels of a printed rose ("0%" to "60%") that stand closer to a
// compass label than a third of their height: seen on paper, "60%" half a
// millimetre before "E" read as "60%E".
std::vector<std::string> RingLabelsByCompassLabels(const std::vector<DrawOp>& ops) {
  static const std::set<std::string> kRings{"0%", "20%", "40%", "60%"};
  // The compass labels in the three styles: names, Japanese names, degrees.
  // clang-format off
  static const std::set<std::string> kCompass{
      "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW",
      "北", "北北東", "北東", "東北東", "東", "東南東", "南東", "南南東",
      "南", "南南西", "南西", "西南西", "西", "西北西", "北西", "北北西",
      "0", "22.5", "45", "67.5", "90", "112.5", "135", "157.5",
      "180", "202.5", "225", "247.5", "270", "292.5", "315", "337.5"};
  // clang-format on
  std::vector<std::string> near;
  for (const DrawOp& ring : ops) {
    if (ring.kind != DrawOpKind::Text || !kRings.count(ring.text)) continue;
    const test::Box r = test::InkBox(ring);
    for (const DrawOp& label : ops) {
      if (label.kind != DrawOpKind::Text || !kCompass.count(label.text)) continue;
      if (test::Overlap(r, test::InkBox(label), (r.bottom - r.top) / 3)) {
        near.push_back(RecordingSurface::DumpOp(ring) + "  /  " + RecordingSurface::DumpOp(label));
      }
    }
  }
  return near;
}

TEST_P(FixedLayoutPages, NoTextMeetsALineOrAnotherTextAndThePageFillsTheArea) {
  const double width = device_.PrintableWidth();
  const double height = device_.PrintableHeight();
  // The three-site tables as the views build them: the merged "地点名",
  // the sites, the hours or the 31 days, and the summary rows.
  const std::vector<ReportTable> tables = test::ThreeSiteTables();
  std::copy(tables.begin(), tables.end(), source_.siteGrids.begin());
  for (const PageCase& page : Pages()) {
    SCOPED_TRACE(std::string(page.what) + " " + std::to_string(page.code));
    Choose(page);
    const RecordingSurface laidOut = LaidOut(page.code);
    bool printing = false;
    ASSERT_EQ(PrintCurrentView(device_, source_, printing), PrintOutcome::Printed);
    const RecordingSurface& printed = device_.printed.back();
    EXPECT_TRUE(printed.PageBreaks().empty());
    // The chart engine stands the lowest value label and the first time
    // label under it corner to corner, on the screen as on paper: their
    // boxes share a sliver of a sixth of a line that their glyphs leave empty
    // (taken as up to a fifth, for the rounding of a scaled page).
    for (const std::string& clash : test::TextClashes(printed.Ops(), 0.2)) ADD_FAILURE() << clash;
    for (const std::string& near : RingLabelsByCompassLabels(printed.Ops())) ADD_FAILURE() << near;
    const std::optional<DrawnExtent> e = ExtentOf(printed, platform::FixedTextMetrics());
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->left >= 0 && e->top >= 0 && e->right <= width && e->bottom <= height)
        << test::Describe({e->left, e->top, e->right, e->bottom}) << " outside " << width << " x " << height;
    if (printed.Ops().front().x1 == laidOut.Ops().front().x1 && printed.Ops().front().y1 == laidOut.Ops().front().y1) {
      continue;  // printed as laid out
    }
    const double across = (e->right - e->left) / width;
    const double down = (e->bottom - e->top) / height;
    EXPECT_GE(std::max(across, down), 0.98) << across << " across, " << down << " down";
    EXPECT_NEAR(e->left, width - e->right, 1) << "centred across";
    EXPECT_NEAR(e->top, height - e->bottom, 1) << "centred down";
  }
  EXPECT_TRUE(messages_.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Papers, FixedLayoutPages,
    ::testing::Values(
        PaperCase{"A4 portrait", test::kA4Width, test::kA4Height, PageOrientation::Portrait, Rect{0, 0, 0, 0}},
        PaperCase{"A4 landscape", test::kA4Width, test::kA4Height, PageOrientation::Landscape, Rect{0, 0, 0, 0}},
        PaperCase{"A4 portrait wide margins", test::kA4Width, test::kA4Height, PageOrientation::Portrait, kWide},
        PaperCase{"A4 landscape wide margins", test::kA4Width, test::kA4Height, PageOrientation::Landscape, kWide},
        PaperCase{"B5 landscape wide margins", test::kB5Width, test::kB5Height, PageOrientation::Landscape, kWide}),
    test::NameFrom(&PaperCase::what));

// The three-site page of the report: on JIS B5 across with a 20 mm top
// margin its last table row and the frames' bottom lay below what the
// printer reaches.
TEST(PageFitOnB5, TheThreeSitePageIsScaledNotCut) {
  test::ScopedProgramState state;
  test::FakePrintSource source;
  source.code = 27;
  source.siteGrids[0] = test::NumberedTable(39, 4);
  test::FakePrintDevice device;
  device.paperWidth = test::kB5Width;
  device.paperHeight = test::kB5Height;
  device.setup.orientation = PageOrientation::Landscape;
  device.margins = {5 * kTwipsPerMillimetre, 20 * kTwipsPerMillimetre, 5 * kTwipsPerMillimetre,
                    5 * kTwipsPerMillimetre};
  bool printing = false;
  ASSERT_EQ(PrintCurrentView(device, source, printing), PrintOutcome::Printed);
  const RecordingSurface& printed = device.printed.back();
  EXPECT_TRUE(printed.PageBreaks().empty());
  double lowestRule = 0;
  double lowestFrame = 0;
  for (const DrawOp& op : printed.Ops()) {
    if (op.kind == DrawOpKind::Line && op.y1 == op.y2) lowestRule = std::max(lowestRule, op.y1);
    if (op.kind == DrawOpKind::Box && op.width == 1) lowestFrame = std::max({lowestFrame, op.y1, op.y2});
  }
  EXPECT_LE(lowestRule, device.PrintableHeight());
  EXPECT_LE(lowestFrame, device.PrintableHeight());
  // Scaled only as far as it must.
  EXPECT_GT(std::max(lowestRule, lowestFrame), device.PrintableHeight() - 100);
}

// Only graph cells are laid out larger, and only on a sheet lower than A4
// upright: as high as that sheet, in the sheet's own proportions.
TEST(LayoutEnlargement, GraphCellsOnALowSheetOnly) {
  struct Case {
    const char* what;
    int code;
    double height;
    double enlargement;
  };
  const double a4Across = test::kA4Width;
  const Case cases[] = {
      {"graphs on A4 upright", 8, test::kA4Height, 1},
      {"graphs on A3 across", 8, test::kA4Height, 1},
      {"graphs on A4 across", 8, a4Across, test::kA4Height / a4Across},
      {"detailed graphs on B5 across", 2, test::kB5Width, test::kA4Height / test::kB5Width},
      {"wind page on B5 upright", 24, test::kB5Height, test::kA4Height / test::kB5Height},
      {"table on A4 across", 7, a4Across, 1},
      {"three sites on A4 across", 27, a4Across, 1},
      {"forecast on A4 across", 28, a4Across, 1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LayoutEnlargement(*PageLayoutOf(c.code), c.height), c.enlargement) << c.what;
  }
}

// The three-site table beside its graph: laid out larger only where its
// rows would be lower than their text, never on A4 upright, and never for
// the year (whose table goes on over pages).
TEST(LayoutEnlargement, TheThreeSiteTableUntilItsRowsHoldTheirText) {
  struct Case {
    const char* what;
    int period, rows;
    double width, height;
    bool enlarged;
  };
  using test::kA4Height;
  using test::kA4Width;
  using test::kB5Height;
  using test::kB5Width;
  const Case cases[] = {
      {"month on A4 upright", 1, 44, kA4Width, kA4Height, false},
      {"month on A4 across", 1, 44, kA4Height, kA4Width, true},
      {"month on B5 across", 1, 44, kB5Height, kB5Width, true},
      {"day on A4 across", 0, 35, kA4Height, kA4Width, false},
      {"day on B5 across", 0, 35, kB5Height, kB5Width, true},
      {"year table on B5 across", 2, 44, kB5Height, kB5Width, false},
  };
  const platform::FixedTextMetrics metrics;
  for (const Case& c : cases) {
    PrintSnapshot snap;
    snap.sites.period = c.period;
    snap.grid = GridTexts::Of(test::NumberedTable(c.rows, 4));
    const double enlargement = LayoutEnlargement(*PageLayoutOf(27), snap, metrics, 9, c.height);
    EXPECT_EQ(enlargement > 1, c.enlarged) << c.what << " " << enlargement;
    if (c.period == 2) continue;
    // Laid out on the sheet so enlarged, each row is higher than a line.
    RecordingSurface page(c.width * enlargement, c.height * enlargement);
    page.SetFontSize(9);
    ASSERT_TRUE(RenderPage(page, *PageLayoutOf(27), snap).ok);
    std::vector<double> rules;
    for (const DrawOp& op : page.Ops()) {
      if (op.kind == DrawOpKind::Line && op.y1 == op.y2 && op.x2 - op.x1 < page.Width() / 4) rules.push_back(op.y1);
    }
    ASSERT_EQ(rules.size(), static_cast<size_t>(c.rows + 1)) << c.what;
    EXPECT_GT(rules[1] - rules[0], test::kLine) << c.what;
  }
}

// A page that fits prints exactly as laid out; one that reaches past an
// edge is scaled to the largest size that lies kFitAllowance (30) inside
// the area, and centred on it.
TEST(FitPlacement, ScalesWhatReachesPastTheAreaToFillItCentred) {
  struct Case {
    const char* what;
    DrawnExtent extent;
    bool fitted;
    double scale, dx, dy;
  };
  const Case cases[] = {
      {"inside", {100, 100, 900, 1900}, false, 1, 0, 0},
      {"on the edges", {0, 0, 1000, 2000}, false, 1, 0, 0},
      {"too wide, centred down", {0, 0, 1880, 940}, true, 0.5, 30, 765},
      {"too high, centred across", {0, 0, 470, 3880}, true, 0.5, 382.5, 30},
      {"before the left edge", {-470, 0, 1410, 1000}, true, 0.5, 265, 750},
      // Past the right edge while smaller than the area: enlarged to fill.
      {"margins of its own",
       {200, 200, 1100, 1100},
       true,
       940.0 / 900,
       30 - 200 * 940.0 / 900,
       530 - 200 * 940.0 / 900},
  };
  for (const Case& c : cases) {
    const auto placement = FitPlacement(c.extent, 1000, 2000);
    ASSERT_EQ(placement.has_value(), c.fitted) << c.what;
    if (!placement) continue;
    EXPECT_NEAR(placement->scale, c.scale, 1e-9) << c.what;
    EXPECT_NEAR(placement->dx, c.dx, 1e-9) << c.what;
    EXPECT_NEAR(placement->dy, c.dy, 1e-9) << c.what;
  }
}

}  // namespace
}  // namespace orvane
