#pragma once
// The seven views of the main window described as data: the view menu's
// item and the toolbar button that choose each, its range of view page
// codes, the containers that show it, the tab control whose selected tab
// completes its code, the data file its refresh watches and the captions
// its switch gives the previous and next buttons.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "viewdata/Report.h"

namespace orvane {

enum class ViewKind { Detail, Day, Month, Year, ThreeSites, DayForecast, MonthForecast };
inline constexpr int kViewKindCount = 7;
inline constexpr std::array<ViewKind, kViewKindCount> kViewKinds{
    ViewKind::Detail,     ViewKind::Day,         ViewKind::Month,        ViewKind::Year,
    ViewKind::ThreeSites, ViewKind::DayForecast, ViewKind::MonthForecast};

// The view of a report, and the report a view shows (none for the three
// sites and the forecasts).
ViewKind ViewOfReport(Report report);
std::optional<Report> ReportOfView(ViewKind view);

// The view containers, in the order a view switch hides them.
enum class ViewContainer { SSTab1, SSTab2, SSTab3, SSTab4, Picture7, SSTab7, Picture1, Picture12 };
inline constexpr ViewContainer kHidingOrder[] = {
    ViewContainer::SSTab1,   ViewContainer::SSTab2, ViewContainer::SSTab3,   ViewContainer::SSTab4,
    ViewContainer::Picture7, ViewContainer::SSTab7, ViewContainer::Picture1, ViewContainer::Picture12};

// The tab controls whose selection the view code reads or that a build
// enables and captions.
enum class TabControlId { SSTab1, SSTab2, SSTab3, SSTab4, SSTab5, SSTab7 };

enum class WatchedFile { None, Day, Month, Year };

struct ViewDef {
  ViewKind kind;
  int menuItem;            // index in the view menu; also the toolbar button's index
  const char* toolbarKey;  // compared exactly
  int firstCode;
  int lastCode;
  std::optional<TabControlId> tabs;  // its selected tab is added to firstCode
  std::vector<ViewContainer> containers;
  WatchedFile watched;
  const char* prevCaption;  // set by the view menu's switch; nullptr keeps the captions
  const char* nextCaption;
};

const std::vector<ViewDef>& ViewDefs();
const ViewDef* ViewOfMenuItem(int item);
const ViewDef* ViewOfCode(int code);
const ViewDef* ViewOfToolbarKey(const std::string& key);

// The view page codes of the 24-hour forecast's tabs begin here.
inline constexpr int kDayForecastFirstCode = 28;
inline constexpr int kThreeSitesCode = 27;

// The name of the data file a view watches for the date (a local
// date-time), group and station; nullopt when it watches none or no
// station is chosen (group or station 0).
std::optional<std::string> WatchedFileName(WatchedFile file, double date, int groupNo, int pluvetNo);

// "前日"/"翌日", "前月"/"翌月" or "前年"/"翌年" for the three-site period tab
// 0, 1 or 2; nullopt for another tab.
std::optional<std::pair<const char*, const char*>> PeriodStepCaptions(int periodTab);

}  // namespace orvane
