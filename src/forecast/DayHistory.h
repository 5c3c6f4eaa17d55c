#pragma once
// The hourly observations of one element in every season of a 24-hour
// forecast window: value(season, window day, hour), -999 where none.
#include <cstddef>
#include <string>
#include <vector>

#include "forecast/DayWindow.h"

namespace orvane {

class ForecastFileCache;

class DayHistory {
 public:
  DayHistory(int seasons, int halfWidth);

  int seasons() const { return seasons_; }
  int halfWidth() const { return halfWidth_; }
  double value(int season, int k, int hour) const { return values_[index(season, k, hour)]; }
  void set(int season, int k, int hour, double v) { values_[index(season, k, hour)] = v; }

 private:
  size_t index(int season, int k, int hour) const {
    return (static_cast<size_t>(season - 1) * static_cast<size_t>(2 * halfWidth_ + 1) +
            static_cast<size_t>(k + halfWidth_)) *
               25 +
           static_cast<size_t>(hour);
  }
  int seasons_;
  int halfWidth_;
  std::vector<double> values_;
};

// Reads the month files of every season of the window (a missing or
// unreadable file is skipped) and keeps value column `column` of each line
// whose month and day are a window day. A later line of the same date and
// hour replaces an earlier value; a missing field leaves it unchanged.
DayHistory LoadDayHistory(const DayWindow& window, const std::string& folder, int group, int station, int column,
                          ForecastFileCache* cache);

}  // namespace orvane
