#pragma once
// Month and year files of a station as the collector leaves them after a
// stretch of collection: each hour is the 60-minute record the simulator's
// station sends for it (pluvet-sim's weather function), and each day of
// the year file sums, averages and takes the extremes of its hours. Every
// day of the year has its line, the days not yet observed with "X". CP932,
// CR LF. Shared by the comparison's picture tests and its benchmark.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/CivilCalendar.h"
#include "platform/TextCodec.h"
#include "sim/Weather.h"
#include "viewdata/PeriodExtraction.h"

namespace orvane::test {

inline constexpr int64_t kJapanOffsetSeconds = 9 * 3600;

inline std::string Fixed(double v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

inline std::string TwoDigit(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

// Days of a month by the calendar itself.
inline int DaysOfMonth(int year, int month) {
  return static_cast<int>(platform::DaysFromCivil(year + month / 12, month % 12 + 1, 1) -
                          platform::DaysFromCivil(year, month, 1));
}

// The record of the hour that ends at local hour `hour` (1..24) of the date.
inline sim::WeatherRecord SimulatedHour(uint64_t seed, int group, int station, int year, int month, int day, int hour) {
  const int64_t utc = platform::DaysFromCivil(year, month, day) * 86400 + hour * 3600 - kJapanOffsetSeconds;
  return sim::StationWeather(seed, group, station, utc, 6);
}

// Magnus dew point, for a plausible 露点温度 column.
inline double DewPointOf(double temp, double humi) {
  const double g = std::log(std::max(humi, 1.0) / 100.0) + 17.62 * temp / (243.12 + temp);
  return 243.12 * g / (17.62 - g);
}

inline std::string MonthHourLine(int year, int month, int day, int hour, const sim::WeatherRecord& w) {
  const double temp = w.TempC(), humi = w.humi * 0.1;
  return "\"" + TwoDigit(year) + "/" + TwoDigit(month) + "/" + TwoDigit(day) + "\",\"" + TwoDigit(hour) + ":00\"," +
         Fixed(w.RainMm(), 1) + "," + Fixed(temp, 1) + "," + Fixed(humi, 1) + "," + Fixed(w.atmo * 0.1, 1) + "," +
         Fixed(w.windDir * 0.1, 1) + "," + Fixed(w.wind * 0.1, 1) + "," + Fixed(w.gust * 0.1, 1) + "," +
         Fixed(w.gustDir * 0.1, 1) + "," + Fixed(w.SunMj(), 2) + "," + Fixed(DewPointOf(temp, humi), 1) + "," +
         Fixed(w.groundTemp * 0.1, 1) + "\r\n";
}

// The year-file line of a day from its hours (none: a line of "X").
inline std::string YearDayLine(int year, int month, int day, const std::vector<sim::WeatherRecord>& hours) {
  const std::string date = "\"" + TwoDigit(year) + "/" + TwoDigit(month) + "/" + TwoDigit(day) + "\"";
  if (hours.empty()) return date + ",X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X,X\r\n";
  double rain = 0, sum = 0, high = -1e9, low = 1e9, humi = 0, atmo = 0, wind = 0, gust = 0, sun = 0, ground = 0;
  for (const sim::WeatherRecord& w : hours) {
    rain += w.RainMm();
    sum += w.TempC();
    high = std::max(high, w.TempC());
    low = std::min(low, w.TempC());
    humi += w.humi * 0.1;
    atmo += w.atmo * 0.1;
    wind += w.wind * 0.1;
    gust = std::max(gust, w.gust * 0.1);
    sun += w.SunMj();
    ground += w.groundTemp * 0.1;
  }
  const double n = static_cast<double>(hours.size());
  const double mean = sum / n;
  return date + "," + Fixed(rain, 1) + "," + Fixed(mean, 1) + "," + Fixed(high, 1) + "," + Fixed(low, 1) + "," +
         Fixed(humi / n, 1) + "," + Fixed(atmo / n, 1) + ",N," + Fixed(wind / n, 1) + "," + Fixed(gust, 1) + ",NNE," +
         Fixed(sun, 2) + "," + Fixed(DewPointOf(mean, humi / n), 1) + ",X,X,X,X," + Fixed(ground / n, 1) + "\r\n";
}

// Files of station (group, station) from 1 January of `year` to the end
// of (lastMonth, lastDay): the month file of every month up to lastMonth
// and the year file. `folder` ends without a separator.
inline void WriteStationYear(const std::string& folder, uint64_t seed, int group, int station, int year, int lastMonth,
                             int lastDay) {
  std::string yearText =
      "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,"
      "最大時風向,日射,"
      "露点温度,日照,可照時間,純放射,水面蒸発,地中温度\r\n";
  for (int month = 1; month <= 12; ++month) {
    std::string monthText =
        "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,"
        "地中温度\r\n";
    for (int day = 1; day <= DaysOfMonth(year, month); ++day) {
      std::vector<sim::WeatherRecord> hours;
      const bool observed = month < lastMonth || (month == lastMonth && day <= lastDay);
      for (int hour = 1; observed && hour <= 24; ++hour) {
        hours.push_back(SimulatedHour(seed, group, station, year, month, day, hour));
        monthText += MonthHourLine(year, month, day, hour, hours.back());
      }
      yearText += YearDayLine(year, month, day, hours);
    }
    if (month <= lastMonth) {
      std::ofstream(folder + "/" + MonthFileName(year, month, group, station), std::ios::binary)
          << platform::ToCp932(monthText);
    }
  }
  std::ofstream(folder + "/" + YearFileName(year, group, station), std::ios::binary) << platform::ToCp932(yearText);
}

}  // namespace orvane::test
