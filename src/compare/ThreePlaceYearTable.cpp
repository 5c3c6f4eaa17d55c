/*
 * Builds the 53 x 13 year table. Each site's year file is loaded and its ten-day series copied
 * into the SiteYear globals. Ten-day rows, month summaries and a year summary are then written
 * across four element groups of three sites each. Finally the grid is coloured and merged.
 */
#include "compare/SiteCells.h"
#include "compare/SiteGrid.h"
#include "compare/ThreePlaceSeries.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/TenDayStatistics.h"
#include "viewdata/Units.h"
#include "viewdata/ViewArraySets.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {
namespace {

// The 53 rows are 3 header rows, 36 ten-day rows, 12 month rows, a blank row and the year row: 3 +
// 36 + 12 + 1 + 1 = 53.
constexpr int kRows = 53;
// The 13 columns are the label column plus 4 groups x 3 sites.
constexpr int kCols = 13;
constexpr int kPeriods = 36;
constexpr int kColumnWidthTwips = 845;

// The four column groups, left to right, each with sites A, B, C.
struct ColumnGroup {
  const char* caption;
  int16_t kind;
  SiteSeries* series;
  float (*monthStat)(std::span<const float>, RangeIndex, RangeIndex);
};

// Group g and site s fill column 1 + 3g + s, so the rainfall of site C is in column 12.
const ColumnGroup kGroups[] = {
    {"平均気温", kKindTemperature, &SiteYearAvgTemp, &MeanOfRange},
    {"最高気温", kKindTemperature, &SiteYearMaxTemp, &MaxOfRange},
    {"最低気温", kKindTemperature, &SiteYearMinTemp, &MinOfRange},
    {"降水量", kKindRainfall, &SiteYearRain, &SumOfRange},
};

std::string FormatOf(int16_t kind, const DisplayUnits& units) {
  return kind == kKindRainfall ? RainFormat(units) : "###0.0";
}

// One site's ten-day series from its year file; a site without data gets
// one entry of -999 in each.
void LoadSiteYear(const ThreePlaceSites& sites, int site, int year) {
  const size_t s = static_cast<size_t>(site);
  // Set before loading, so an unchosen or failed site keeps one -999 entry in every group.
  for (const ColumnGroup& g : kGroups) (*g.series)[s].assign(1, kMissingValue);
  const std::optional<SiteStation> station = ChosenStation(sites, site);
  if (!station) {
    // Only an unchosen site resets LoadStatus; a failed load leaves the loader's status for the
    // caller.
    LoadStatus = kLoadDataPresent;
    return;
  }
  LoadYearDataFile(YearFileName(year, station->groupNo, station->stationNo), true);
  if (LoadStatus != kLoadDataPresent) return;
  ComputeTenDayStatistics();
  DailyViewSet().EmptyRaw();
  // The series are copied out now because the next site's load overwrites the View arrays.
  SiteYearAvgTemp[s] = ViewAvgTemp;
  SiteYearMaxTemp[s] = ViewMaxTemp;
  SiteYearMinTemp[s] = ViewMinTemp;
  SiteYearRain[s] = ViewRain;
}

// Every group's three site cells of a row, by `cell`(group, site).
template <class Cell>
std::vector<std::string> AcrossGroups(Cell cell) {
  std::vector<std::string> cells;
  for (const ColumnGroup& g : kGroups) {
    for (int s = 0; s < kSiteCount; ++s) cells.push_back(cell(g, s));
  }
  return cells;
}

void HeaderRows(TableText& text, const DisplayUnits& units) {
  text.RowOf("要素", AcrossGroups([](const ColumnGroup& g, int) { return std::string(g.caption); }));
  text.RowOf("単位", AcrossGroups([&](const ColumnGroup& g, int) { return GetUnitLabel(g.kind, units); }));
  text.RowOf("旬", AcrossGroups([](const ColumnGroup&, int s) { return SiteName(s); }));
}

// Each cell shows its own value: a period, month or year without a mean
// temperature still shows its maximum, minimum and rainfall.
std::string PeriodCell(const ColumnGroup& g, int site, int period, const DisplayUnits& units) {
  return EntryCell((*g.series)[static_cast<size_t>(site)], period, g.kind, FormatOf(g.kind, units), units);
}

std::string SpanCell(const ColumnGroup& g, int site, RangeIndex first, RangeIndex last, const DisplayUnits& units) {
  const Series& series = (*g.series)[static_cast<size_t>(site)];
  return ValueCell(g.monthStat(series, first, last), g.kind, FormatOf(g.kind, units), units);
}

ReportTable EmptyYearGrid() {
  ReportTable t = EmptyReportTable(kRows, kCols);
  t.fixedRows = 3;
  t.fixedCols = 1;
  t.columnWidthsTwips.assign(kCols, kColumnWidthTwips);
  PaintCells(t, 0, 2, 0, kCols - 1, kHeaderBlue);
  PaintCells(t, 2, 50, 0, 0, kHeaderBlue);
  // The month rows are 6, 10, …, 50: each follows its three ten-day rows, so 1月 is at row 3 + 3 =
  // 6.
  for (int row = 6; row <= 50; row += 4) PaintCells(t, row, row, 0, kCols - 1, kSummaryYellow);
  // Row 51 stays the blank row, and row 52 is the year row.
  PaintCells(t, 52, 52, 0, kCols - 1, kSummaryYellow);
  return t;
}

}  // namespace

ReportTable MakeThreePlaceYearTable(const ThreePlaceSites& sites, double date, const DisplayUnits& units) {
  // Starts as present, so a table with no failed load reports no failure.
  LoadStatus = kLoadDataPresent;
  const int year = CivilDateFromSerial(date).year;
  for (int s = 0; s < kSiteCount; ++s) LoadSiteYear(sites, s, year);

  static const char* const kTenDays[3] = {"月上旬", "月中旬", "月下旬"};
  TableText text;
  HeaderRows(text, units);
  for (int k = 0; k < kPeriods; ++k) {
    // For k = 5, the month is 2 and k % 3 = 2, giving the row 2月下旬. The 2月 row then follows it,
    // over entries 3..5.
    const int month = k / 3 + 1;
    text.RowOf(std::to_string(month) + kTenDays[k % 3],
               AcrossGroups([&](const ColumnGroup& g, int s) { return PeriodCell(g, s, k, units); }));
    if (k % 3 != 2) continue;
    text.RowOf(std::to_string(month) + "月",
               AcrossGroups([&](const ColumnGroup& g, int s) { return SpanCell(g, s, k - 2, k, units); }));
  }
  text.BlankRow();
  // Empty range indexes make the year statistic cover the whole series.
  text.RowOf("年", AcrossGroups([&](const ColumnGroup& g, int s) { return SpanCell(g, s, {}, {}, units); }));

  ReportTable table = EmptyYearGrid();
  // Merging rows 0 and 1 joins the repeated group captions and unit labels, and merging column 0
  // joins equal labels.
  FillGrid(table, text.Text(), MergeRules{{0, 1}, {0}});
  return table;
}

}  // namespace orvane
