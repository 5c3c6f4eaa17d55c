#pragma once
// The view code of the main window without its widgets: the view state,
// RefreshView, the refresh timer's tick, view switching from the view menu
// (and its context-menu copy) and the toolbar, the date steps, and the view
// page code kept by the tab handlers.
//
// One build runs at a time. A loader's or an axis's message box runs a
// nested event loop during a build; a tick arriving then is dropped, and a
// refresh or switch asked for then runs once the build is over.
#include <functional>
#include <optional>
#include <string>

#include "mainwin/DataFileDate.h"
#include "mainwin/ViewBuilders.h"
#include "mainwin/ViewWindow.h"

namespace orvane {

// The identity of the view as last built.
struct ViewIdentity {
  int groupNo = 0;        // CurrentGroupNo, 0 = none chosen
  int pluvetNo = 0;       // CurrentPluvetNo
  double date = 0;        // CurrentDate
  double baseTime = 0;    // CurrentBaseTime (only its hour is used)
  DataFileTime fileTime;  // CurrentFileTime
};

class ViewController {
 public:
  using FileTimeReader = std::function<DataFileTime(const std::optional<std::string>& fileName)>;
  using FailureLog = std::function<void(const std::string& text)>;

  ViewController(ViewWindow& window, ViewBuilders& builders, FileTimeReader readFileTime = GetDataFileDate);

  // Where a failure inside a build is reported (standard error by default).
  void SetFailureLog(FailureLog log) { log_ = std::move(log); }

  // Rebuilds the view of ViewPageCode from the pickers and the ID labels.
  void RefreshView();
  // Timer1: rebuilds the view as last built when its data file changed.
  void TimerTick();
  // mnuViewSub_Click and mnuPopupViewSub_Click.
  void SwitchView(int menuItem);
  // Toolbar1_ButtonClick by the clicked button's key.
  void ToolbarClick(const std::string& key);
  // Command8_Click and Command9_Click (and the context menu's twins).
  void StepBack() { Step(true); }
  void StepForward() { Step(false); }
  // DTPicker1_Change and DTPicker2_Change.
  void ViewDateChanged();
  void BaseTimeChanged();
  // Show3tenData: the comparison of the sites chosen in its panel.
  void ShowThreeSites();
  // A report's or the 24-hour forecast's tab was chosen.
  void ReportTabChanged(Report report, int tab);
  // Draws the graphs of a report's tab that its last build left for later
  // (none while a build runs): a box of the tab is about to be shown or
  // looked at.
  void DrawDeferredGraphs(Report report, int tab);
  void DayForecastTabChanged(int tab);
  // The three-site period tab was chosen: the step follows the period.
  void ThreeSitePeriodChanged(int tab);

  const ViewIdentity& Current() const { return current_; }
  bool Building() const { return building_; }

 private:
  enum class Source { Menu, Toolbar };
  void Step(bool back);
  void ReadIdentity();
  void Switch(const ViewDef& view, Source source);
  void SetSwitchCaptions(const ViewDef& view, Source source);
  void PressToolbarButton(int menuItem);
  void BuildView(const ViewDef& view, const ViewIdentity& id);
  void LeaveDisabledTab(const ViewDef& view);
  DataFileTime FileTimeOf(const ViewDef& view, const ViewIdentity& id) const;
  void ShowContainers(const ViewDef& view);
  int CodeOf(const ViewDef& view) const;
  // Runs `build` as the one build; false when another build is running.
  bool Guarded(const std::function<void()>& build);
  void RunPending();

  ViewWindow& window_;
  ViewBuilders& builders_;
  FileTimeReader readFileTime_;
  FailureLog log_;
  ViewIdentity current_;
  bool building_ = false;
  bool refreshPending_ = false;
  std::optional<int> switchPending_;
};

// The date-time a 24-hour forecast is built for: the date part of `date`
// at the whole hour of `baseTime`.
double ReferenceTime(double date, double baseTime);

}  // namespace orvane
