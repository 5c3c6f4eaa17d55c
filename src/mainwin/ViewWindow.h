#pragma once
// What the view code reads and sets of the main window: the date and hour
// pickers, the station panel's number labels, the previous and next
// buttons, the tab controls, the view containers, the station lists and
// the toolbar. The window implements it; tests drive the view code with a
// fake.
#include <string>

#include "mainwin/ViewPages.h"

namespace orvane {

class ViewWindow {
 public:
  virtual ~ViewWindow() = default;

  // DTPicker1: the date of every view (a local date-time). SetViewDate
  // refuses a date outside the picker's range and returns false.
  virtual double ViewDate() const = 0;
  virtual bool SetViewDate(double date) = 0;
  // DTPicker2: the reference hour of the 24-hour forecast.
  virtual double BaseTime() const = 0;
  // lblGroupID and lblPluvetID: "03", or "--" for none.
  virtual std::string GroupIdText() const = 0;
  virtual std::string PluvetIdText() const = 0;
  // Command8 and Command9.
  virtual std::string PrevCaption() const = 0;
  virtual std::string NextCaption() const = 0;
  virtual void SetStepCaptions(const std::string& prev, const std::string& next) = 0;
  virtual int SelectedTab(TabControlId tabs) const = 0;
  // Whether a tab can be chosen (a build disables the tabs of the parts the
  // station lacks), and the selection by code: no tab handler runs.
  virtual bool TabEnabled(TabControlId tabs, int tab) const = 0;
  virtual void SelectTab(TabControlId tabs, int tab) = 0;
  virtual void SetContainerVisible(ViewContainer container, bool visible) = 0;
  // cboGroupName and cboPluvetName.
  virtual void SetStationSelectionEnabled(bool enabled) = 0;
  // Toolbar view buttons by index (1, 2, 3, 4, 6, 8, 9).
  virtual void SetToolbarButtonPressed(int index, bool pressed) = 0;
  // Puts the graph pages of a view back at their start: every scrolling
  // container of the view scrolled to its origin.
  virtual void ResetGraphPages(ViewKind view) = 0;
  // RSR: sunrise and sunset of the chosen station on the view date.
  virtual void ShowSunTimes() = 0;
  virtual void Beep() = 0;
  // The manual collection dialog, modal, inside the server window's flag.
  virtual void OpenManualCollection() = 0;
};

}  // namespace orvane
