/*
 * Builds the month tables. Each site's year file is loaded and the date's month extracted into the
 * View arrays. The 31 daily values then feed a temperature table and a rainfall table, each with
 * ten-day, month and extreme rows.
 */
#include "compare/SiteLoad.h"
#include "compare/SiteTable.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/Units.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {
namespace {

constexpr int kDays = 31;

// The ten-day periods: days 1-10, 11-20 and 21 to the month's end.
constexpr int kTenDayFirst[3] = {0, 10, 20};
// The last period always ends at entry 30, whatever the month's length.
constexpr int kTenDayLast[3] = {9, 19, kDays - 1};

// 上旬, 中旬 and 下旬 rows of a statistic.
void TenDayRows(std::vector<SiteStatRow>& rows, RangeStatistic statistic, int16_t kind, const std::string& format) {
  static const char* const kLabels[3] = {"上旬", "中旬", "下旬"};
  // Ranges are entry indexes: 中旬 covers entries 10..19, which are days 11..20.
  for (int p = 0; p < 3; ++p) {
    rows.push_back(ValueRow(kLabels[p], statistic, kind, format, kTenDayFirst[p], kTenDayLast[p]));
  }
}

SiteTableLayout TemperatureLayout() {
  const int16_t k = kKindTemperature;
  const std::string f = "###0.0";
  SiteTableLayout layout{"日", "日", kDays, k, f, {BlankRow()}};
  // Temperature's 積算値 sums the displayed values through DisplayedSumRow, while rainfall's 積算値 uses
  // SumOfRange on the stored values.
  TenDayRows(layout.statistics, &MeanOfRange, k, f);
  // Eleven statistics rows in all give 2 + 31 + 11 = 44 rows, and the two blanks sit at table rows
  // 33 and 39.
  layout.statistics.insert(layout.statistics.end(),
                           {
                               ValueRow("月間平均", &MeanOfRange, k, f),
                               DisplayedSumRow("積算値", k, f),
                               BlankRow(),
                               ValueRow("最高値", &MaxOfRange, k, f),
                               TimeOfRow("最高値起日", &MaxOfRange, TieRule::Earliest, "日", false),
                               ValueRow("最低値", &MinOfRange, k, f),
                               TimeOfRow("最低値起日", &MinOfRange, TieRule::Earliest, "日", false),
                           });
  return layout;
}

SiteTableLayout RainfallLayout(const DisplayUnits& units) {
  const int16_t k = kKindRainfall;
  const std::string f = RainFormat(units);
  SiteTableLayout layout{"日", "日", kDays, k, f, {BlankRow()}};
  TenDayRows(layout.statistics, &SumOfRange, k, f);
  // Nine statistics rows give 2 + 31 + 9 = 42 rows, with the blanks again at rows 33 and 39.
  layout.statistics.insert(layout.statistics.end(),
                           {
                               ValueRow("月間平均", &MeanOfRange, k, f),
                               ValueRow("積算値", &SumOfRange, k, f),
                               BlankRow(),
                               ValueRow("最高値", &MaxOfRange, k, f),
                               TimeOfRow("最高値起日", &MaxOfRange, TieRule::Latest, "日", true),
                           });
  return layout;
}

}  // namespace

ThreePlaceMonthTables MakeThreePlaceMonthTable(const ThreePlaceSites& sites, double date, const DisplayUnits& units) {
  const CivilDate d = CivilDateFromSerial(date);
  // Only a successful load extracts the month; otherwise the site stays all -999.
  const auto load = [&](const SiteStation& st) {
    LoadYearDataFile(YearFileName(d.year, st.groupNo, st.stationNo), true);
    if (LoadStatus == kLoadDataPresent) ExtractMonthFromYearData(d.year, d.month);
  };
  // ViewAvgTemp, the daily mean, is the temperature series these tables take.
  const SiteTemperatureAndRain v = LoadSites(sites, kDays, load, ViewAvgTemp);
  return {MakeSiteTable(TemperatureLayout(), v.temp, units), MakeSiteTable(RainfallLayout(units), v.rain, units)};
}

}  // namespace orvane
