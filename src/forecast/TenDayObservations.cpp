/*
 * Reads three year files (the reference year and the years before and after it) and turns each
 * into ten-day means of the daily maximum and minimum. It then looks up every period offset of the
 * walk in those tables. ReadYear fills a day grid, TenDayMeans averages it, and
 * ReadTenDayObservations maps each PeriodSlot's year offset and month to one of the three tables.
 * Values are floats, with kForecastMissing marking absent days and periods.
 */
#include "forecast/TenDayObservations.h"

#include <array>
#include <cstddef>
#include <memory>

#include "forecast/DataFileTable.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastFileNames.h"
#include "forecast/ForecastTypes.h"

namespace orvane {

namespace {

constexpr int kHighColumn = 3;  // daily maximum temperature in a year file
constexpr int kLowColumn = 4;   // daily minimum

// [series 0 high, 1 low][month 1..12][day 1..31]
using YearDays = std::array<std::array<std::array<float, 32>, 13>, 2>;
// [series][month 1..12][ten-day 1..3]
using YearPeriods = std::array<std::array<std::array<float, 4>, 13>, 2>;

YearDays ReadYear(const std::string& path, ForecastFileCache* cache) {
  // Every day starts missing, so a date absent from the file, or a whole missing file, stays -999.
  YearDays days;
  for (auto& series : days) {
    for (auto& month : series) month.fill(kForecastMissing);
  }
  std::shared_ptr<const DataFileTable> table = LoadDataFile(path, DataFileLayout::Year, cache);
  if (!table) return days;
  for (size_t i = 0; i < table->rowCount(); ++i) {
    const DataFileRow& row = table->row(i);
    const int columns[2] = {kHighColumn, kLowColumn};
    for (size_t s = 0; s < 2; ++s) {
      const double v = table->value(i, columns[s]);
      // A later row for the same date overwrites an earlier one.
      if (!DataFileTable::IsMissing(v)) days[s][row.month][row.day] = static_cast<float>(v);
    }
  }
  return days;
}

YearPeriods TenDayMeans(const YearDays& days) {
  YearPeriods periods;
  for (size_t s = 0; s < 2; ++s) {
    for (size_t m = 1; m <= 12; ++m) {
      periods[s][m].fill(kForecastMissing);
      for (size_t t = 1; t <= 3; ++t) {
        const size_t first = (t - 1) * 10 + 1;
        // Period 3 runs to day 31 in every month; days a month lacks stay missing and are not
        // counted.
        const size_t last = t == 3 ? 31 : t * 10;
        float sum = 0.0f;
        int count = 0;
        for (size_t d = first; d <= last; ++d) {
          const float v = days[s][m][d];
          if (v == kForecastMissing) continue;
          sum += v;
          ++count;
        }
        // The sum and mean are taken in float. For example, 10.0, 12.0 and one missing day give
        // 11.0; a period with no values stays missing.
        if (count > 0) periods[s][m][t] = sum / static_cast<float>(count);
      }
    }
  }
  return periods;
}

}  // namespace

TenDayObservations ReadTenDayObservations(const std::string& folder, const TenDayReference& ref, const PeriodWalk& walk,
                                          int group, int station, ForecastFileCache* cache) {
  std::array<YearPeriods, 3> years;
  for (int o = -1; o <= 1; ++o) {
    // Index o + 1 holds year refYear + o, which is how the slot's year offset -1..1 picks its
    // table at 849.
    years[static_cast<size_t>(o + 1)] =
        TenDayMeans(ReadYear(YearFilePath(folder, ref.refYear + o, group, station), cache));
  }
  TenDayObservations out;
  for (int k = kFirstPeriodOffset; k <= kLastPeriodOffset; ++k) {
    const PeriodSlot& p = walk.at(k);
    // Offsets whose slot lies outside the three loaded years or outside months 1..12 are not set.
    if (p.yearOffset < -1 || p.yearOffset > 1 || p.month < 1 || p.month > 12) continue;
    const YearPeriods& y = years[static_cast<size_t>(p.yearOffset + 1)];
    out.high.set(k, y[0][static_cast<size_t>(p.month)][static_cast<size_t>(p.tenDay)]);
    out.low.set(k, y[1][static_cast<size_t>(p.month)][static_cast<size_t>(p.tenDay)]);
  }
  return out;
}

}  // namespace orvane
