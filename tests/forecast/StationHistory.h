#pragma once
// A station history of several years for the forecast views: month files
// with plausible day curves of temperature, solar radiation, humidity and
// wind speed, and year files with the daily maximum and minimum, all drawn
// from fixed pseudo-random weather, so the same plan always writes the same
// bytes.
#include <string>
#include <vector>

namespace orvane::test {

struct HistoryPlan {
  int group = 1;
  int station = 3;
  int firstYear = 2003;
  int lastYear = 2006;
  std::vector<int> months{7};  // month files written for each year
  bool yearFiles = true;       // year files of firstYear..lastYear
  // The last hourly record of the history (year, month, day, hour): the
  // lines after it in that month and year file read "X", as before a collection.
  int endYear = 2006, endMonth = 7, endDay = 20, endHour = 14;
  bool wind = true;  // false: mean wind speed "X" everywhere
};

void WriteStationHistory(const std::string& folder, const HistoryPlan& plan);

// The plan's hourly values, for checks: value column 2, 3, 6 or 9.
double HistoryHourValue(int year, int month, int day, int hour, int column);

}  // namespace orvane::test
