#include "compare/SiteCells.h"
#include "compare/SiteGrid.h"
#include "compare/ThreePlaceTables.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/Units.h"
#include "viewdata/ViewLoaders.h"

namespace orvane {
namespace {

constexpr int kDays = 31;

struct SiteMonth {
  Series temp = Series(kDays, kMissingValue);
  Series rain = Series(kDays, kMissingValue);
};

// The daily mean temperature and rainfall of one site in the date's month.
SiteMonth LoadSiteMonth(const ThreePlaceSites& sites, int site, const CivilDate& d) {
  SiteMonth month;
  const std::optional<SiteStation> station = ChosenStation(sites, site);
  if (!station) {
    LoadStatus = kLoadDataPresent;
    return month;
  }
  LoadYearDataFile(YearFileName(d.year, station->groupNo, station->stationNo), true);
  if (LoadStatus != kLoadDataPresent) return month;
  ExtractMonthFromYearData(d.year, d.month);
  const size_t rows = ViewDate.size();
  month.temp.assign(rows, kMissingValue);
  month.rain.assign(rows, kMissingValue);
  for (size_t k = 0; k < rows; ++k) {
    if (k < ViewAvgTemp.size()) month.temp[k] = ViewAvgTemp[k];
    if (k < ViewRain.size()) month.rain[k] = ViewRain[k];
  }
  return month;
}

// Index ranges of 上旬, 中旬 and 下旬 (the last cut at the series' end).
constexpr int kTenDayFirst[3] = {0, 10, 20};
constexpr int kTenDayLast[3] = {9, 19, kDays - 1};
const char* const kTenDayLabels[3] = {"上旬", "中旬", "下旬"};

void DayRows(TableText& text, const std::array<Series, kSiteCount>& series, int16_t kind,
             const std::string& f) {
  text.Row("", SiteCaptionRow());
  text.Row("日", SiteNameRow());
  for (int d = 1; d <= kDays; ++d) {
    text.Row(std::to_string(d) + "日",
             PerSite([&](int s) { return EntryCell(series[s], d - 1, kind, f); }));
  }
  text.BlankRow();
}

ReportTable TemperatureTable(const std::array<Series, kSiteCount>& temp) {
  const std::string f = "###0.0";
  const int16_t k = kKindTemperature;
  TableText text;
  DayRows(text, temp, k, f);
  for (int p = 0; p < 3; ++p) {
    text.Row(kTenDayLabels[p], PerSite([&](int s) {
               return ValueCell(MeanOfRange(temp[s], kTenDayFirst[p], kTenDayLast[p]), k, f);
             }));
  }
  text.Row("月間平均", PerSite([&](int s) { return ValueCell(MeanOfRange(temp[s]), k, f); }));
  text.Row("積算値", PerSite([&](int s) { return DisplayedSumCell(temp[s], k, f); }));
  text.BlankRow();
  text.Row("最高値", PerSite([&](int s) { return ValueCell(MaxOfRange(temp[s]), k, f); }));
  text.Row("最高値起日", PerSite([&](int s) {
             return ExtremeTimeCell(temp[s], MaxOfRange(temp[s]), TieRule::Earliest, "日", false);
           }));
  text.Row("最低値", PerSite([&](int s) { return ValueCell(MinOfRange(temp[s]), k, f); }));
  text.Row("最低値起日", PerSite([&](int s) {
             return ExtremeTimeCell(temp[s], MinOfRange(temp[s]), TieRule::Earliest, "日", false);
           }));
  ReportTable table = SiteColumnsGrid(44, {33, 39});
  FillSiteGrid(table, text.Text());
  return table;
}

ReportTable RainfallTable(const std::array<Series, kSiteCount>& rain) {
  const std::string f = RainFormat();
  const int16_t k = kKindRainfall;
  TableText text;
  DayRows(text, rain, k, f);
  for (int p = 0; p < 3; ++p) {
    text.Row(kTenDayLabels[p], PerSite([&](int s) {
               return ValueCell(SumOfRange(rain[s], kTenDayFirst[p], kTenDayLast[p]), k, f);
             }));
  }
  text.Row("月間平均", PerSite([&](int s) { return ValueCell(MeanOfRange(rain[s]), k, f); }));
  text.Row("積算値", PerSite([&](int s) { return ValueCell(SumOfRange(rain[s]), k, f); }));
  text.BlankRow();
  text.Row("最高値", PerSite([&](int s) { return ValueCell(MaxOfRange(rain[s]), k, f); }));
  text.Row("最高値起日", PerSite([&](int s) {
             return ExtremeTimeCell(rain[s], MaxOfRange(rain[s]), TieRule::Latest, "日", true);
           }));
  ReportTable table = SiteColumnsGrid(42, {33, 39});
  FillSiteGrid(table, text.Text());
  return table;
}

}  // namespace

ThreePlaceMonthTables MakeThreePlaceMonthTable(const ThreePlaceSites& sites, double date) {
  LoadStatus = kLoadDataPresent;
  const CivilDate d = CivilDateFromSerial(date);
  std::array<Series, kSiteCount> temp, rain;
  for (int s = 0; s < kSiteCount; ++s) {
    SiteMonth month = LoadSiteMonth(sites, s, d);
    temp[static_cast<size_t>(s)] = std::move(month.temp);
    rain[static_cast<size_t>(s)] = std::move(month.rain);
  }
  return {TemperatureTable(temp), RainfallTable(rain)};
}

}  // namespace orvane
