#pragma once
// The one table through which the views reach the drawings of the other
// subsystems: report graphs and wind roses, the 24-hour and 12-month
// forecasts (found by their names) and the three-site comparison. A drawing
// not in the table leaves its box empty.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "mainwin/ViewTarget.h"
#include "platform/DrawSurface.h"

namespace orvane {

// A report's graph or wind rose by its box (Picture3 .. Picture6 index):
// draws on `surface` from the observation arrays the report's table and
// loaders filled, for the view's date.
using ReportBoxDrawer = std::function<void(Report report, int box, platform::DrawSurface& surface, double viewDate)>;
// A forecast view: draws on `box` and returns its result-label texts.
using ForecastDrawer =
    std::function<std::vector<std::string>(platform::DrawSurface& box, double dateTime, int groupNo, int pluvetNo)>;

// One site of the three-site comparison (numbers 0 = not chosen).
struct SiteChoice {
  int groupNo = 0;
  int pluvetNo = 0;
};
// The three-site comparison: fills its five grids and seven boxes for the
// sites and the date, its cells in `units`.
using ThreeSiteBuilder = std::function<void(ViewTarget& target, const std::vector<SiteChoice>& sites, double date,
                                            const DisplayUnits& units)>;

struct DrawingTable {
  ReportBoxDrawer reportBox;  // empty: the report boxes stay empty
  std::map<std::string, ForecastDrawer, std::less<>> forecasts;
  ThreeSiteBuilder threeSites;  // empty: grids and boxes stay empty

  // nullptr when the drawing is not in the table.
  const ForecastDrawer* Forecast(std::string_view name) const;
};

// The drawings the program has.
const DrawingTable& ProgramDrawings();

}  // namespace orvane
