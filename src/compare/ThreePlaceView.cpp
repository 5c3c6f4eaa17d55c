#include "compare/ThreePlaceView.h"

#include "compare/SiteGrid.h"
#include "compare/ThreePlaceSeries.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/Calendar.h"

namespace orvane {
namespace {

constexpr int kFirstValueRow = 2;
constexpr int kHours = 24;
constexpr int kDays = 31;

int OrDesign(int width, int design) { return width > 0 ? width : design; }

}  // namespace

ThreePlaceComparison BuildThreePlaceComparison(const ThreePlaceSites& sites, double date,
                                               const ThreePlaceGridWidths& widths) {
  ThreePlaceComparison view;
  ThreePlaceDayTables day = MakeThreePlaceTable(sites, date);
  ThreePlaceMonthTables month = MakeThreePlaceMonthTable(sites, date);

  SiteDayTemp = ReadSiteColumns(day.temp, kFirstValueRow, kHours);
  SiteDayRain = ReadSiteColumns(day.rain, kFirstValueRow, kHours);
  SiteMonthTemp = ReadSiteColumns(month.temp, kFirstValueRow, kDays);
  SiteMonthRain = ReadSiteColumns(month.rain, kFirstValueRow, kDays);

  view.grids[kDayTempGrid] = std::move(day.temp);
  view.grids[kDayRainGrid] = std::move(day.rain);
  view.grids[kMonthTempGrid] = std::move(month.temp);
  view.grids[kMonthRainGrid] = std::move(month.rain);
  for (int g = kDayTempGrid; g <= kMonthRainGrid; ++g) {
    FitSiteColumns(view.grids[static_cast<size_t>(g)],
                   OrDesign(widths.siteGrid, kSiteGridWidthTwips));
  }

  view.grids[kYearGrid] = MakeThreePlaceYearTable(sites, date);
  if (widths.yearGrid > 0) FitYearColumns(view.grids[kYearGrid], widths.yearGrid);
  return view;
}

std::array<std::string, 3> ThreePlacePeriodCaptions(double date) {
  const CivilDate d = CivilDateFromSerial(date);
  const std::string y = std::to_string(d.year) + "年";
  const std::string m = std::to_string(d.month) + "月";
  return {y + m + std::to_string(d.day) + "日 日報", y + m + " 月報", y + " 年報"};
}

}  // namespace orvane
