/*
 * Produces the four report tables from the shared observation arrays. Each Make…Table loads a data
 * file, prepares derived arrays and calls BuildReportTable. BuildReportTable keeps the columns the
 * station's sensors allow and feeds them to the table model in a fixed order: InitTable, the
 * columns, then the report's row maker. It then places the model's text into a grid and adds
 * colours and widths. The loaders' results (RawSun, RawDType, LoadStatus) and the table model's
 * state are shared globals, so calls must not interleave.
 */
#include "viewdata/ReportTables.h"

#include <cmath>

#include "app/Helpers.h"
#include "app/Settings.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/TableModel.h"
#include "viewdata/TenDayStatistics.h"
#include "viewdata/Units.h"
#include "viewdata/ViewArraySets.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {
namespace {

// Total width shared among the data columns when a layout gives no fixed column width.
constexpr int kSharedWidthTwips = 12535;
// The solar unit code that ScaleSolarForKilowatts compares against.
constexpr int16_t kKiloWattPerSquareMetre = 1;

void RunRowMaker(Report report) {
  switch (report) {
    case Report::Detail: MakeDetailRows(); break;
    case Report::Day: MakeDayRows(); break;
    case Report::Month: MakeMonthRows(); break;
    case Report::Year: MakeYearRows(); break;
  }
}

// A column with texts always becomes a text column, whatever the report. Year reports also pass
// the daily series, which the year summary rows read.
void AddLayoutColumn(const ReportColumnDef& column, Report report, const DisplayUnits& units) {
  if (column.texts) {
    AddTextColumn(column.caption, *column.texts);
  } else if (report == Report::Year) {
    AddYearColumn(column.caption, column.rows.Read(), column.days.Read(), column.kind, column.format.Resolve(units),
                  column.summary);
  } else {
    AddColumn(column.caption, column.rows.Read(), column.kind, column.format.Resolve(units), column.summary);
  }
}

// Rows of 30- and 60-minute records, label included.
void PaintIntervalTints(ReportTable& table) {
  // Record i is on grid row i + 2, because rows 0 and 1 hold the captions and units. The second
  // condition stops at the last grid row.
  for (size_t i = 0; i < RawDType.size() && static_cast<int>(i) + 2 < table.rows; ++i) {
    const int row = static_cast<int>(i) + 2;
    // The whole row is painted, including label column 0. DTYPE 3 is three ten-minute steps (30
    // minutes), and 6 is 60 minutes.
    if (RawDType[i] == 3) PaintCells(table, row, row, 0, table.cols - 1, kThirtyMinuteTint);
    if (RawDType[i] == 6) PaintCells(table, row, row, 0, table.cols - 1, kSixtyMinuteTint);
  }
}

// A solar amount per record in MJ/㎡ becomes, shown under kW/㎡, the mean
// power over the record: the amount per ten minutes times 6 (the display
// conversion then divides by 3.6). A record covers DTYPE ten-minute steps.
void ScaleSolarForKilowatts(const DisplayUnits& units) {
  if (ChosenUnit(units, kKindSolar) != kKiloWattPerSquareMetre) return;
  for (size_t i = 0; i < RawSun.size(); ++i) {
    // Missing values stay -999; scaling them would turn them into a false reading.
    if (RawSun[i] == kMissingValue) continue;
    // A missing or non-positive DTYPE counts as one step, which avoids a division by zero. For
    // example, a 30-minute record of 0.6 becomes 0.6 × 6 / 3 = 1.2, and a 60-minute record of 1.2
    // becomes 1.2 × 6 / 6 = 1.2.
    const float steps = i < RawDType.size() && RawDType[i] > 0 ? RawDType[i] : 1.0f;
    RawSun[i] = RawSun[i] * 6.0f / steps;
  }
}

}  // namespace

bool StationHasSensor(int group, int station, SensorNeed need) {
  // Always is checked before the bounds, so station 0 still gets the columns every station has.
  if (need == SensorNeed::Always) return true;
  if (group < 1 || group > kGroupCount || station < 1 || station > kPluvetCount) return false;
  // Groups and Pluvets are indexed by the 1-based numbers as they are.
  const PluvetInfo& p = Setting.Groups[group].Pluvets[station];
  return (need == SensorNeed::Wind ? p.WindSensor : p.GroundTempSensor) != 0;
}

ReportTable BuildReportTable(const ReportLayout& layout, double date, int group, int station,
                             const DisplayUnits& units) {
  // The pointers point into layout.columns and are used only within this call.
  std::vector<const ReportColumnDef*> shown;
  for (const ReportColumnDef& column : layout.columns) {
    if (StationHasSensor(group, station, column.need)) shown.push_back(&column);
  }
  // One more column than the data columns, for the row labels in column 0.
  const int cols = static_cast<int>(shown.size()) + 1;

  // InitTable must come first because it sets the row count that AddColumn resizes each series to.
  // The row maker must come last because it writes lines for the columns already added.
  InitTable(layout.dataRows, date, units);
  for (const ReportColumnDef* column : shown) AddLayoutColumn(*column, layout.report, units);
  RunRowMaker(layout.report);

  // The grid has layout.gridRows rows. Text lines beyond it are dropped, and rows it has beyond
  // the text stay empty.
  ReportTable table = EmptyReportTable(layout.gridRows, cols);
  table.fixedRows = layout.fixedRows;
  table.fixedCols = 1;
  table.text = GetTableText();
  PlaceTableText(table, table.text);

  for (const ColourBand& band : layout.bands) {
    // kLastColumn resolves to the last column left after sensor filtering, so a band still reaches
    // the table's edge when columns are dropped.
    PaintCells(table, band.top, band.bottom, band.left, band.right == kLastColumn ? cols - 1 : band.right, band.colour);
  }
  if (layout.intervalTints) PaintIntervalTints(table);

  // For example, with 11 columns: 12535 / 10 = 1253.5, and lround gives 1254. max(…, 1) avoids
  // dividing by zero when only the label column is left.
  const int width = layout.columnWidthTwips > 0
                        ? layout.columnWidthTwips
                        : static_cast<int>(std::lround(static_cast<double>(kSharedWidthTwips) / std::max(cols - 1, 1)));
  table.columnWidthsTwips.assign(static_cast<size_t>(cols), width);
  table.columnWidthsTwips[0] = layout.labelWidthTwips;
  // Only as many widths as both have are copied. The remaining columns keep 0, which means the
  // grid font.
  for (int c = 0; c < cols && static_cast<size_t>(c) < layout.headerFontWidths.size(); ++c) {
    table.headerFontWidths[static_cast<size_t>(c)] = layout.headerFontWidths[static_cast<size_t>(c)];
  }
  return table;
}

ReportTable MakeDetailTable(double date, int group, int station, const DisplayUnits& units) {
  const CivilDate d = CivilDateFromSerial(date);
  LoadDetailDataFile(DayFileName(d.year, d.month, d.day, group, station));
  // Runs right after the load, which rewrites RawSun. Scaling the same loaded data twice would
  // multiply it again.
  ScaleSolarForKilowatts(units);
  return BuildReportTable(DetailReportLayout(), date, group, station, units);
}

ReportTable MakeDayTable(double date, int group, int station, const DisplayUnits& units) {
  const CivilDate d = CivilDateFromSerial(date);
  LoadMonthDataFile(MonthFileName(d.year, d.month, group, station), true);
  // Works on the month data that the load just put into the arrays.
  ExtractDayFromMonthData(d.day);
  return BuildReportTable(DayReportLayout(), date, group, station, units);
}

// After a broken year file the daily View arrays are emptied rather than
// left holding another month's or station's days, so the table and the
// graphs that follow show no data instead of the wrong data.
ReportTable MakeMonthTable(double date, int group, int station, const DisplayUnits& units) {
  const CivilDate d = CivilDateFromSerial(date);
  LoadYearDataFile(YearFileName(d.year, group, station), true);
  // LoadStatus is the global status that the load just set.
  if (LoadStatus == kLoadDataPresent) {
    ExtractMonthFromYearData(d.year, d.month);
  } else {
    DailyViewSet().ClearView();
  }
  return BuildReportTable(MonthReportLayout(), date, group, station, units);
}

ReportTable MakeYearTable(double date, int group, int station, const DisplayUnits& units) {
  const CivilDate d = CivilDateFromSerial(date);
  LoadYearDataFile(YearFileName(d.year, group, station), true);
  if (LoadStatus == kLoadDataPresent) {
    ComputeTenDayStatistics();
  } else {
    DailyViewSet().ClearView();
  }
  return BuildReportTable(YearReportLayout(), date, group, station, units);
}

}  // namespace orvane
