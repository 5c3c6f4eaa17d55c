#pragma once
// The graph boxes of a report on screen: one SurfaceWidget per box index,
// drawn through the report's dispatcher and repainted afterwards.
#include <array>

#include "charts/ReportGraphs.h"
#include "platform/qt/SurfaceWidget.h"

namespace orvane {

using ReportWidgets = std::array<platform::SurfaceWidget*, kReportBoxCount>;

// The drawing surfaces of the widgets (null where a widget is null).
ReportBoxes SurfacesOf(const ReportWidgets& widgets);

// Draws the report's graphs and roses on the widgets and repaints them.
void DrawReportGraphs(ReportFamily family, const ReportWidgets& widgets, const GraphData& data,
                      const ReportSensors& sensors);

}  // namespace orvane
