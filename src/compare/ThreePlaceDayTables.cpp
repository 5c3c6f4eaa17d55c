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

constexpr int kHours = 24;

struct SiteDay {
  Series temp = Series(kHours, kMissingValue);
  Series rain = Series(kHours, kMissingValue);
};

// The hourly temperature and rainfall of one site on the date.
SiteDay LoadSiteDay(const ThreePlaceSites& sites, int site, const CivilDate& d) {
  SiteDay day;
  const std::optional<SiteStation> station = ChosenStation(sites, site);
  if (!station) {
    LoadStatus = kLoadDataPresent;
    return day;
  }
  LoadMonthDataFile(MonthFileName(d.year, d.month, station->groupNo, station->stationNo), true);
  if (LoadStatus == kLoadDataPresent) ExtractDayFromMonthData(d.day);
  if (LoadStatus != kLoadDataPresent) return day;
  const size_t rows = ViewDate.size();
  day.temp.assign(rows, kMissingValue);
  day.rain.assign(rows, kMissingValue);
  for (size_t k = 0; k < rows; ++k) {
    if (k < ViewTemp.size()) day.temp[k] = ViewTemp[k];
    if (k < ViewRain.size()) day.rain[k] = ViewRain[k];
  }
  return day;
}

ReportTable TemperatureTable(const std::array<Series, kSiteCount>& temp) {
  const std::string f = "###0.0";
  TableText text;
  text.Row("", SiteCaptionRow());
  text.Row("時間", SiteNameRow());
  for (int h = 1; h <= kHours; ++h) {
    text.Row(std::to_string(h) + "時",
             PerSite([&](int s) { return EntryCell(temp[s], h - 1, kKindTemperature, f); }));
  }
  text.BlankRow();
  text.Row("平均値",
           PerSite([&](int s) { return ValueCell(MeanOfRange(temp[s]), kKindTemperature, f); }));
  text.Row("最高値",
           PerSite([&](int s) { return ValueCell(MaxOfRange(temp[s]), kKindTemperature, f); }));
  text.Row("最低値",
           PerSite([&](int s) { return ValueCell(MinOfRange(temp[s]), kKindTemperature, f); }));
  text.BlankRow();
  text.Row("最高値起時", PerSite([&](int s) {
             return ExtremeTimeCell(temp[s], MaxOfRange(temp[s]), TieRule::Earliest, "時", false);
           }));
  text.Row("最低値起時", PerSite([&](int s) {
             return ExtremeTimeCell(temp[s], MinOfRange(temp[s]), TieRule::Earliest, "時", false);
           }));
  ReportTable table = SiteColumnsGrid(33, {26, 30});
  FillSiteGrid(table, text.Text());
  return table;
}

ReportTable RainfallTable(const std::array<Series, kSiteCount>& rain) {
  const std::string f = RainFormat();
  TableText text;
  text.Row("", SiteCaptionRow());
  text.Row("時間", SiteNameRow());
  for (int h = 1; h <= kHours; ++h) {
    text.Row(std::to_string(h) + "時",
             PerSite([&](int s) { return EntryCell(rain[s], h - 1, kKindRainfall, f); }));
  }
  text.BlankRow();
  text.Row("積算値",
           PerSite([&](int s) { return ValueCell(SumOfRange(rain[s]), kKindRainfall, f); }));
  text.Row("最高値",
           PerSite([&](int s) { return ValueCell(MaxOfRange(rain[s]), kKindRainfall, f); }));
  text.BlankRow();
  text.Row("最高値起時", PerSite([&](int s) {
             return ExtremeTimeCell(rain[s], MaxOfRange(rain[s]), TieRule::Latest, "時", true);
           }));
  ReportTable table = SiteColumnsGrid(31, {26, 29});
  FillSiteGrid(table, text.Text());
  return table;
}

}  // namespace

ThreePlaceDayTables MakeThreePlaceTable(const ThreePlaceSites& sites, double date) {
  LoadStatus = kLoadDataPresent;
  const CivilDate d = CivilDateFromSerial(date);
  std::array<Series, kSiteCount> temp, rain;
  for (int s = 0; s < kSiteCount; ++s) {
    SiteDay day = LoadSiteDay(sites, s, d);
    temp[static_cast<size_t>(s)] = std::move(day.temp);
    rain[static_cast<size_t>(s)] = std::move(day.rain);
  }
  return {TemperatureTable(temp), RainfallTable(rain)};
}

}  // namespace orvane
