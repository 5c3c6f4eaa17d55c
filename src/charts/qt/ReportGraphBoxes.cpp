/*
 * Maps the report widgets to their surfaces, draws through the surface-based dispatcher, then asks
 * each widget to repaint.
 */
#include "charts/qt/ReportGraphBoxes.h"

namespace orvane {

ReportBoxes SurfacesOf(const ReportWidgets& widgets) {
  ReportBoxes boxes{};
  for (size_t i = 0; i < widgets.size(); ++i) {
    // A null widget leaves its slot null.
    if (widgets[i]) boxes[i] = &widgets[i]->Surface();
  }
  return boxes;
}

void DrawReportGraphs(ReportFamily family, const ReportWidgets& widgets, const GraphData& data,
                      const ReportSensors& sensors) {
  DrawReportGraphs(family, SurfacesOf(widgets), data, sensors);
  for (platform::SurfaceWidget* w : widgets) {
    if (w) w->update();
  }
}

}  // namespace orvane
