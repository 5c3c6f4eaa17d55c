#include "mainwin/ViewDrawings.h"

#include "charts/ReportGraphs.h"

namespace orvane {

namespace {

template <typename Map>
const typename Map::mapped_type* Find(const Map& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

DrawingTable MakeProgramDrawings() {
  DrawingTable t;
  t.reportBox = [](Report report, int box, platform::DrawSurface& surface, double viewDate) {
    DrawReportBox(static_cast<ReportFamily>(report), box, surface, viewDate);
  };
  return t;
}

}  // namespace

const ForecastDrawer* DrawingTable::Forecast(std::string_view name) const { return Find(forecasts, name); }
const ThreeSiteStep* DrawingTable::ThreeSite(std::string_view name) const { return Find(threeSiteSteps, name); }

const DrawingTable& ProgramDrawings() {
  static const DrawingTable table = MakeProgramDrawings();
  return table;
}

}  // namespace orvane
