#pragma once
// The seven comparison graphs as data for the one graph drawer (DrawGraph):
// each a graph definition with its own x axis and the margins of its box.
// Sites A, B and C are always added, in this order, as "A地点" in red,
// "B地点" in green and "C地点" in blue; a site without data is listed in
// the legend and draws nothing.
#include "charts/ChartEngine.h"
#include "charts/DrawGraph.h"
#include "charts/GraphDef.h"
#include "compare/ThreePlaceSeries.h"
#include "platform/DrawSurface.h"

namespace orvane {

enum ComparisonGraphId : int {
  kDayTempGraph = 0,
  kDayRainGraph = 1,
  kMonthTempGraph = 2,
  kMonthRainGraph = 3,
  kYearMaxTempGraph = 4,
  kYearMinTempGraph = 5,
  kYearRainGraph = 6,
};
inline constexpr int kComparisonGraphCount = 7;

struct ComparisonGraphDef {
  GraphDef graph;            // series SiteA, SiteB, SiteC
  GraphPlacement placement;  // margins on the screen box
};

const ComparisonGraphDef& ComparisonGraph(int id);

// Draws one graph of `sites` on a screen target (the target is cleared).
void DrawComparisonGraph(ChartEngine& engine, platform::DrawSurface& target, const ComparisonGraphDef& def,
                         const SiteSeries& sites);

// The kept series each graph draws: SiteDayTemp for the day temperature
// graph, SiteYearMaxTemp for the year maximum graph, and so on.
const SiteSeries& ComparisonGraphSeries(int id);

// Graph `id` of the kept series, through `engine` or the program's engine.
void DrawThreePlaceGraph(ChartEngine& engine, platform::DrawSurface& target, int id);
void DrawThreePlaceGraph(platform::DrawSurface& target, int id);

}  // namespace orvane
