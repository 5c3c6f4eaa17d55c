/*
 * Builds the day tables. For each site the loader reads the month file of the date and extracts
 * its day into the View arrays. The 24 hourly temperatures and rainfalls then feed two site
 * tables.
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

constexpr int kHours = 24;

SiteTableLayout TemperatureLayout() {
  const int16_t k = kKindTemperature;
  const std::string f = "###0.0";
  // Seven statistics rows after the 24 hours give 2 + 24 + 7 = 33 rows.
  return {"時間",
          "時",
          kHours,
          k,
          f,
          {
              BlankRow(),
              ValueRow("平均値", &MeanOfRange, k, f),
              ValueRow("最高値", &MaxOfRange, k, f),
              ValueRow("最低値", &MinOfRange, k, f),
              BlankRow(),
              TimeOfRow("最高値起時", &MaxOfRange, TieRule::Earliest, "時", false),
              TimeOfRow("最低値起時", &MinOfRange, TieRule::Earliest, "時", false),
          }};
}

// Rain totals use a format that depends on the units. The peak hour of rain takes the latest tie
// and shows no hour when the peak is zero, unlike temperature.
SiteTableLayout RainfallLayout(const DisplayUnits& units) {
  const int16_t k = kKindRainfall;
  const std::string f = RainFormat(units);
  return {"時間",
          "時",
          kHours,
          k,
          f,
          {
              BlankRow(),
              ValueRow("積算値", &SumOfRange, k, f),
              ValueRow("最高値", &MaxOfRange, k, f),
              BlankRow(),
              TimeOfRow("最高値起時", &MaxOfRange, TieRule::Latest, "時", true),
          }};
}

}  // namespace

ThreePlaceDayTables MakeThreePlaceTable(const ThreePlaceSites& sites, double date, const DisplayUnits& units) {
  const CivilDate d = CivilDateFromSerial(date);
  // The day is extracted only when the file loaded, so a broken file leaves LoadStatus failed and
  // the site all -999.
  const auto load = [&](const SiteStation& st) {
    LoadMonthDataFile(MonthFileName(d.year, d.month, st.groupNo, st.stationNo), true);
    if (LoadStatus == kLoadDataPresent) ExtractDayFromMonthData(d.day);
  };
  const SiteTemperatureAndRain v = LoadSites(sites, kHours, load, ViewTemp);
  return {MakeSiteTable(TemperatureLayout(), v.temp, units), MakeSiteTable(RainfallLayout(units), v.rain, units)};
}

}  // namespace orvane
