/*
 * Drives the main window's views through ViewWindow and ViewBuilders. Each entry point reads the
 * view identity from the pickers and ID labels, finds the view definition by the global
 * ViewPageCode, a menu item or a toolbar key, and runs the build inside Guarded. Guarded admits
 * one build at a time. A refresh or switch asked for while building_ is set is only recorded, and
 * RunPending replays it after the build; a pending switch wins and clears a pending refresh. After
 * each build other than the three sites, the watched file's time goes into current_, so TimerTick
 * rebuilds only when that time changes.
 */
#include "mainwin/ViewController.h"

#include <cmath>
#include <exception>

#include "mainwin/DateSteps.h"
#include "mainwin/ReportViews.h"
#include "mainwin/StationPanel.h"
#include "mainwin/ViewState.h"

namespace orvane {

namespace {

// PressToolbarButton presses the one index equal to the menu item and releases every other, so an
// item not listed here releases them all.
constexpr int kViewButtons[] = {1, 2, 3, 4, 6, 8, 9};

}  // namespace

// The 1e-7 keeps an hour stored a hair below its whole value from flooring to the hour before; the
// % 24 folds a product that reaches 24 back to 0. Example: date 45000.6 and baseTime 0.3958 (9:30)
// give hour 9 and 45000.375.
double ReferenceTime(double date, double baseTime) {
  const double timeOfDay = baseTime - std::floor(baseTime);
  const int hour = static_cast<int>(std::floor(timeOfDay * 24 + 1e-7)) % 24;
  return std::floor(date) + hour / 24.0;
}

ViewController::ViewController(ViewWindow& window, ViewBuilders& builders, FileTimeReader readFileTime)
    : window_(window), builders_(builders), readFileTime_(std::move(readFileTime)), log_(LogToStandardError) {}

// Only the date, hour and numbers are read; fileTime is set after a build, so a tick still
// compares against the last build's file.
void ViewController::ReadIdentity() {
  current_.date = window_.ViewDate();
  current_.baseTime = window_.BaseTime();
  // A label showing "--" means no station: the view state follows the
  // panel, never a station chosen before.
  current_.groupNo = IdNumber(window_.GroupIdText());
  current_.pluvetNo = IdNumber(window_.PluvetIdText());
}

// Exceptions are logged rather than passed on, so building_ is always cleared again; otherwise
// every later refresh, switch and tick would be deferred or dropped for good.
bool ViewController::Guarded(const std::function<void()>& build) {
  if (building_) {
    refreshPending_ = true;
    return false;
  }
  building_ = true;
  try {
    build();
  } catch (const std::exception& e) {
    log_(std::string("view build failed: ") + e.what());
  } catch (...) {
    log_("view build failed");
  }
  building_ = false;
  return true;
}

void ViewController::RunPending() {
  if (switchPending_) {
    // The switch is taken out before it runs, and the refresh flag is dropped because the switch
    // rebuilds the view anyway.
    const int item = *switchPending_;
    switchPending_.reset();
    refreshPending_ = false;
    SwitchView(item);
  } else if (refreshPending_) {
    refreshPending_ = false;
    RefreshView();
  }
}

void ViewController::BuildView(const ViewDef& view, const ViewIdentity& id) {
  switch (view.kind) {
    case ViewKind::ThreeSites: builders_.BuildThreeSites(); break;
    case ViewKind::DayForecast:
      builders_.BuildDayForecast(ReferenceTime(id.date, id.baseTime), id.groupNo, id.pluvetNo);
      break;
    case ViewKind::MonthForecast: builders_.BuildMonthForecast(id.date, id.groupNo, id.pluvetNo); break;
    default:
      if (const std::optional<Report> report = ReportOfView(view.kind)) {
        builders_.BuildReport(*report, id.date, id.groupNo, id.pluvetNo);
      }
      break;
  }
  LeaveDisabledTab(view);
}

// A build disables the tabs of the parts the station lacks. When the tab
// shown is one of them (another station chosen on a wind or ground tab),
// the view goes to the first tab still enabled, as if the user had chosen
// it, so the screen never shows, and the print command never prints, a
// part that is not there. The code follows when this view is the one shown.
void ViewController::LeaveDisabledTab(const ViewDef& view) {
  // Views without a tab control, and the three sites, have no tab to leave; if every tab is
  // disabled, the selection stays.
  if (!view.tabs || view.kind == ViewKind::ThreeSites) return;
  const TabControlId tabs = *view.tabs;
  if (window_.TabEnabled(tabs, window_.SelectedTab(tabs))) return;
  for (int tab = 0; tab <= view.lastCode - view.firstCode; ++tab) {
    if (!window_.TabEnabled(tabs, tab)) continue;
    window_.SelectTab(tabs, tab);
    // SelectTab runs no tab handler, so the page code must follow here; during a Switch it still
    // names the old view and is left alone.
    if (ViewOfCode(ViewPageCode) == &view) ViewPageCode = view.firstCode + tab;
    window_.ResetGraphPages(view.kind);
    return;
  }
}

DataFileTime ViewController::FileTimeOf(const ViewDef& view, const ViewIdentity& id) const {
  return readFileTime_(WatchedFileName(view.watched, id.date, id.groupNo, id.pluvetNo));
}

void ViewController::ShowContainers(const ViewDef& view) {
  for (ViewContainer c : view.containers) window_.SetContainerVisible(c, true);
}

// Example: the month view with SSTab3 on tab 2 gives 13 + 2 = 15.
int ViewController::CodeOf(const ViewDef& view) const {
  return view.tabs ? view.firstCode + window_.SelectedTab(*view.tabs) : view.firstCode;
}

// With ViewPageCode 0, no view is found and nothing is built. The file time is read after the
// build even when the build failed, and the three sites record none since they watch no file.
void ViewController::RefreshView() {
  if (building_) {
    refreshPending_ = true;
    return;
  }
  ReadIdentity();
  const ViewDef* view = ViewOfCode(ViewPageCode);
  if (!view) return;
  if (view->kind == ViewKind::ThreeSites) {
    ShowContainers(*view);
    Guarded([&] { builders_.BuildThreeSites(); });
  } else {
    Guarded([&] { BuildView(*view, current_); });
    current_.fileTime = FileTimeOf(*view, current_);
    ShowContainers(*view);
  }
  RunPending();
}

// A tick during a build is dropped, not deferred. It rebuilds from current_, not from the pickers,
// and stores the time read before the build.
void ViewController::TimerTick() {
  if (building_) return;
  const ViewDef* view = ViewOfCode(ViewPageCode);
  if (!view || view->kind == ViewKind::ThreeSites) return;
  const DataFileTime t = FileTimeOf(*view, current_);
  if (t == current_.fileTime) return;
  Guarded([&] { BuildView(*view, current_); });
  current_.fileTime = t;
  RunPending();
}

void ViewController::PressToolbarButton(int menuItem) {
  for (int index : kViewButtons) window_.SetToolbarButtonPressed(index, index == menuItem);
}

// From the menu, the three sites take the day captions of their definition and the 24-hour
// forecast's null captions keep the buttons as they are.
void ViewController::SetSwitchCaptions(const ViewDef& view, Source source) {
  if (source == Source::Toolbar && view.kind == ViewKind::ThreeSites) {
    if (auto c = PeriodStepCaptions(window_.SelectedTab(TabControlId::SSTab5))) {
      window_.SetStepCaptions(c->first, c->second);
    }
    return;
  }
  if (source == Source::Toolbar && view.kind == ViewKind::DayForecast) {
    window_.SetStepCaptions("前日", "翌日");
    return;
  }
  if (view.prevCaption) window_.SetStepCaptions(view.prevCaption, view.nextCaption);
}

void ViewController::Switch(const ViewDef& view, Source source) {
  // Containers the new view owns are not hidden, so they do not flicker; they are shown only after
  // the build.
  for (ViewContainer c : kHidingOrder) {
    bool own = false;
    for (ViewContainer mine : view.containers) own = own || mine == c;
    if (!own) window_.SetContainerVisible(c, false);
  }
  SetSwitchCaptions(view, source);
  window_.SetStationSelectionEnabled(view.kind != ViewKind::ThreeSites);
  // A toolbar switch has pressed its button already in ToolbarClick.
  if (source == Source::Menu) PressToolbarButton(view.menuItem);
  if (view.kind == ViewKind::ThreeSites) {
    ViewPageCode = kThreeSitesCode;
    ShowContainers(view);
    Guarded([&] { builders_.BuildThreeSites(); });
    window_.ResetGraphPages(view.kind);
  } else {
    Guarded([&] { BuildView(view, current_); });
    current_.fileTime = FileTimeOf(view, current_);
    // The code is set only after the build, from the tab the build may have moved to through
    // LeaveDisabledTab.
    ViewPageCode = CodeOf(view);
    ShowContainers(view);
    // Only the reports reset their graph pages here; the forecasts keep their scroll positions.
    if (ReportOfView(view.kind)) window_.ResetGraphPages(view.kind);
  }
  RunPending();
}

void ViewController::SwitchView(int menuItem) {
  if (building_) {
    // A later switch during the same build overwrites an earlier one, so only the last one runs.
    switchPending_ = menuItem;
    return;
  }
  ReadIdentity();
  if (const ViewDef* view = ViewOfMenuItem(menuItem)) Switch(*view, Source::Menu);
}

void ViewController::ToolbarClick(const std::string& key) {
  // A click during a build is dropped, not deferred, unlike a menu switch.
  if (building_) return;
  ReadIdentity();
  if (key == "syusyu") {
    window_.OpenManualCollection();
    return;
  }
  const ViewDef* view = ViewOfToolbarKey(key);
  if (!view) return;
  PressToolbarButton(view->menuItem);
  // A click on the view already shown only presses its button and does not rebuild.
  if (ViewPageCode >= view->firstCode && ViewPageCode <= view->lastCode) return;
  Switch(*view, Source::Toolbar);
}

void ViewController::Step(bool back) {
  const std::string caption = back ? window_.PrevCaption() : window_.NextCaption();
  if (const std::optional<double> date = SteppedDate(window_.ViewDate(), caption)) {
    // A refused date only beeps; either way, the sun times and the refresh still run on the date
    // the picker holds.
    if (!InDatePickerRange(*date) || !window_.SetViewDate(*date)) window_.Beep();
  }
  window_.ShowSunTimes();
  RefreshView();
}

void ViewController::ViewDateChanged() {
  window_.ShowSunTimes();
  RefreshView();
}

void ViewController::BaseTimeChanged() { RefreshView(); }

// The identity is not reread and no container is shown; only the comparison is rebuilt.
void ViewController::ShowThreeSites() {
  if (building_) {
    refreshPending_ = true;
    return;
  }
  Guarded([&] { builders_.BuildThreeSites(); });
  RunPending();
}

void ViewController::ReportTabChanged(Report report, int tab) {
  ViewPageCode = ReportPageOf(report).firstCode + tab;
  // The graphs a build left for later are drawn before their tab shows
  // (and before a print of it copies the arrays their drawing fills).
  if (tab > 0) DrawDeferredGraphs(report, tab);
}

// A request while building is dropped; RunPending replays what a message box's nested loop asked
// for during the drawing.
void ViewController::DrawDeferredGraphs(Report report, int tab) {
  if (building_) return;
  Guarded([&] { builders_.DrawDeferredGraphs(report, tab); });
  RunPending();
}

// Example: tab 2 gives code 30.
void ViewController::DayForecastTabChanged(int tab) { ViewPageCode = kDayForecastFirstCode + tab; }

// A tab outside 0..2 leaves the captions as they are.
void ViewController::ThreeSitePeriodChanged(int tab) {
  if (auto c = PeriodStepCaptions(tab)) window_.SetStepCaptions(c->first, c->second);
}

}  // namespace orvane
