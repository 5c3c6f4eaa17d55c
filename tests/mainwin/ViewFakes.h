#pragma once
// A main window and view builders that record what the view code does.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mainwin/DataFileDate.h"
#include "mainwin/DateSteps.h"
#include "mainwin/ViewBuilders.h"
#include "mainwin/ViewWindow.h"

namespace orvane::test {

struct FakeViewWindow : ViewWindow {
  double date = 0;
  double baseTime = 0;
  std::string groupId = "01", pluvetId = "02";
  std::string prev = "前日", next = "翌日";
  std::map<TabControlId, int> tabs;
  std::set<std::pair<TabControlId, int>> disabledTabs;
  std::set<ViewContainer> visible;
  bool stationListsEnabled = true;
  std::map<int, bool> pressed;
  std::vector<ViewKind> resets;
  int sunTimes = 0;
  int beeps = 0;
  int manualCollections = 0;

  double ViewDate() const override { return date; }
  // A date outside the picker's range returns false and leaves `date` unchanged.
  bool SetViewDate(double d) override {
    if (!InDatePickerRange(d)) return false;
    date = d;
    return true;
  }
  double BaseTime() const override { return baseTime; }
  std::string GroupIdText() const override { return groupId; }
  std::string PluvetIdText() const override { return pluvetId; }
  std::string PrevCaption() const override { return prev; }
  std::string NextCaption() const override { return next; }
  void SetStepCaptions(const std::string& p, const std::string& n) override {
    prev = p;
    next = n;
  }
  // A tab control never selected reads as tab 0.
  int SelectedTab(TabControlId t) const override {
    auto it = tabs.find(t);
    return it == tabs.end() ? 0 : it->second;
  }
  // Every tab is enabled unless its pair is listed in `disabledTabs`.
  bool TabEnabled(TabControlId t, int tab) const override { return !disabledTabs.count({t, tab}); }
  void SelectTab(TabControlId t, int tab) override { tabs[t] = tab; }
  void SetContainerVisible(ViewContainer c, bool on) override {
    if (on) {
      visible.insert(c);
    } else {
      visible.erase(c);
    }
  }
  void SetStationSelectionEnabled(bool on) override { stationListsEnabled = on; }
  void SetToolbarButtonPressed(int index, bool on) override { pressed[index] = on; }
  void ResetGraphPages(ViewKind view) override { resets.push_back(view); }
  void ShowSunTimes() override { ++sunTimes; }
  void Beep() override { ++beeps; }
  void OpenManualCollection() override { ++manualCollections; }

  // Gives the index of the one pressed button: 0 when none is pressed, -1 when several are. With
  // {1: off, 3: on} it gives 3; with {3: on, 6: on} it gives -1.
  int PressedButton() const {
    int found = 0;
    for (auto [index, on] : pressed) {
      if (on) found = found == 0 ? index : -1;
    }
    return found;
  }
};

struct BuildCall {
  std::string what;  // "report0".."report3", "day24", "month12", "three"
  double date = 0;
  int groupNo = 0;
  int pluvetNo = 0;
};

struct FakeBuilders : ViewBuilders {
  std::vector<BuildCall> calls;
  std::function<void()> during;  // runs inside every build

  // The call is stored before the hook runs, so the hook already finds it in `calls`.
  void Record(BuildCall c) {
    calls.push_back(c);
    if (during) during();
  }
  void BuildReport(Report r, double d, int g, int s) override {
    // The report's enum value becomes part of the name: a report with value 2 is recorded as
    // "report2".
    Record({"report" + std::to_string(static_cast<int>(r)), d, g, s});
  }
  void BuildDayForecast(double t, int g, int s) override { Record({"day24", t, g, s}); }
  void BuildMonthForecast(double d, int g, int s) override { Record({"month12", d, g, s}); }
  void BuildThreeSites() override { Record({"three", 0, 0, 0}); }
  std::vector<std::pair<Report, int>> deferredDraws;  // DrawDeferredGraphs calls: report and tab
  void DrawDeferredGraphs(Report report, int tab) override {
    deferredDraws.emplace_back(report, tab);
    if (during) during();
  }
};

// Data-file times by file name; a name not listed has no file.
struct FakeFileTimes {
  std::map<std::string, int64_t> stamps;
  std::vector<std::string> asked;

  // A missing name is not logged and returns NoFile. A name without a stamp is logged and also
  // returns NoFile.
  DataFileTime operator()(const std::optional<std::string>& name) {
    DataFileTime t;
    t.state = DataFileTime::State::NoFile;
    if (name) asked.push_back(*name);
    if (!name || !stamps.count(*name)) return t;
    t.state = DataFileTime::State::Present;
    t.stamp.modifiedNs = stamps[*name];
    return t;
  }
};

}  // namespace orvane::test
