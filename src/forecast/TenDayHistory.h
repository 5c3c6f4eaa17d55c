#pragma once
// Ten-day means of the daily maximum and minimum temperature of every year
// since 1999, from the station's year files.
#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

class ForecastFileCache;

// The two series of the 12-month forecast.
enum class TenDaySeriesKind { High = 0, Low = 1 };

class TenDayHistory {
 public:
  explicit TenDayHistory(int years);

  int years() const { return years_; }
  // Mean of series `kind` over ten-day period t (1..3) of month m in year
  // index y (1 = 1999), or -999 without any day value.
  double mean(int y, int m, int t, TenDaySeriesKind kind) const { return means_[index(y, m, t, kind)]; }
  void setMean(int y, int m, int t, TenDaySeriesKind kind, double v) { means_[index(y, m, t, kind)] = v; }

 private:
  size_t index(int y, int m, int t, TenDaySeriesKind kind) const {
    return ((static_cast<size_t>(y - 1) * 12 + static_cast<size_t>(m - 1)) * 3 + static_cast<size_t>(t - 1)) * 2 +
           static_cast<size_t>(kind);
  }
  int years_;
  std::vector<double> means_;
};

// Reads the year files of 1999 .. 1998 + years (a missing or unreadable
// file is skipped) and averages each ten-day period (days 1-10, 11-20,
// 21-31) of the daily maximum (value column 3) and minimum (column 4).
TenDayHistory LoadTenDayHistory(int years, const std::string& folder, int group, int station, ForecastFileCache* cache);

}  // namespace orvane
