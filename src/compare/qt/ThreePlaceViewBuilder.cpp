/*
 * Measures the year grid, builds the comparison and hands each table and graph to its widget. The
 * graphs are drawn after BuildThreePlaceComparison has refilled the kept series.
 */
#include "compare/qt/ThreePlaceViewBuilder.h"

#include "platform/qt/SurfaceWidget.h"
#include "viewdata/qt/ReportGrid.h"

namespace orvane {
namespace {

constexpr int kTwipsPerInch = 1440;

// The grid's width in twips once it has been laid out; 0 before.
int LaidOutWidthTwips(const ReportGrid* grid) {
  // A grid that has never been shown or resized has no real width yet, so 0 selects the design
  // width.
  if (!grid || !(grid->isVisible() || grid->testAttribute(Qt::WA_Resized))) return 0;
  const int dpi = grid->logicalDpiX() > 0 ? grid->logicalDpiX() : 96;
  // For example, 900 pixels at 96 dpi is 900 × 1440 / 96 = 13500 twips.
  return grid->width() * kTwipsPerInch / dpi;
}

void DrawBox(platform::SurfaceWidget* box, int id) {
  if (!box) return;
  // The handler captures only the graph id, so a resize redraws from whatever the kept series hold
  // at that time.
  box->SetResizeHandler(
      [id](platform::ImageSurface& surface) { DrawThreePlaceGraph(surface, id); });
  DrawThreePlaceGraph(box->Surface(), id);
  box->show();
  box->update();
}

}  // namespace

void ShowThreePlaceData(const ThreePlaceTargets& targets, const ThreePlaceSites& sites,
                        double date) {
  ThreePlaceGridWidths widths;
  widths.yearGrid = LaidOutWidthTwips(targets.grids[kYearGrid]);
  const ThreePlaceComparison view = BuildThreePlaceComparison(sites, date, GraphUnit, widths);
  for (int g = 0; g < kThreePlaceGridCount; ++g) {
    ReportGrid* grid = targets.grids[static_cast<size_t>(g)];
    if (!grid) continue;
    grid->SetTable(view.grids[static_cast<size_t>(g)]);
    grid->show();
  }
  for (int id = 0; id < kComparisonGraphCount; ++id) {
    DrawBox(targets.boxes[static_cast<size_t>(id)], id);
  }
}

}  // namespace orvane
