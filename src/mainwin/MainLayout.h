#pragma once
// The geometry of the main window's view area as a pure function of the
// window's inner size: every view container, tab control, grid, scrolling
// container, graph box and title box. Lengths are twips (15 per logical
// pixel); a scrolling container's content height is in pixels and reaches
// the lowest box inside it, so every graph can be scrolled into sight.
#include <array>
#include <optional>
#include <vector>

#include "mainwin/ReportPages.h"

namespace orvane {

inline constexpr double kTwipsPerPixel = 15.0;

struct TwipRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool operator==(const TwipRect&) const = default;
};

// A scrolling container: its place in its tab control and the height in
// pixels of what it scrolls over (no horizontal scrolling).
struct ScrollPlan {
  TwipRect box;
  int contentHeight = 0;
};

struct ReportPageLayout {
  TwipRect container;               // the tab control, in the view area
  TwipRect grid;                    // in the tab control
  std::vector<ScrollPlan> scrolls;  // in the order of the report's pages
  std::vector<TwipRect> titles;     // by title index, inside their container
  std::vector<TwipRect> graphs;     // by graph index, inside their container
};

struct ThreeSiteLayout {
  TwipRect container;                   // Picture7, in the view area
  TwipRect periodTabs;                  // SSTab5, in Picture7
  std::array<TwipRect, 3> elementTabs;  // SSTab6(i), in SSTab5
  std::array<TwipRect, 5> grids;        // MSFlexGrid5(i), in their SSTab6
  std::array<ScrollPlan, 5> scrolls;    // ScrollBox19 .. ScrollBox23, in their SSTab6
  std::array<TwipRect, 7> graphs;       // Picture8(i), inside their container
};

struct DayForecastLayout {
  TwipRect container;              // Picture12, in the view area
  TwipRect tabs;                   // SSTab7, in Picture12
  std::array<TwipRect, 4> graphs;  // Picture9, Picture10(0..2), in SSTab7
};

struct MonthForecastLayout {
  TwipRect container;  // Picture1, in the view area
  TwipRect graph;      // Picture11, in Picture1
};

struct MainLayoutPlan {
  TwipRect viewArea;  // Picture2, in the window's inner area
  std::array<ReportPageLayout, kReportCount> reports;
  ThreeSiteLayout threeSites;
  DayForecastLayout dayForecast;
  MonthForecastLayout monthForecast;
};

// The smallest inner size that is laid out (both limits included).
inline constexpr double kMinLayoutWidth = 5500;
inline constexpr double kMinLayoutHeight = 5000;

// The plan for an inner area of scaleWidth x scaleHeight twips (the area
// below the menu bar, status bar included); nothing below the floor.
std::optional<MainLayoutPlan> PlanMainLayout(double scaleWidth, double scaleHeight);

// The rows of one report page stacked at their home places inside a
// scrolling container `containerWidth` twips wide: titles and graphs by
// index (entries of other pages stay empty).
void StackReportRows(const ReportPageDef& page, const ScrollPageDef& scroll, double containerWidth,
                     std::vector<TwipRect>& titles, std::vector<TwipRect>& graphs);

// Pixels a container must scroll over to show boxes reaching `bottomTwips`,
// with the row gap below the last one.
int ContentHeightPixels(double bottomTwips);

// Fixed places the layout never changes.
inline constexpr double kToolbarHeight = 660;
inline constexpr double kViewAreaTop = 1680;
inline constexpr double kViewAreaBottomGap = 2000;  // inner height less the view area's height
inline constexpr double kContainerInset = 120;      // every view container's Left and Top
inline constexpr double kGraphPlanWidth = 14625;    // container width the graphs' figures are designed for

// Three-site design places (twips).
inline constexpr double kThreeSitePeriodLeft = 90;
inline constexpr double kThreeSitePeriodTop = 1050;
inline constexpr double kElementTabLeft = 120;
inline constexpr double kElementTabTop = 465;
inline constexpr double kThreeSiteGridWidth = 4335;
inline constexpr double kThreeSiteScrollLeft = 4560;
inline constexpr std::array<double, 7> kThreeSiteGraphHeights{6135, 6135, 6135, 6135, 3015, 3015, 2895};

// 24-hour and 12-month forecast design places (twips).
inline constexpr double kForecastTabsTop = 510;
inline constexpr double kForecastGraphTop = 1400;
inline constexpr double kMonthForecastGraphTop = 1200;

}  // namespace orvane
