/*
 * Turns one day's hourly values into a year-file row. Each non-derived column is filled by a
 * statistic over hours 1 to 24 of its source element, and hours holding NaN are skipped.
 * AddDerivedQuantities then fills the derived cells from the row's sun, temperature, humidity and
 * wind cells. So SummarizeDay has to run first, because the derived step reads only cells that
 * SummarizeDay wrote.
 */
#include "store/DailySummary.h"

#include <cmath>

#include "store/DerivedQuantities.h"
#include "store/WindSectors.h"

namespace orvane {
namespace {

struct Stats {
  int count = 0;
  double sum = 0;
  // These start values are overwritten by the first counted hour above or below them; callers read
  // them only when count is above zero.
  double max = -9999;
  double min = 9999;
  int maxHour = 0;  // the first hour that reached the maximum
  double mean() const { return sum / count; }
};

Stats Collect(const HourlyDay& hours, Element element) {
  Stats s;
  for (int h = 1; h <= 24; ++h) {
    const double v = hours[element][h];
    if (std::isnan(v)) continue;
    ++s.count;
    s.sum += v;
    // The strict comparison keeps the earliest hour on a tie, e.g. 12.0 at hours 5 and 9 leaves
    // maxHour 5.
    if (v > s.max) {
      s.max = v;
      s.maxHour = h;
    }
    if (v < s.min) s.min = v;
  }
  return s;
}

// Sector 0 gives a missing cell instead of a compass name.
YearCell SectorCell(int sector) { return sector == 0 ? YearCell{} : YearCell::Named(CompassName(sector)); }

YearCell PrevailingDirection(const HourlyDay& hours, Element element) {
  std::array<int, 17> counts{};
  for (int h = 1; h <= 24; ++h) {
    const double d = hours[element][h];
    // WindSector's result indexes the 17 counts directly, so it has to lie in 0..16.
    if (!std::isnan(d)) ++counts[WindSector(d)];
  }
  counts[0] = 0;  // directions outside every sector count for none
  return SectorCell(PrevailingSector(counts));
}

YearCell Summary(const HourlyDay& hours, const YearColumnDef& column) {
  if (column.statistic == DayStatistic::Prevailing) return PrevailingDirection(hours, column.source);
  if (column.statistic == DayStatistic::DirectionAtMax) {
    const Stats at = Collect(hours, column.of);
    // maxHour stays 0 when no counted value rose above the start maximum of -9999, and then no
    // hour can be picked.
    if (at.count == 0 || at.maxHour == 0) return {};
    // The direction is read from the source element at the hour in which the `of` element peaked.
    const double direction = hours[column.source][at.maxHour];
    return std::isnan(direction) ? YearCell{} : SectorCell(WindSector(direction));
  }
  const Stats s = Collect(hours, column.source);
  if (s.count == 0) return {};
  switch (column.statistic) {
    case DayStatistic::Sum: return YearCell::Of(s.sum);
    case DayStatistic::Mean: return YearCell::Of(s.mean());
    case DayStatistic::Max: return YearCell::Of(s.max);
    case DayStatistic::Min: return YearCell::Of(s.min);
    default: return {};
  }
}

bool IsNumber(const YearCell& cell) { return cell.kind == YearCell::Kind::Number; }

}  // namespace

DayRow SummarizeDay(const HourlyDay& hours) {
  DayRow row;
  for (const auto& column : kYearColumns)
    if (column.statistic != DayStatistic::Derived) row[column.id] = Summary(hours, column);
  return row;
}

void AddDerivedQuantities(DayRow& row, double latitude, int month, int day) {
  const YearCell& rs = row[YearColumn::Sun];
  // Without a numeric sun cell, none of the derived cells is touched.
  if (!IsNumber(rs)) return;
  const YearCell& temp = row[YearColumn::TempMean];
  const YearCell& humi = row[YearColumn::Humi];
  const bool hasTempHumi = IsNumber(temp) && IsNumber(humi);
  // When no geometry is given, sunshine, possible sunshine and net radiation are left as they
  // were, but evaporation below can still be filled.
  if (auto g = CalcSunGeometry(latitude, month, day)) {
    row[YearColumn::Sunshine] = YearCell::Of(CalcSunshineHours(rs.number, g->Ra, g->N));
    row[YearColumn::PossibleSun] = YearCell::Of(g->N);
    if (hasTempHumi)
      row[YearColumn::NetRadiation] = YearCell::Of(CalcNetRadiation(rs.number, g->Ra, temp.number, humi.number));
  }
  if (hasTempHumi && IsNumber(row[YearColumn::Wind]))
    row[YearColumn::Evaporation] =
        YearCell::Of(CalcWaterEvaporation(temp.number, humi.number, row[YearColumn::Wind].number, rs.number));
}

}  // namespace orvane
