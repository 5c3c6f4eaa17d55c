#pragma once
// One element graph from its definition: the engine's nine calls in their
// order, the family's options, series and x axis. Screen boxes and printed
// page cells draw through here; only the placement differs.
#include "charts/ChartEngine.h"
#include "charts/GraphDef.h"

namespace orvane {

// Where the plot lies on the target (margins in twips from its edges) and
// how the target is treated: mode 0 a screen box (cleared first), 1 a
// printer page (kept, wider lines).
struct GraphPlacement {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  int16_t mode = 0;
};

// The margins of a family's graphs on a screen box.
GraphPlacement ScreenPlacement(Report family);

// Draws the graph with the given placement through `engine`.
void DrawGraph(platform::DrawSurface& surface, const GraphDef& graphDef, const GraphData& data,
               const GraphPlacement& placement, ChartEngine& engine = Chart());

// The detailed daily bar name: `name` + "(10分)", "(30分)" or "(60分)" by
// the largest recording interval among `dtypes` (1 when none is larger).
std::string IntervalSeriesName(const std::string& name, const Series* dtypes);

// The x-axis day labels of the daily report's graphs (12 entries, or 13
// with the empty edge label of a screen bar graph): the days of the month of
// the shown date and of the two days before it, under the 13時 label of each
// day.
std::vector<std::string> DayAxisLabels(const CivilDate& shown, bool edgeLabel);

}  // namespace orvane
