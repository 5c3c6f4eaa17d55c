/*
 * Drives the ViewController with a fake window, builders and file stamps, and checks which build
 * it asks for and how it sets the window. A refresh or switch records the view built and the data
 * file it watches, and each timer tick rebuilds once per change of that file's stamp, its
 * disappearance included. Menu and toolbar switches set ViewPageCode, the step captions, visible
 * containers and pressed button, while tab changes only move the code. Builds started from nested
 * event loops are held until the running one ends, and a build failure is logged instead of
 * thrown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "ProgramState.h"
#include "TestSupport.h"
#include "ViewFakes.h"
#include "mainwin/ViewController.h"
#include "mainwin/ViewPages.h"
#include "mainwin/ViewState.h"

namespace orvane {
namespace {

using test::LocalDate;

class ViewControllerTest : public ::testing::Test {
 protected:
  // Code 1 is the detailed report's first page. The base time supplies the hour for the day
  // forecast, and the failure log collects what the controller reports.
  void SetUp() override {
    ViewPageCode = 1;
    window.date = LocalDate(2006, 7, 20);
    window.baseTime = LocalDate(2006, 7, 20, 14, 0);
    view.SetFailureLog([this](const std::string& t) { failures.push_back(t); });
  }

  size_t Builds() const { return builders.calls.size(); }

  test::ScopedProgramState state;
  test::FakeViewWindow window;
  test::FakeBuilders builders;
  test::FakeFileTimes times;
  std::vector<std::string> failures;
  // The controller reads stamps through this lambda, so tests edit times.stamps to act as a file
  // written again or removed.
  ViewController view{window, builders, [this](const std::optional<std::string>& n) { return times(n); }};
};

TEST_F(ViewControllerTest, TimerRebuildsWhenTheWatchedFileChanges) {
  struct Case {
    int code;
    const char* file;
    const char* build;
  };
  // The watched file follows the cases: the detailed report reads the daily file, the daily list
  // and 24-hour forecast the month file, and the monthly, yearly and 12-month views the year file.
  for (const Case& c : {Case{1, "D060720_0102.csv", "report0"}, Case{9, "M0607_0102.csv", "report1"},
                        Case{15, "Y2006_0102.csv", "report2"}, Case{22, "Y2006_0102.csv", "report3"},
                        Case{29, "M0607_0102.csv", "day24"}, Case{32, "Y2006_0102.csv", "month12"}}) {
    SCOPED_TRACE(c.code);
    builders.calls.clear();
    times.stamps.clear();
    times.stamps[c.file] = 100;
    ViewPageCode = c.code;
    view.RefreshView();
    ASSERT_EQ(Builds(), 1u);
    EXPECT_EQ(builders.calls[0].what, c.build);
    view.TimerTick();  // unchanged
    EXPECT_EQ(Builds(), 1u);
    times.stamps[c.file] = 101;  // written again
    view.TimerTick();
    EXPECT_EQ(Builds(), 2u);
    view.TimerTick();
    EXPECT_EQ(Builds(), 2u);
    // A missing stamp counts as one change, then as unchanged while it stays missing.
    times.stamps.erase(c.file);  // gone (or held by another program)
    view.TimerTick();
    EXPECT_EQ(Builds(), 3u);
    view.TimerTick();
    EXPECT_EQ(Builds(), 3u);
  }
}

TEST_F(ViewControllerTest, SomeCodesNeverRefresh) {
  times.stamps["D060720_0102.csv"] = 1;
  // Codes 0, 27 and 33 are expected never to rebuild on a tick, though the stamp changes between
  // ticks.
  for (int code : {0, 27, 33}) {
    ViewPageCode = code;
    view.TimerTick();
    times.stamps["D060720_0102.csv"] += 1;
    view.TimerTick();
  }
  EXPECT_EQ(Builds(), 0u);
}

// The tick rebuilds with the date and station stored at the last build (2006-07-20, station 2),
// not the window's new date or id "05".
TEST_F(ViewControllerTest, TimerBuildsTheViewAsLastBuiltNotAsTheWindowShowsNow) {
  view.RefreshView();
  window.date = LocalDate(2006, 8, 1);
  window.pluvetId = "05";
  times.stamps["D060720_0102.csv"] = 7;
  view.TimerTick();
  ASSERT_EQ(Builds(), 2u);
  EXPECT_EQ(builders.calls[1].date, LocalDate(2006, 7, 20));
  EXPECT_EQ(builders.calls[1].pluvetNo, 2);
}

// The picker's 14:59 on another date is put on the window date and cut to the whole hour:
// 2006-07-20 14:00.
TEST_F(ViewControllerTest, DayForecastIsBuiltAtTheWholeHourOfTheHourPicker) {
  ViewPageCode = 28;
  window.baseTime = LocalDate(2001, 1, 1, 14, 59);
  view.RefreshView();
  ASSERT_EQ(Builds(), 1u);
  EXPECT_DOUBLE_EQ(builders.calls[0].date, LocalDate(2006, 7, 20, 14));
}

struct SwitchCase {
  int item;
  int tab;  // selected tab of the view's tab control
  int code;
  const char* prev;
  const char* next;
  bool listsEnabled;
  const char* build;
  std::set<ViewContainer> visible;
};

TEST_F(ViewControllerTest, SwitchingFromTheViewMenu) {
  using C = ViewContainer;
  // Every tab control starts on c.tab, so the code is the view's first code plus it: item 1, tab 2
  // gives 1+2=3, item 3, tab 6 gives 13+6=19. The three-site view ignores the tab and disables the
  // station lists; the 24-hour forecast keeps the prior captions.
  const SwitchCase cases[] = {
      {1, 2, 3, "前日", "翌日", true, "report0", {C::SSTab1}},
      {2, 4, 11, "前日", "翌日", true, "report1", {C::SSTab2}},
      {3, 6, 19, "前月", "翌月", true, "report2", {C::SSTab3}},
      {4, 3, 23, "前年", "翌年", true, "report3", {C::SSTab4}},
      {6, 1, 27, "前日", "翌日", false, "three", {C::Picture7}},
      {8, 2, 30, "前月", "翌月", true, "day24", {C::SSTab7, C::Picture12}},  // keeps the captions
      {9, 0, 32, "前旬", "翌旬", true, "month12", {C::Picture1}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.item);
    window = test::FakeViewWindow{};
    window.date = LocalDate(2006, 7, 20);
    window.prev = "前月";
    window.next = "翌月";
    window.visible = {C::SSTab1, C::SSTab2, C::SSTab3, C::SSTab4, C::Picture7, C::SSTab7, C::Picture1, C::Picture12};
    for (TabControlId t : {TabControlId::SSTab1, TabControlId::SSTab2, TabControlId::SSTab3, TabControlId::SSTab4,
                           TabControlId::SSTab5, TabControlId::SSTab7}) {
      window.tabs[t] = c.tab;
    }
    builders.calls.clear();
    view.SwitchView(c.item);
    EXPECT_EQ(ViewPageCode, c.code);
    EXPECT_EQ(window.prev, c.prev);
    EXPECT_EQ(window.next, c.next);
    EXPECT_EQ(window.stationListsEnabled, c.listsEnabled);
    EXPECT_EQ(window.PressedButton(), c.item);
    EXPECT_EQ(window.visible, c.visible);
    ASSERT_EQ(Builds(), 1u);
    EXPECT_EQ(builders.calls[0].what, c.build);
  }
}

TEST_F(ViewControllerTest, SeparatorsAndUnknownItemsChangeNoView) {
  ViewPageCode = 9;
  // None of these items changes the code, builds or presses a button.
  for (int item : {5, 7, 0, 10}) view.SwitchView(item);
  EXPECT_EQ(ViewPageCode, 9);
  EXPECT_EQ(Builds(), 0u);
  EXPECT_TRUE(window.pressed.empty());
}

// The same item twice still rebuilds; graph pages reset for report views and the three-site view
// but not the forecasts.
TEST_F(ViewControllerTest, SwitchingAlwaysRebuildsAndResetsTheGraphPages) {
  view.SwitchView(2);
  view.SwitchView(2);
  EXPECT_EQ(Builds(), 2u);
  EXPECT_EQ(window.resets, (std::vector<ViewKind>{ViewKind::Day, ViewKind::Day}));
  view.SwitchView(8);  // forecasts have no graph pages to reset
  view.SwitchView(9);
  EXPECT_EQ(window.resets.size(), 2u);
  view.SwitchView(6);
  EXPECT_EQ(window.resets.back(), ViewKind::ThreeSites);
}

TEST(ViewPages, EachReportHasItsViewAndOnlyThoseViewsAReport) {
  const std::pair<Report, ViewKind> pairs[] = {{Report::Detail, ViewKind::Detail},
                                               {Report::Day, ViewKind::Day},
                                               {Report::Month, ViewKind::Month},
                                               {Report::Year, ViewKind::Year}};
  for (const auto& [report, view] : pairs) {
    EXPECT_EQ(ViewOfReport(report), view);
    EXPECT_EQ(ReportOfView(view), report);
  }
  for (ViewKind view : {ViewKind::ThreeSites, ViewKind::DayForecast, ViewKind::MonthForecast}) {
    EXPECT_EQ(ReportOfView(view), std::nullopt);
  }
}

TEST_F(ViewControllerTest, ToolbarSkipsTheViewAlreadyShown) {
  ViewPageCode = 9;  // a graph page of the daily report
  // Code 9 already lies in the daily report's range from 7, so "day" only presses its button. From
  // code 6, a detailed-report page, it builds and lands on code 7, since the fake's tab control is
  // on tab 0.
  view.ToolbarClick("day");
  EXPECT_EQ(Builds(), 0u);
  EXPECT_EQ(window.PressedButton(), 2);
  EXPECT_EQ(ViewPageCode, 9);
  ViewPageCode = 6;
  view.ToolbarClick("day");
  EXPECT_EQ(Builds(), 1u);
  EXPECT_EQ(ViewPageCode, 7);
  view.ToolbarClick("Day");  // keys are compared exactly
  view.ToolbarClick("");
  EXPECT_EQ(Builds(), 1u);
}

// From the toolbar, the three-site view takes its captions from its period tab (tab 1, month), and
// the day forecast sets the day captions where the menu keeps the old ones.
TEST_F(ViewControllerTest, ToolbarCaptionsDifferFromTheMenuForThreeSitesAndTheDayForecast) {
  window.tabs[TabControlId::SSTab5] = 1;
  view.ToolbarClick("three");
  EXPECT_EQ(window.prev, "前月");
  EXPECT_EQ(window.next, "翌月");
  view.SwitchView(3);
  view.ToolbarClick("yosoku");
  EXPECT_EQ(window.prev, "前日");
  EXPECT_EQ(window.next, "翌日");
  EXPECT_EQ(window.PressedButton(), 8);
}

TEST_F(ViewControllerTest, ManualCollectionButtonLeavesTheView) {
  // "syusyu" only asks the window for a manual collection.
  view.ToolbarClick("syusyu");
  EXPECT_EQ(window.manualCollections, 1);
  EXPECT_EQ(Builds(), 0u);
  EXPECT_EQ(ViewPageCode, 1);
  EXPECT_TRUE(window.pressed.empty());
}

TEST_F(ViewControllerTest, DateStepsBeepAtTheEndsAndRefreshAlways) {
  struct Case {
    const char* prev;
    const char* next;
    bool back;
    double from;
    double to;
    int beeps;
  };
  // Month and year steps clamp the day to the target month (31 Mar to 28 Feb 2006, 29 Feb 2008 to
  // 28 Feb 2009). Steps past 1970-01-01 or 2037-12-25 beep and keep the date, and unknown captions
  // keep it silently. Each case still refreshes sun times and rebuilds once.
  const Case cases[] = {
      {"前月", "翌月", true, LocalDate(2006, 3, 31), LocalDate(2006, 2, 28), 0},
      {"前年", "翌年", false, LocalDate(2008, 2, 29), LocalDate(2009, 2, 28), 0},
      {"前日", "翌日", true, LocalDate(1970, 1, 1), LocalDate(1970, 1, 1), 1},
      {"前旬", "翌旬", false, LocalDate(2037, 12, 25), LocalDate(2037, 12, 25), 1},
      {"前へ", "次へ", true, LocalDate(2006, 5, 5), LocalDate(2006, 5, 5), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prev);
    window.prev = c.prev;
    window.next = c.next;
    window.date = c.from;
    window.beeps = 0;
    window.sunTimes = 0;
    builders.calls.clear();
    c.back ? view.StepBack() : view.StepForward();
    EXPECT_EQ(window.date, c.to);
    EXPECT_EQ(window.beeps, c.beeps);
    EXPECT_EQ(window.sunTimes, 1);
    ASSERT_EQ(Builds(), 1u);
    EXPECT_EQ(builders.calls[0].date, c.to);
  }
}

// A message box during a build runs a nested event loop: ticks and
// refreshes arriving then must not start a second build over the same
// arrays.
TEST_F(ViewControllerTest, BuildGuardDropsTicksAndRunsOneRefreshAfterwards) {
  // The hook runs inside the first build, standing in for a nested event loop; depth counts builds
  // running at once, so deepest must stay 1.
  int depth = 0;
  int deepest = 0;
  builders.during = [&] {
    ++depth;
    deepest = std::max(deepest, depth);
    if (builders.calls.size() == 1) {
      times.stamps["D060720_0102.csv"] += 5;
      view.TimerTick();
      view.RefreshView();
      view.RefreshView();
      EXPECT_TRUE(view.Building());
    }
    --depth;
  };
  view.RefreshView();
  EXPECT_EQ(deepest, 1);
  // The tick is dropped and the two refreshes collapse into one run after the first build returns.
  EXPECT_EQ(Builds(), 2u);  // the build and one refresh after it
  EXPECT_FALSE(view.Building());
}

TEST_F(ViewControllerTest, SwitchAskedForDuringABuildRunsAfterIt) {
  builders.during = [&] {
    // The switch is held during the build and then builds the monthly report at code 13, since the
    // fake's tabs are 0.
    if (builders.calls.size() == 1) view.SwitchView(3);
  };
  view.RefreshView();
  ASSERT_EQ(Builds(), 2u);
  EXPECT_EQ(builders.calls[1].what, "report2");
  EXPECT_EQ(ViewPageCode, 13);
}

// With "--" in the labels the view state holds no station, so the next tick
// does not show a station that is not selected.
TEST_F(ViewControllerTest, SwitchWithoutAStationForgetsThePreviousStation) {
  // After the switch the current state holds group and station 0, so a stamp change on the old
  // file no longer triggers a build.
  times.stamps["D060720_0102.csv"] = 1;
  view.RefreshView();
  window.groupId = "--";
  window.pluvetId = "--";
  view.SwitchView(1);
  EXPECT_EQ(view.Current().groupNo, 0);
  EXPECT_EQ(view.Current().pluvetNo, 0);
  ASSERT_EQ(Builds(), 2u);
  EXPECT_EQ(builders.calls[1].pluvetNo, 0);
  times.stamps["D060720_0102.csv"] = 2;
  view.TimerTick();
  EXPECT_EQ(Builds(), 2u);
}

TEST_F(ViewControllerTest, AFailedBuildIsLoggedAndTheViewStillShown) {
  // The thrown error is caught and logged with its text; the switch still sets code 20+2=22, shows
  // the container and keeps the file time read for the build.
  builders.during = [] { throw std::runtime_error("axis"); };
  times.stamps["Y2006_0102.csv"] = 3;
  window.tabs[TabControlId::SSTab4] = 2;
  view.SwitchView(4);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("axis"), std::string::npos);
  EXPECT_EQ(ViewPageCode, 22);
  EXPECT_TRUE(window.visible.count(ViewContainer::SSTab4));
  EXPECT_EQ(view.Current().fileTime.state, DataFileTime::State::Present);
  EXPECT_FALSE(view.Building());
}

TEST_F(ViewControllerTest, TabsKeepTheViewPageCode) {
  // Tab changes set the code as first code plus tab (13+6=19, 20+3=23, 28+2=30) without building;
  // the three-site period tab only sets the step captions.
  view.ReportTabChanged(Report::Month, 0);
  EXPECT_EQ(ViewPageCode, 13);
  view.ReportTabChanged(Report::Month, 6);
  EXPECT_EQ(ViewPageCode, 19);
  view.ReportTabChanged(Report::Year, 3);
  EXPECT_EQ(ViewPageCode, 23);
  view.DayForecastTabChanged(2);
  EXPECT_EQ(ViewPageCode, 30);
  ViewPageCode = 27;
  view.ThreeSitePeriodChanged(1);
  EXPECT_EQ(window.prev, "前月");
  EXPECT_EQ(ViewPageCode, 27);
  EXPECT_EQ(Builds(), 0u);
}

// A report's graph tab chosen: the graphs its last build left for later
// are drawn first; the table tab needs none, and while a build runs (a
// message box in it) nothing is drawn over it.
TEST_F(ViewControllerTest, AGraphTabDrawsWhatTheBuildLeftForLater) {
  // Table tab 0 has nothing left for later; graph tab 3 asks the builders once to draw what the
  // build deferred.
  view.ReportTabChanged(Report::Detail, 0);
  EXPECT_TRUE(builders.deferredDraws.empty());
  view.ReportTabChanged(Report::Detail, 3);
  ASSERT_EQ(builders.deferredDraws.size(), 1u);
  EXPECT_EQ(builders.deferredDraws[0], std::make_pair(Report::Detail, 3));
  // A tab change during the build moves the code to 3 but draws no deferred graphs over the
  // running build.
  builders.during = [&] {
    if (builders.calls.size() == 1) view.ReportTabChanged(Report::Detail, 2);
  };
  view.RefreshView();
  EXPECT_EQ(builders.deferredDraws.size(), 1u);
  EXPECT_EQ(ViewPageCode, 3);
}

TEST_F(ViewControllerTest, ABuildThatDisablesTheTabShownMovesToTheFirstEnabledTab) {
  struct Case {
    const char* what;
    int code;           // the view shown before
    TabControlId tabs;  // the tab control of the view built
    int tab;            // its tab selected before
    std::vector<int> disabledByTheBuild;
    int menuItem;  // 0: a refresh (another station chosen), else a switch
    int expectedCode;
  };
  // The expected code is the view's first code plus its first enabled tab: 13+0, 20+0, 28+0, and
  // 1+1 for the detailed report whose tab 0 is disabled too. An enabled tab keeps code 15.
  const Case cases[] = {
      {"monthly wind tab", 18, TabControlId::SSTab3, 5, {4, 5, 6}, 0, 13},
      {"yearly ground tab", 26, TabControlId::SSTab4, 6, {6}, 0, 20},
      {"24-hour wind tab", 31, TabControlId::SSTab7, 3, {3}, 0, 28},
      {"switch to the detailed report left on its wind tab", 13, TabControlId::SSTab1, 3, {0, 3, 4}, 1, 2},
      {"a tab still enabled stays", 15, TabControlId::SSTab3, 2, {4, 5}, 0, 15},
  };
  for (const Case& c : cases) {
    ViewPageCode = c.code;
    window.tabs[c.tabs] = c.tab;
    window.disabledTabs.clear();
    window.resets.clear();
    builders.during = [&] {
      for (int t : c.disabledByTheBuild) window.disabledTabs.insert({c.tabs, t});
    };
    if (c.menuItem == 0) {
      view.RefreshView();
    } else {
      view.SwitchView(c.menuItem);
    }
    EXPECT_EQ(ViewPageCode, c.expectedCode) << c.what;
    // ViewOfCode gives the view owning a code, so subtracting its firstCode gives the tab index.
    const int expectedTab = c.expectedCode - ViewOfCode(c.expectedCode)->firstCode;
    EXPECT_EQ(window.SelectedTab(c.tabs), expectedTab) << c.what;
    EXPECT_TRUE(window.TabEnabled(c.tabs, expectedTab)) << c.what;
    // Leaving a tab restacks the page as a tab change does.
    if (expectedTab != c.tab) {
      EXPECT_FALSE(window.resets.empty()) << c.what;
    }
  }
  // Drops the hook, which holds the loop's case by reference.
  builders.during = nullptr;
}

}  // namespace
}  // namespace orvane
