/*
 * Fills one element's hourly values for every season of a forecast window from the station's month
 * files; each cell starts at -999 and only changes when a line supplies a value for it.
 */
#include "forecast/DayHistory.h"

#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastFileNames.h"

namespace orvane {

// The grid has seasons × (2·halfWidth + 1) window days × 25 hour slots (hours 0..24); for example
// 3 seasons with halfWidth 7 give 3·15·25 = 1125 cells. A negative season count gives an empty
// grid.
DayHistory::DayHistory(int seasons, int halfWidth)
    : seasons_(seasons < 0 ? 0 : seasons),
      halfWidth_(halfWidth),
      values_(static_cast<size_t>(seasons_) * static_cast<size_t>(2 * halfWidth + 1) * 25, -999.0) {}

DayHistory LoadDayHistory(const DayWindow& window, const std::string& folder, int group, int station, int column,
                          ForecastFileCache* cache) {
  DayHistory history(window.seasonCount(), window.halfWidth());
  for (int j = 1; j <= history.seasons(); ++j) {
    for (const FileMonth& fm : window.filesOfSeason(j)) {
      auto table = LoadDataFile(MonthFilePath(folder, fm.year, fm.month, group, station), DataFileLayout::Month, cache);
      if (!table) continue;
      for (size_t i = 0; i < table->rowCount(); ++i) {
        const DataFileRow& row = table->row(i);
        int k = 0;
        // Only month and day are matched, so a line whose date lies outside the window is skipped,
        // whatever its year.
        if (!window.offsetOf(row.month, row.day, k)) continue;
        const double v = table->value(i, column);
        if (DataFileTable::IsMissing(v)) continue;
        history.set(j, k, row.hour, v);
      }
    }
  }
  return history;
}

}  // namespace orvane
