#pragma once
// Fills the widgets of the three-site comparison view: the five report
// grids (day temperature, day rainfall, month temperature, month rainfall,
// year) and the seven graph boxes (day temperature, day rainfall, month
// temperature, month rainfall, year maximum, year minimum, year rainfall).
// A caller holding these widgets passes the chosen sites and the date of
// the date picker; a null widget is skipped. The period tabs' captions are
// the caller's.
#include <array>

#include "compare/ComparisonGraphs.h"
#include "compare/ThreePlaceView.h"

namespace orvane {

class ReportGrid;
namespace platform {
class SurfaceWidget;
}

struct ThreePlaceTargets {
  std::array<ReportGrid*, kThreePlaceGridCount> grids{};
  std::array<platform::SurfaceWidget*, kComparisonGraphCount> boxes{};
};

// Builds the whole comparison (tables, series, graphs). Each graph box
// redraws its graph from the kept series when it is resized.
void ShowThreePlaceData(const ThreePlaceTargets& targets, const ThreePlaceSites& sites,
                        double date);

}  // namespace orvane
