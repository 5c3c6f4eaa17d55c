#pragma once
// The seven comparison graphs as data: one drawer over the chart engine's
// series set B reads a row of this table and the three sites' series.
// Sites A, B and C are always added, in this order, as "A地点" in red,
// "B地点" in green and "C地点" in blue; a site without data is listed in
// the legend and draws nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "charts/ChartEngine.h"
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

// A length on the x axis as a share of the plot width w: w × num / den.
struct PlotShare {
  int32_t num = 0;
  int32_t den = 1;
};

struct ComparisonGraphDef {
  const char* title;
  int16_t kind;                      // ElementKind of the value axis
  bool engineConverts;               // false: the series already hold display values
  int32_t left, right, top, bottom;  // margins, twips
  bool bars;                         // bar series (gap 50 %) or line series
  int16_t points;                    // lines: the last index; bars: the number of cells
  // x labels: count labels, label i = first + i × stride followed by suffix.
  int labelCount;
  int labelFirst;
  int labelStride;
  const char* labelSuffix;
  PlotShare step;        // label and grid spacing, rounded to whole twips
  int16_t gridCount;     // vertical grid lines: gridCount + 1
  PlotShare labelShift;  // labels moved right by this much (not rounded)
};

const ComparisonGraphDef& ComparisonGraph(int id);

// The x labels of a graph ("1時", "3時", ...).
std::vector<std::string> AxisLabels(const ComparisonGraphDef& def);

// Draws one graph of `sites` on a screen target (the target is cleared).
void DrawComparisonGraph(ChartEngine& engine, platform::DrawSurface& target,
                         const ComparisonGraphDef& def, const SiteSeries& sites);

// The kept series each graph draws: SiteDayTemp for the day temperature
// graph, SiteYearMaxTemp for the year maximum graph, and so on.
const SiteSeries& ComparisonGraphSeries(int id);

// Graph `id` of the kept series, through `engine` or the program's engine.
void DrawThreePlaceGraph(ChartEngine& engine, platform::DrawSurface& target, int id);
void DrawThreePlaceGraph(platform::DrawSurface& target, int id);

}  // namespace orvane
