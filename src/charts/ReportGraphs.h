#pragma once
// What a report's view builder calls after it has built the table and
// loaded the arrays: every element graph and wind rose of the report, in
// the order the view has always drawn them (each direction graph of the
// detailed daily and daily reports just before the rose that counts its
// calm fill; the monthly and yearly roses before their direction graphs).
//
//   report   arrays that must be loaded                           boxes
//   Detail   MakeDetailTable (Raw arrays, RawDType)              0..12
//   Day      MakeDayTable with LoadStatus 0, then                0..12
//            LoadThreeDaysHourlyData (72 hourly View rows)
//   Month    MakeMonthTable, then LoadTwoMonthsDailyData         0..15
//   Year     MakeYearTable with LoadStatus 0 (ten-day View rows) 0..15
//
// Boxes 8 and 11 hold the two wind roses. The builder draws nothing after
// a failed daily or yearly load, draws a box only for a station with the
// sensor ReportDrawOrder names for it, and enables the wind and
// ground-temperature tabs by the same sensors (StationSensors).
#include <array>

#include "charts/ChartEngine.h"
#include "charts/GraphDef.h"

namespace orvane {

// The most graph boxes a report has (boxes 0 to 15).
inline constexpr int kReportBoxCount = 16;

// Which optional graphs the station has: the wind graphs and roses, the
// ground-temperature graph.
struct ReportSensors {
  bool wind = false;
  bool groundTemp = false;
};

// The station's sensors as the views read them: none for station 0, a
// flag counts only when it holds -1.
ReportSensors StationSensors(int group, int station);

// One box of a report (a graph or a rose) on the program's arrays; `viewDate`
// is the view's date (days since 1899-12-30). A box the report does not
// have is left as it is. The caller keeps the order of ReportDrawOrder.
void DrawReportBox(Report family, int box, platform::DrawSurface& surface, double viewDate);

// The boxes of a report in the order they are drawn, and what each needs.
struct ReportDrawStep {
  int box;
  SensorNeed need;
};
const std::vector<ReportDrawStep>& ReportDrawOrder(Report family);

}  // namespace orvane
