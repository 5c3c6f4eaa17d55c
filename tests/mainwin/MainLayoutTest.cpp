/*
 * PlanMainLayout turns the window's inner size in twips into a plan for the main window's boxes,
 * or nothing when the size is below the floor. The plan holds the view area, one page layout per
 * report indexed by the Report value, the three-site layout and both forecast pages. The tests pin
 * exact sizes at the floor, then check how graph widths, left edges, row tops and scroll ranges
 * follow a larger window.
 */
#include <gtest/gtest.h>

#include "mainwin/MainLayout.h"

namespace orvane {
namespace {

// The floor is inclusive at 5500 by 5000; half a twip short in height is already refused, and a
// zero size too.
TEST(MainLayout, NothingIsLaidOutBelowTheFloor) {
  struct Case {
    double w, h;
    bool laidOut;
  };
  for (const Case& c : {Case{5499, 6000, false}, Case{6000, 4999, false}, Case{5500, 5000, true}, Case{0, 0, false},
                        Case{5500, 4999.5, false}}) {
    EXPECT_EQ(PlanMainLayout(c.w, c.h).has_value(), c.laidOut) << c.w << " x " << c.h;
  }
}

TEST(MainLayout, SmallestWindowGivesTheSmallestSizes) {
  // At the floor every report page gets identical container, grid and scroll boxes.
  const MainLayoutPlan p = *PlanMainLayout(5500, 5000);
  EXPECT_EQ(p.viewArea, (TwipRect{0, 1680, 5500, 3000}));
  for (const ReportPageLayout& r : p.reports) {
    EXPECT_EQ(r.container, (TwipRect{120, 120, 5260, 2760}));
    EXPECT_EQ(r.grid, (TwipRect{210, 480, 4760, 2160}));
    for (const ScrollPlan& s : r.scrolls) EXPECT_EQ(s.box, (TwipRect{120, 480, 5020, 2160}));
  }
  const ThreeSiteLayout& t = p.threeSites;
  EXPECT_EQ(t.container, (TwipRect{120, 120, 5260, 2760}));
  EXPECT_EQ(t.periodTabs, (TwipRect{90, 1050, 5020, 1460}));
  for (const TwipRect& e : t.elementTabs) EXPECT_EQ(e, (TwipRect{120, 465, 4780, 860}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.grids[i], (TwipRect{120, 480, 4335, 260}));
    EXPECT_EQ(t.scrolls[i].box, (TwipRect{4560, 480, 95, 260}));
    EXPECT_NEAR(t.graphs[i].width, 40, 0.1);
  }
  // The fifth three-site scroll and grid are wider than the first four, which leave room for a
  // 95-twip scroll box beside each grid.
  EXPECT_EQ(t.scrolls[4].box, (TwipRect{120, 480, 4480, 260}));
  EXPECT_EQ(t.grids[4], (TwipRect{120, 480, 4430, 260}));
  EXPECT_EQ(p.dayForecast.tabs, (TwipRect{0, 510, 5020, 2160}));
  for (const TwipRect& g : p.dayForecast.graphs) EXPECT_EQ(g, (TwipRect{120, 1400, 4780, 660}));
  EXPECT_EQ(p.monthForecast.graph, (TwipRect{120, 1200, 4960, 1410}));
}

// A window whose report containers come out 14625 twips wide: every graph
// is 50 twips narrower than designed.
TEST(MainLayout, GraphWidthsFollowTheirContainer) {
  // 240 twips on each side of the container: the inner width that makes the container 14625 wide,
  // asserted below before the expected widths rely on it.
  const double innerWidth = 14625 + 240 + 240;
  const MainLayoutPlan p = *PlanMainLayout(innerWidth, 12000);
  const ReportPageLayout& detail = p.reports[0];
  ASSERT_EQ(detail.scrolls[0].box.width, 14625);
  struct Case {
    Report report;
    int graph;
    double width;
  };
  for (const Case& c : {Case{Report::Detail, 0, 6445}, Case{Report::Detail, 6, 8005}, Case{Report::Detail, 8, 4885},
                        Case{Report::Detail, 12, 6445}, Case{Report::Day, 8, 13405}, Case{Report::Month, 15, 13405},
                        Case{Report::Year, 10, 13405}}) {
    // The Report value cast to an index picks the page: Detail is 0, Day 1, Year 3.
    EXPECT_DOUBLE_EQ(p.reports[static_cast<size_t>(c.report)].graphs[c.graph].width, c.width)
        << static_cast<int>(c.report) << "/" << c.graph;
  }
}

TEST(MainLayout, ThirdDetailGraphStandsBesideTheFirst) {
  const MainLayoutPlan p = *PlanMainLayout(16000, 12000);
  const ReportPageLayout& d = p.reports[0];
  const double w = d.graphs[0].width;
  EXPECT_EQ(d.graphs[0].left, 480);
  EXPECT_DOUBLE_EQ(d.titles[2].left, 600 + w);
  // The third graph starts 480 twips right of the first graph's right edge (480 + w + 480), its
  // title 360 twips before it, both on the first row's top.
  EXPECT_DOUBLE_EQ(d.graphs[2].left, 960 + w);
  EXPECT_EQ(d.titles[2].top, 120);
  EXPECT_EQ(d.graphs[2].top, 120);
  // The rose of the wind page stands beside the wind-speed graph too.
  EXPECT_DOUBLE_EQ(d.graphs[8].left, 960 + d.graphs[6].width);
}

TEST(MainLayout, RowsStackUnderEachOther) {
  const MainLayoutPlan p = *PlanMainLayout(16000, 12000);
  const ReportPageLayout& detail = p.reports[0];
  EXPECT_EQ(detail.titles[0].top, 120);
  // The detail page's second row starts at 4095; the daily page's rows are 2655 apart (120, 2775,
  // 5430).
  EXPECT_EQ(detail.graphs[1].top, 4095);
  EXPECT_EQ(detail.titles[1].top, 4095);
  const ReportPageLayout& day = p.reports[1];
  EXPECT_EQ(day.graphs[0].top, 120);
  EXPECT_EQ(day.graphs[1].top, 2775);
  EXPECT_EQ(day.graphs[2].top, 5430);
  // Title and graph indices differ on the daily wind page: title 11 goes with graph 8.
  EXPECT_EQ(day.titles[11].top, day.graphs[8].top);
  EXPECT_EQ(day.graphs[8].top, 5430);
  const ReportPageLayout& year = p.reports[3];
  // Year titles are 255 twips wide, those of report 2 are 345.
  EXPECT_EQ(year.titles[0].width, 255);
  EXPECT_EQ(p.reports[2].titles[0].width, 345);
}

// Each container scrolls far enough to show its lowest box whole.
TEST(MainLayout, ScrollRangeReachesTheLowestBox) {
  const MainLayoutPlan p = *PlanMainLayout(16000, 12000);
  struct Case {
    Report report;
    int page;
    int pixels;
  };
  for (const Case& c : {Case{Report::Detail, 0, 538}, Case{Report::Detail, 2, 538}, Case{Report::Detail, 4, 273},
                        Case{Report::Day, 0, 539}, Case{Report::Day, 2, 723}, Case{Report::Month, 3, 723},
                        Case{Report::Year, 4, 723}, Case{Report::Year, 5, 185}}) {
    // Heights here are in pixels, one per report page.
    const ReportPageLayout& r = p.reports[static_cast<size_t>(c.report)];
    EXPECT_EQ(r.scrolls[static_cast<size_t>(c.page)].contentHeight, c.pixels)
        << static_cast<int>(c.report) << "/" << c.page;
  }
  for (const ScrollPlan& s : p.threeSites.scrolls) {
    // The three-site heights are turned back into twips to compare with the 6255-twip bound.
    EXPECT_GE(s.contentHeight * kTwipsPerPixel, 6255);
  }
}

TEST(MainLayout, ThreeSiteGraphsTakeTheWidthBesideTheirGrid) {
  const MainLayoutPlan narrow = *PlanMainLayout(12000, 10000);
  const MainLayoutPlan wide = *PlanMainLayout(18000, 10000);
  // Grids stay 4335 wide whatever the window width; the graphs take what is left beside them.
  EXPECT_EQ(narrow.threeSites.grids[0].width, 4335);
  EXPECT_EQ(wide.threeSites.grids[0].width, 4335);
  EXPECT_GT(wide.threeSites.graphs[0].width, narrow.threeSites.graphs[0].width);
  const ThreeSiteLayout& t = wide.threeSites;
  // Graph 5 follows graph 4 after a 360-twip gap; graph 6 sits 240 below 3015.
  EXPECT_DOUBLE_EQ(t.graphs[5].left, t.graphs[4].Right() + 360);
  EXPECT_EQ(t.graphs[6].top, 3015 + 240);
}

}  // namespace
}  // namespace orvane
