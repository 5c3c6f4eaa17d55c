/*
 * Builds the drawing table once, on the first call to ProgramDrawings. Report boxes go to
 * DrawReportBox, five forecasts are registered by name, and the three-site comparison builds its
 * grids and then its graphs. Each forecast is wrapped so that its fixed-size array of result texts
 * becomes a vector. A name not in the table yields nullptr from DrawingTable::Forecast.
 */
#include "mainwin/ViewDrawings.h"

#include "charts/ReportGraphs.h"
#include "compare/ComparisonGraphs.h"
#include "compare/ThreePlaceView.h"
#include "forecast/ForecastViewState.h"

namespace orvane {

namespace {

// Works with a string_view key because the forecasts map compares with std::less<>, so no
// std::string is built for the lookup.
template <typename Map>
const typename Map::mapped_type* Find(const Map& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

// A forecast view returning its result texts in label order.
template <size_t N>
ForecastDrawer Forecast(std::array<std::string, N> (*show)(platform::DrawSurface&, double, int, int)) {
  // N is deduced from each function's return type, so forecasts with different label counts share
  // the one ForecastDrawer type.
  return [show](platform::DrawSurface& box, double dateTime, int groupNo, int pluvetNo) {
    const std::array<std::string, N> texts = show(box, dateTime, groupNo, pluvetNo);
    return std::vector<std::string>(texts.begin(), texts.end());
  };
}

// The comparison's tables on the five grids, then its seven graphs.
void BuildThreePlaces(ViewTarget& target, const std::vector<SiteChoice>& chosen, double date,
                      const DisplayUnits& units) {
  ThreePlaceSites sites;
  // A choice with group or station 0, or one beyond the three sites, leaves that site as
  // constructed; fewer choices leave the remaining sites as constructed too.
  for (size_t k = 0; k < sites.size() && k < chosen.size(); ++k) {
    if (chosen[k].groupNo != 0 && chosen[k].pluvetNo != 0)
      sites[k] = SiteStation{chosen[k].groupNo, chosen[k].pluvetNo};
  }
  ThreePlaceGridWidths widths;
  // Only the year grid's width is passed on; 0 means it has not been laid out yet.
  widths.yearGrid = target.ThreeSiteGridWidth(kYearGrid);
  const ThreePlaceComparison view = BuildThreePlaceComparison(sites, date, units, widths);
  for (int g = 0; g < kThreePlaceGridCount; ++g) target.ShowThreeSiteTable(g, view.grids[static_cast<size_t>(g)]);
  for (int id = 0; id < kComparisonGraphCount; ++id) DrawThreePlaceGraph(target.GraphBox(ViewKind::ThreeSites, id), id);
}

DrawingTable MakeProgramDrawings() {
  DrawingTable t;
  t.reportBox = [](Report report, int box, platform::DrawSurface& surface, double viewDate) {
    DrawReportBox(report, box, surface, viewDate);
  };
  t.forecasts["ShowTemp24HourEst"] = Forecast(ShowTemp24HourEst);
  t.forecasts["ShowSolar24HourEst"] = Forecast(ShowSolar24HourEst);
  t.forecasts["ShowHumidity24HourEst"] = Forecast(ShowHumidity24HourEst);
  t.forecasts["ShowWind24HourEst"] = Forecast(ShowWind24HourEst);
  t.forecasts["Show12MonthEst"] = Forecast(Show12MonthEst);
  t.threeSites = BuildThreePlaces;
  return t;
}

}  // namespace

const ForecastDrawer* DrawingTable::Forecast(std::string_view name) const { return Find(forecasts, name); }

const DrawingTable& ProgramDrawings() {
  static const DrawingTable table = MakeProgramDrawings();
  return table;
}

}  // namespace orvane
