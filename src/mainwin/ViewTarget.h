#pragma once
// What the view builders fill on the main window: the report and
// three-site grids, the graph boxes, the tabs a build enables and captions,
// and the result labels of the forecasts.
#include <string>
#include <vector>

#include "mainwin/ReportPages.h"
#include "mainwin/ViewPages.h"
#include "platform/DrawSurface.h"
#include "viewdata/ReportTable.h"

namespace orvane {

inline TabControlId TabsOf(Report report) { return static_cast<TabControlId>(static_cast<int>(report)); }

// The result frames: the 24-hour forecast's four elements (0..3, four
// labels each) and the 12-month forecast (4, eight labels).
inline constexpr int kMonthForecastResults = 4;

class ViewTarget {
 public:
  virtual ~ViewTarget() = default;
  virtual void ShowReportTable(Report report, const ReportTable& table) = 0;
  // MSFlexGrid5(0..4).
  virtual void ShowThreeSiteTable(int index, const ReportTable& table) = 0;
  // A graph box of a view to draw on; what is drawn shows once the build
  // returns. The boxes of a view: Picture3 .. Picture6 of the four
  // reports, Picture8 of the three sites, Picture9 and Picture10(0..2) of
  // the 24-hour forecast (0..3), Picture11 of the 12-month forecast (0).
  virtual platform::DrawSurface& GraphBox(ViewKind view, int index) = 0;
  // Whether a report's graph box is on the tab its tab control shows. A
  // build draws only those at once; the others are drawn when needed.
  virtual bool GraphBoxInSight(ViewKind /*view*/, int /*index*/) const { return true; }
  virtual void SetTabEnabled(TabControlId tabs, int tab, bool enabled) = 0;
  virtual void SetTabCaption(TabControlId tabs, int tab, const std::string& caption) = 0;
  virtual void SetResultTexts(int frame, const std::vector<std::string>& texts) = 0;
  // The width in twips of three-site grid `index` as laid out (0: not yet).
  virtual int ThreeSiteGridWidth(int /*index*/) const { return 0; }
};

}  // namespace orvane
