/*
 * Plans every box of the view area from the window's inner size. PlanMainLayout derives the view
 * area and then lays out each report page, the three-site comparison and both forecast views
 * inside it. Each level is placed by fixed design offsets from its parent's width and height, so
 * boxes follow the window's size. Each scrolling container's content height comes from the lowest
 * box it holds.
 */
#include "mainwin/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// A view container fills the view area less its inset on every side.
TwipRect ViewContainer(const TwipRect& viewArea) {
  return {kContainerInset, kContainerInset, viewArea.width - 2 * kContainerInset,
          viewArea.height - 2 * kContainerInset};
}

// A graph box's width in a container `containerWidth` wide, from the width
// it was designed with at kGraphPlanWidth.
double GraphWidth(double containerWidth, double ratio) { return containerWidth * ratio - 50; }

// The deepest graph among this page's rows; a page with no rows gives 0.
double LowestBottom(const std::vector<TwipRect>& boxes, const ScrollPageDef& scroll) {
  double bottom = 0;
  for (const GraphRow& row : scroll.rows) {
    bottom = std::max(bottom, boxes[static_cast<size_t>(row.graph)].Bottom());
  }
  return bottom;
}

ReportPageLayout PlanReport(const ReportPageDef& page, const TwipRect& viewArea) {
  ReportPageLayout out;
  out.container = ViewContainer(viewArea);
  const double w = out.container.width;
  const double h = out.container.height;
  out.grid = {kGridLeft, kPageTop, w - 500, h - 600};
  // Titles and graphs are sized for the whole report. Each scrolling page fills only the entries
  // its rows name, one page after another, into the same vectors.
  out.titles.assign(page.titles.size(), TwipRect{});
  out.graphs.assign(page.graphHeights.size(), TwipRect{});
  for (const ScrollPageDef& scroll : page.pages) {
    ScrollPlan plan;
    plan.box = {kScrollLeft, kPageTop, w - 240, h - 600};
    StackReportRows(page, scroll, plan.box.width, out.titles, out.graphs);
    double bottom = LowestBottom(out.graphs, scroll);
    plan.contentHeight = ContentHeightPixels(bottom);
    out.scrolls.push_back(plan);
  }
  return out;
}

ThreeSiteLayout PlanThreeSites(const TwipRect& viewArea) {
  ThreeSiteLayout out;
  out.container = ViewContainer(viewArea);
  out.periodTabs = {kThreeSitePeriodLeft, kThreeSitePeriodTop, out.container.width - 240, out.container.height - 1300};
  for (size_t i = 0; i < 3; ++i) {
    out.elementTabs[i] = {kElementTabLeft, kElementTabTop, out.periodTabs.width - 240, out.periodTabs.height - 600};
  }
  // Day and month: a grid and beside it the graph of the same element, on
  // each of the two tabs.
  const double sideRatio = 9000.0 / 9495.0;
  // i / 2 puts boxes 0 and 1 on element tab 0 and boxes 2 and 3 on tab 1. Each scroll box sits to
  // the right of its grid.
  for (size_t i = 0; i < 4; ++i) {
    const TwipRect& tab = out.elementTabs[i / 2];
    out.grids[i] = {120, kPageTop, kThreeSiteGridWidth, tab.height - 600};
    ScrollPlan& s = out.scrolls[i];
    s.box = {kThreeSiteScrollLeft, kPageTop, tab.width - kThreeSiteGridWidth - 350, tab.height - 600};
    // With sideRatio the graph is its scroll box's width times 9000/9495, less 50.
    out.graphs[i] = {120, 120, GraphWidth(s.box.width, sideRatio), kThreeSiteGraphHeights[i]};
    s.contentHeight = ContentHeightPixels(out.graphs[i].Bottom());
  }
  // Year: the table on one tab, three graphs on the other.
  const TwipRect& year = out.elementTabs[2];
  out.grids[4] = {120, kPageTop, year.width - 350, year.height - 600};
  ScrollPlan& s = out.scrolls[4];
  s.box = {120, kPageTop, year.width - 300, year.height - 600};
  // Graphs 4 and 5 sit side by side, 360 twips apart. Graph 6 runs 240 twips below graph 4's
  // height and uses the wider 13335 figure.
  const double half = GraphWidth(s.box.width, 6495.0 / kGraphPlanWidth);
  out.graphs[4] = {120, 120, half, kThreeSiteGraphHeights[4]};
  out.graphs[5] = {out.graphs[4].Right() + 360, 120, half, kThreeSiteGraphHeights[5]};
  out.graphs[6] = {120, kThreeSiteGraphHeights[4] + 240, GraphWidth(s.box.width, 13335.0 / kGraphPlanWidth),
                   kThreeSiteGraphHeights[6]};
  s.contentHeight = ContentHeightPixels(std::max(out.graphs[5].Bottom(), out.graphs[6].Bottom()));
  return out;
}

DayForecastLayout PlanDayForecast(const TwipRect& viewArea) {
  DayForecastLayout out;
  out.container = ViewContainer(viewArea);
  out.tabs = {0, kForecastTabsTop, out.container.width - 240, out.container.height - 600};
  for (TwipRect& g : out.graphs) g = {120, kForecastGraphTop, out.tabs.width - 240, out.tabs.height - 1500};
  return out;
}

MonthForecastLayout PlanMonthForecast(const TwipRect& viewArea) {
  MonthForecastLayout out;
  out.container = ViewContainer(viewArea);
  out.graph = {120, kMonthForecastGraphTop, out.container.width - 300, out.container.height - 1350};
  return out;
}

}  // namespace

// Adds the gap and rounds up to whole pixels: a bottom that reaches 6301 twips with the gap needs
// 6301 / 15 = 420.07, so 421 pixels.
int ContentHeightPixels(double bottomTwips) {
  return static_cast<int>(std::ceil((bottomTwips + kRowGap) / kTwipsPerPixel));
}

// A Below row starts under the previous row's graph. A Beside row starts right of the page's first
// graph, at the top gap. Rows of any other place, and rows with nothing to follow, go to the home
// places at the top gap. The pointers stay valid because graphs is not resized here.
void StackReportRows(const ReportPageDef& page, const ScrollPageDef& scroll, double containerWidth,
                     std::vector<TwipRect>& titles, std::vector<TwipRect>& graphs) {
  const TwipRect* first = nullptr;
  const TwipRect* previous = nullptr;
  for (const GraphRow& row : scroll.rows) {
    TwipRect& title = titles[static_cast<size_t>(row.title)];
    TwipRect& graph = graphs[static_cast<size_t>(row.graph)];
    const double height = page.graphHeights[static_cast<size_t>(row.graph)];
    const double width = GraphWidth(containerWidth, row.figure / kGraphPlanWidth);
    double top = kRowGap;
    double titleLeft = kTitleLeft;
    double graphLeft = kGraphLeft;
    if (row.place == RowPlace::Below && previous) {
      top = previous->Bottom() + kRowGap;
    } else if (row.place == RowPlace::Beside && first) {
      titleLeft = first->Right() + kRowGap;
      graphLeft = titleLeft + 360;
    }
    title = {titleLeft, top, static_cast<double>(page.titleWidth), height};
    graph = {graphLeft, top, width, height};
    if (!first) first = &graph;
    previous = &graph;
  }
}

std::optional<MainLayoutPlan> PlanMainLayout(double scaleWidth, double scaleHeight) {
  // Below the floor in either dimension no plan is made; at exactly the floor one is. A 12000 x
  // 9000 inner area gives a view area of 12000 x 7000 from top 1680, with containers of 11760 x
  // 6760.
  if (scaleWidth < kMinLayoutWidth || scaleHeight < kMinLayoutHeight) return std::nullopt;
  MainLayoutPlan plan;
  plan.viewArea = {0, kViewAreaTop, scaleWidth, scaleHeight - kViewAreaBottomGap};
  for (Report r : kReports) {
    plan.reports[static_cast<size_t>(r)] = PlanReport(ReportPageOf(r), plan.viewArea);
  }
  plan.threeSites = PlanThreeSites(plan.viewArea);
  plan.dayForecast = PlanDayForecast(plan.viewArea);
  plan.monthForecast = PlanMonthForecast(plan.viewArea);
  return plan;
}

}  // namespace orvane
