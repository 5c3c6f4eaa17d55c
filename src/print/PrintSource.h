#pragma once
// What the printed pages read of the main window: the view page code, the
// date and hour pickers, the group and station lists, tab captions and
// selections, and the grids as the views filled them. The window
// implements it; tests give a fake. Read once, when the print command is
// chosen (see PrintSnapshot.h).
#include <string>

#include "viewdata/Calendar.h"
#include "viewdata/ReportTable.h"

namespace orvane {

// The tab controls a page reads.
enum class PrintTabs {
  Detail,       // SSTab1: the detailed daily report ("詳細日報" once built)
  Month,        // SSTab3 ("月報一覧")
  Year,         // SSTab4 ("年報一覧")
  DayForecast,  // SSTab7: "気温", "日射量", "湿度", "風速"
  SitePeriod,   // SSTab5: the three-site period (0 day, 1 month, 2 year)
  SiteDay,      // SSTab6(0): "気温", "降水量"
  SiteMonth,    // SSTab6(1): "気温", "降水量"
  SiteYear,     // SSTab6(2): "一覧表", "グラフ"
};

class PrintSource {
 public:
  virtual ~PrintSource() = default;

  // 0 (no view) or 1..32.
  virtual int ViewPageCode() const = 0;
  // DTPicker1: the date of the view.
  virtual CivilDate ViewDate() const = 0;
  // DTPicker2: the clock hour 0..23 of the 24-hour forecast.
  virtual int BaseHour() const = 0;
  // The texts of cboGroupName and cboPluvetName.
  virtual std::string GroupName() const = 0;
  virtual std::string PluvetName() const = 0;

  virtual std::string TabCaption(PrintTabs tabs, int tab) const = 0;
  virtual int SelectedTab(PrintTabs tabs) const = 0;

  // MSFlexGrid1..4 (report 0 detailed daily, 1 daily, 2 monthly, 3
  // yearly) and MSFlexGrid5(0..4); null when the window has none.
  virtual const ReportTable* ReportGrid(int report) const = 0;
  virtual const ReportTable* ThreeSiteGrid(int index) const = 0;
  // The texts of cbo3PGroupName1..3 and cbo3PPluvetName1..3 (site 0..2).
  virtual std::string SiteGroupName(int site) const = 0;
  virtual std::string SitePluvetName(int site) const = 0;
};

}  // namespace orvane
