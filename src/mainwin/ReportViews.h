#pragma once
// The report views described as data, and the one builder that reads them:
// table, status gate, longer-period load, then the report's graphs and
// roses in their drawing order (the wind part only for a station with wind
// sensors, the ground graph only with a ground-temperature sensor), then
// the caption of the table's tab.
#include <functional>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "mainwin/ReportPages.h"
#include "mainwin/ViewDrawings.h"
#include "mainwin/ViewTarget.h"
#include "viewdata/ReportTable.h"

namespace orvane {

struct ReportViewDef {
  Report report;
  ReportTable (*table)(double date, int groupNo, int pluvetNo, const DisplayUnits& units);
  // The graphs are not drawn when the table's load leaves LoadStatus above 0.
  bool statusGate;
  // Loads the graphs' longer period into the view arrays (nullptr: none).
  void (*longerPeriod)(double date, int groupNo, int pluvetNo);
  const char* tableCaption;
};

const ReportViewDef& ReportViewOf(Report report);

using BuildFailureLog = std::function<void(const std::string& text)>;

// The failure log of the views until another is set: one line "orvane:
// <text>" on standard error.
void LogToStandardError(const std::string& text);

// Which graph boxes of a report a build draws at once (all when empty).
using BoxFilter = std::function<bool(int box)>;

// Builds one report view. A box the build does not draw (a part the
// station lacks, a failed drawing, or every box when the status gate holds)
// is cleared, so no earlier station's or date's graph stays in sight. A
// failing step is logged and the others still run. The table is shown in
// `units`. The boxes `drawNow` leaves out are not touched: they are
// returned, in drawing order, for DrawReportBoxes once they are needed.
// When it leaves them all out, the longer period is not loaded either.
std::vector<int> BuildReportView(const ReportViewDef& def, double date, int groupNo, int pluvetNo,
                                 const DisplayUnits& units, ViewTarget& target, const DrawingTable& drawings,
                                 const BuildFailureLog& log, const BoxFilter& drawNow = {});

// Draws `boxes` of a report in the order given, as its build would have,
// from the arrays that build loaded; with `loadLongerPeriod` (the build
// drew no box) the longer period is loaded first.
void DrawReportBoxes(const ReportViewDef& def, const std::vector<int>& boxes, bool loadLongerPeriod, double date,
                     int groupNo, int pluvetNo, ViewTarget& target, const DrawingTable& drawings,
                     const BuildFailureLog& log);

// Runs one step of a build; a failure is logged under `what`, and false
// returned.
bool RunBuildStep(const std::string& what, const BuildFailureLog& log, const std::function<void()>& step);

}  // namespace orvane
