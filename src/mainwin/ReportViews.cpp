/*
 * Defines the report view table and runs the report build. The table is shown first. Then either
 * every graph box is cleared (when the status gate holds), or the boxes are split by the filter
 * into those drawn now and those returned for DrawReportBoxes. Each step runs through
 * RunBuildStep, so a failure is logged and the remaining steps still run. The station's sensor
 * flags decide which boxes are drawn and which wind and ground tabs are enabled.
 */
#include "mainwin/ReportViews.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "charts/ReportGraphs.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"

namespace orvane {

namespace {

// Only the wind and ground-temperature parts depend on sensors; any other need is always drawn.
bool Drawn(SensorNeed need, const ReportSensors& sensors) {
  switch (need) {
    case SensorNeed::Wind: return sensors.wind;
    case SensorNeed::GroundTemp: return sensors.groundTemp;
    default: return true;
  }
}

}  // namespace

const ReportViewDef& ReportViewOf(Report report) {
  // Indexed by the Report value, like ReportPageOf. The daily and monthly views have a
  // longer-period loader; the daily and yearly views have the status gate.
  static const std::vector<ReportViewDef> defs{
      {Report::Detail, MakeDetailTable, false, nullptr, "詳細日報"},
      {Report::Day, MakeDayTable, true, LoadThreeDaysHourlyData, "日報一覧"},
      {Report::Month, MakeMonthTable, false, LoadTwoMonthsDailyData, "月報一覧"},
      {Report::Year, MakeYearTable, true, nullptr, "年報一覧"},
  };
  return defs[static_cast<size_t>(report)];
}

void LogToStandardError(const std::string& text) { std::fprintf(stderr, "orvane: %s\n", text.c_str()); }

// The catch-all also stops exceptions not derived from std::exception; those are logged without a
// message.
bool RunBuildStep(const std::string& what, const BuildFailureLog& log, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    log(what + " failed: " + e.what());
  } catch (...) {
    log(what + " failed");
  }
  return false;
}

namespace {

// One box: cleared, then drawn when the station has what it shows.
void DrawBox(const ReportViewDef& def, const ReportDrawStep& step, const ReportSensors& sensors, double date,
             ViewTarget& target, const DrawingTable& drawings, const BuildFailureLog& log) {
  platform::DrawSurface& box = target.GraphBox(ViewOfReport(def.report), step.box);
  // The box is cleared before the sensor check so it shows nothing from an earlier build. After a
  // failed drawing it is cleared again to remove whatever the failed call left on it.
  box.Cls();
  if (!Drawn(step.need, sensors) || !drawings.reportBox) return;
  const bool drawn = RunBuildStep("graph box " + std::to_string(step.box), log,
                                  [&] { drawings.reportBox(def.report, step.box, box, date); });
  if (!drawn) box.Cls();
}

void LoadLongerPeriod(const ReportViewDef& def, double date, int groupNo, int pluvetNo, const BuildFailureLog& log) {
  if (def.longerPeriod) {
    RunBuildStep("longer period", log, [&] { def.longerPeriod(date, groupNo, pluvetNo); });
  }
}

}  // namespace

std::vector<int> BuildReportView(const ReportViewDef& def, double date, int groupNo, int pluvetNo,
                                 const DisplayUnits& units, ViewTarget& target, const DrawingTable& drawings,
                                 const BuildFailureLog& log, const BoxFilter& drawNow) {
  const ViewKind view = ViewOfReport(def.report);
  const TabControlId tabs = TabsOf(def.report);
  const ReportPageDef& page = ReportPageOf(def.report);
  std::vector<int> later;

  RunBuildStep("report table", log,
               [&] { target.ShowReportTable(def.report, def.table(date, groupNo, pluvetNo, units)); });

  // LoadStatus is read after the table step, so the gate sees the status that the table's load
  // left behind.
  if (def.statusGate && LoadStatus > 0) {
    // Nothing of the period can be drawn: no graph of another date stays.
    for (int box = 0; box < static_cast<int>(page.graphHeights.size()); ++box) target.GraphBox(view, box).Cls();
  } else {
    const ReportSensors sensors = StationSensors(groupNo, pluvetNo);
    std::vector<const ReportDrawStep*> now;
    // With no filter every step is drawn now. A box the filter leaves out keeps its place in
    // drawing order within the returned list.
    for (const ReportDrawStep& step : ReportDrawOrder(def.report)) {
      if (drawNow && !drawNow(step.box)) {
        later.push_back(step.box);
      } else {
        now.push_back(&step);
      }
    }
    // The longer period is for the graphs: loaded when one is drawn now,
    // else by DrawReportBoxes.
    if (!now.empty()) LoadLongerPeriod(def, date, groupNo, pluvetNo, log);
    for (const ReportDrawStep* step : now) DrawBox(def, *step, sensors, date, target, drawings, log);
    // Tabs are enabled or disabled only in this branch, so under the status gate they keep their
    // earlier state.
    for (int tab : page.windTabs) target.SetTabEnabled(tabs, tab, sensors.wind);
    target.SetTabEnabled(tabs, page.groundTab, sensors.groundTemp);
  }
  // The caption is set in both branches.
  target.SetTabCaption(tabs, 0, def.tableCaption);
  return later;
}

void DrawReportBoxes(const ReportViewDef& def, const std::vector<int>& boxes, bool loadLongerPeriod, double date,
                     int groupNo, int pluvetNo, ViewTarget& target, const DrawingTable& drawings,
                     const BuildFailureLog& log) {
  if (loadLongerPeriod) LoadLongerPeriod(def, date, groupNo, pluvetNo, log);
  const ReportSensors sensors = StationSensors(groupNo, pluvetNo);
  const std::vector<ReportDrawStep>& order = ReportDrawOrder(def.report);
  // The nested loops keep the caller's order. A box listed twice is drawn twice; a box not in the
  // drawing order is skipped.
  for (int box : boxes) {
    for (const ReportDrawStep& step : order) {
      if (step.box == box) DrawBox(def, step, sensors, date, target, drawings, log);
    }
  }
}

}  // namespace orvane
