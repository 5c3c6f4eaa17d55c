/*
 * Builds a chart engine for this page alone, with its units and limit switch taken from the
 * snapshot, then hands the layout to the printer of its kind. A PageFault thrown while drawing
 * becomes a failed PageResult carrying the fault's message.
 */
#include "print/RenderPage.h"

#include "charts/ChartEngine.h"
#include "print/PageFault.h"
#include "print/PrintedPages.h"

namespace orvane {
namespace {

// An engine reading the display units as they were when printing began.
void UseSnapshotUnits(ChartEngine& engine, const PrintSnapshot& snap) {
  ChartSettings settings;
  const auto units = snap.graphUnit;
  settings.graphUnit = [units](int16_t kind) -> int16_t {
    // A kind outside 0 to kGraphUnitCount-1 reads as unit 0 rather than indexing past the array.
    return kind >= 0 && kind < kGraphUnitCount ? units[static_cast<size_t>(kind)] : 0;
  };
  const bool noLimit = snap.noLimit;
  settings.noLimit = [noLimit] { return noLimit; };
  // Said as the program's own engine says it.
  settings.rangeMessage = Chart().Settings().rangeMessage;
  engine.SetSettings(std::move(settings));
}

}  // namespace

PageResult RenderPage(platform::DrawSurface& surface, const PageLayout& layout, PrintSnapshot& snapshot) {
  ChartEngine engine;
  UseSnapshotUnits(engine, snapshot);
  try {
    switch (layout.kind) {
      case PageKind::Table: PrintTablePage(surface, layout, snapshot); break;
      case PageKind::Graphs: PrintGraphCells(surface, layout, snapshot, engine); break;
      case PageKind::ThreeSites: PrintThreeSitePage(surface, snapshot, engine); break;
      case PageKind::DayForecast: PrintDayForecastPage(surface, layout, snapshot); break;
      case PageKind::TwelveMonthForecast: PrintTwelveMonthPage(surface, snapshot); break;
    }
  } catch (const PageFault& fault) {
    // Only a PageFault becomes a failed result; any other exception leaves RenderPage.
    return PageResult{false, fault.what()};
  }
  return {};
}

}  // namespace orvane
