/*
 * Builds the ten-day mean table of the daily maximum and minimum for each year index, reading one
 * year file per year through the cache. For each series, daily values are first collected into a
 * month-by-day grid. Each period is then averaged over the days that have values. Entries start at
 * -999 and stay there when a period or a whole file has no values.
 */
#include "forecast/TenDayHistory.h"

#include <array>
#include <cstddef>

#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastFileNames.h"

namespace orvane {

namespace {

constexpr double kMissing = -999.0;
// The loop index over these two columns is cast to TenDaySeriesKind, so their order must stay High
// (0), then Low (1).
constexpr std::array<int, 2> kColumns{3, 4};  // 最高気温, 最低気温

// Days 1..10 give period 1, 11..20 give period 2, and 21 and later give period 3.
int TenDayOf(int day) { return day <= 10 ? 1 : day <= 20 ? 2 : 3; }

}  // namespace

TenDayHistory::TenDayHistory(int years)
    : years_(years < 0 ? 0 : years), means_(static_cast<size_t>(years_) * 12 * 3 * 2, kMissing) {}

TenDayHistory LoadTenDayHistory(int years, const std::string& folder, int group, int station,
                                ForecastFileCache* cache) {
  TenDayHistory history(years);
  for (int y = 1; y <= history.years(); ++y) {
    // Year index y reads calendar year 1998 + y, so index 1 is 1999.
    auto table = LoadDataFile(YearFilePath(folder, 1998 + y, group, station), DataFileLayout::Year, cache);
    if (!table) continue;
    for (size_t kind = 0; kind < kColumns.size(); ++kind) {
      // The daily values, a later line of the same date replacing an earlier one.
      std::array<std::array<double, 32>, 13> daily;
      for (auto& month : daily) month.fill(kMissing);
      for (size_t i = 0; i < table->rowCount(); ++i) {
        const double v = table->value(i, kColumns[kind]);
        if (DataFileTable::IsMissing(v)) continue;
        daily[table->row(i).month][table->row(i).day] = v;
      }
      for (int m = 1; m <= 12; ++m) {
        std::array<double, 4> sum{};
        std::array<double, 4> count{};
        for (int d = 1; d <= 31; ++d) {
          const double v = daily[static_cast<size_t>(m)][static_cast<size_t>(d)];
          // Days that are absent or missing in the file take no part, so a period's mean uses only
          // the days that have values.
          if (v == kMissing) continue;
          sum[static_cast<size_t>(TenDayOf(d))] += v;
          count[static_cast<size_t>(TenDayOf(d))] += 1.0;
        }
        for (int t = 1; t <= 3; ++t) {
          if (count[static_cast<size_t>(t)] > 0) {
            history.setMean(y, m, t, static_cast<TenDaySeriesKind>(kind),
                            sum[static_cast<size_t>(t)] / count[static_cast<size_t>(t)]);
          }
        }
      }
    }
  }
  return history;
}

}  // namespace orvane
