#include "store/DailySummary.h"

#include <cmath>

#include "store/DerivedQuantities.h"
#include "store/WindSectors.h"

namespace orvane {
namespace {

enum Element { kRain = 1, kTemp, kHumi, kAtmo, kWDir, kWind, kMaxWind, kMaxWindDir, kSun, kDPoint, kGTemp };
enum Column {
  cRain = 1, cTempMean, cTempMax, cTempMin, cHumi, cAtmo, cWDir, cWind, cMaxWind, cMaxWindDir, cSun, cDPoint,
  cSunshine, cPossible, cNetRad, cEvap, cGTemp
};

struct Stats {
  int count = 0;
  double sum = 0;
  double max = -9999;
  double min = 9999;
  int maxHour = 0;
  double mean() const { return sum / count; }
};

Stats Collect(const HourlyDay& hours, int element) {
  Stats s;
  for (int h = 1; h <= 24; ++h) {
    const double v = hours[element][h];
    if (std::isnan(v)) continue;
    ++s.count;
    s.sum += v;
    if (v > s.max) {
      s.max = v;
      s.maxHour = h;
    }
    if (v < s.min) s.min = v;
  }
  return s;
}

// What each element gives to the day's line.
enum class Takes { Sum, Mean, MeanMaxMin, Max };
struct ElementRule {
  int element;
  Takes takes;
  int column;
};
constexpr ElementRule kRules[] = {
    {kRain, Takes::Sum, cRain},   {kTemp, Takes::MeanMaxMin, cTempMean}, {kHumi, Takes::Mean, cHumi},
    {kAtmo, Takes::Mean, cAtmo},  {kWind, Takes::Mean, cWind},           {kMaxWind, Takes::Max, cMaxWind},
    {kSun, Takes::Sum, cSun},     {kDPoint, Takes::Mean, cDPoint},       {kGTemp, Takes::Mean, cGTemp},
};

YearCell SectorCell(int sector) { return sector == 0 ? YearCell{} : YearCell::Named(CompassName(sector)); }

}  // namespace

DayRow SummarizeDay(const HourlyDay& hours) {
  DayRow row;
  for (const auto& rule : kRules) {
    const Stats s = Collect(hours, rule.element);
    if (s.count == 0) continue;
    switch (rule.takes) {
      case Takes::Sum:
        row[rule.column] = YearCell::Of(s.sum);
        break;
      case Takes::Mean:
        row[rule.column] = YearCell::Of(s.mean());
        break;
      case Takes::MeanMaxMin:
        row[cTempMean] = YearCell::Of(s.mean());
        row[cTempMax] = YearCell::Of(s.max);
        row[cTempMin] = YearCell::Of(s.min);
        break;
      case Takes::Max:
        row[cMaxWind] = YearCell::Of(s.max);
        // The gust direction of the first hour that reached the maximum.
        if (s.maxHour > 0 && !std::isnan(hours[kMaxWindDir][s.maxHour]))
          row[cMaxWindDir] = SectorCell(WindSector(hours[kMaxWindDir][s.maxHour]));
        break;
    }
  }
  std::array<int, 17> counts{};
  for (int h = 1; h <= 24; ++h) {
    const double d = hours[kWDir][h];
    if (!std::isnan(d)) ++counts[WindSector(d)];
  }
  counts[0] = 0;  // directions outside every sector count for none
  row[cWDir] = SectorCell(PrevailingSector(counts));
  return row;
}

void AddDerivedQuantities(DayRow& row, double latitude, int month, int day) {
  const YearCell& rs = row[cSun];
  if (rs.kind != YearCell::Kind::Number) return;
  const bool hasTempHumi = row[cTempMean].kind == YearCell::Kind::Number && row[cHumi].kind == YearCell::Kind::Number;
  if (auto g = CalcSunGeometry(latitude, month, day)) {
    row[cSunshine] = YearCell::Of(CalcSunshineHours(rs.number, g->Ra, g->N));
    row[cPossible] = YearCell::Of(g->N);
    if (hasTempHumi)
      row[cNetRad] = YearCell::Of(CalcNetRadiation(rs.number, g->Ra, row[cTempMean].number, row[cHumi].number));
  }
  if (hasTempHumi && row[cWind].kind == YearCell::Kind::Number)
    row[cEvap] =
        YearCell::Of(CalcWaterEvaporation(row[cTempMean].number, row[cHumi].number, row[cWind].number, rs.number));
}

}  // namespace orvane
