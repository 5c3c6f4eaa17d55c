#pragma once
// Realistic data files of one station for the report pictures and the
// benchmarks: the simulator's weather written as the station's month files
// (hourly records) from the December before `year` to the end of `year`,
// the day file of one day (ten-minute records, an evening stretch recorded
// every 30 minutes), and the year files built from the month files by the
// store's own year-file builder. The views then load them as they load a
// collector's files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/CivilCalendar.h"
#include "sim/Weather.h"
#include "store/AnnualReport.h"
#include "store/DataFileFormat.h"
#include "viewdata/Calendar.h"

namespace orvane::scene {

inline std::string TwoDigit(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", v % 100);
  return buf;
}

// UTC seconds of local (Japan) time.
inline int64_t StationUtc(int y, int m, int d, int h, int mi = 0) {
  return (platform::DaysFromCivil(y, m, d) * 24 + h - 9) * 3600 + mi * 60;
}

template <class Record>
void FillFromWeather(Record& r, const sim::WeatherRecord& w) {
  r.Exist = true;
  r.Temp = w.temp * 0.1;
  r.Humi = w.humi * 0.1;
  r.Atmo = w.atmo * 0.1;
  r.Sun = w.sun * 0.01;
  r.Rain = (w.rain & 0xFFFE) * 0.1;
  r.WDir = w.windDir * 0.1;
  r.Wind = w.wind * 0.1;
  r.MaxWind = w.gust * 0.1;
  r.MaxWindDir = w.gustDir * 0.1;
  r.GTemp = w.groundTemp * 0.1;
  // Magnus formula: close enough to the collector's dew point for pictures.
  const double gamma = std::log(std::max(r.Humi, 1.0) / 100.0) + 17.62 * r.Temp / (243.12 + r.Temp);
  r.DPoint = std::round(243.12 * gamma / (17.62 - gamma) * 10) / 10;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// Days 1 to `lastDay` (all days when 0) of the month.
inline void WriteMonthFile(const std::string& folder, int y, int m, int group, int station, int lastDay = 0) {
  std::string bytes = MonthFileHeader();
  for (int d = 1; d <= (lastDay > 0 ? lastDay : DaysInMonth(m, y)); ++d) {
    for (int h = 1; h <= 24; ++h) {
      HourRecord r;
      FillFromWeather(r, sim::StationWeather(7, group, station, StationUtc(y, m, d, h), 6));
      r.Time = {y, m, d, h, 0, 0};
      bytes += FormatMonthLine(r);
    }
  }
  WriteBytes(folder + "/M" + TwoDigit(y) + TwoDigit(m) + "_" + TwoDigit(group) + TwoDigit(station) + ".csv", bytes);
}

inline void WriteDayFile(const std::string& folder, const CivilDate& day, int group, int station) {
  std::string bytes = DayFileHeader();
  for (int k = 0; k < 144; ++k) {
    const int minutes = (k + 1) * 10;
    // 18:00 to 21:00 recorded every 30 minutes: only every third slot.
    const bool thirty = minutes > 18 * 60 && minutes <= 21 * 60;
    if (thirty && minutes % 30 != 0) continue;
    DayRecord r;
    const int64_t t = StationUtc(day.year, day.month, day.day, 0, minutes);
    FillFromWeather(r, sim::StationWeather(7, group, station, t, thirty ? 3 : 1));
    r.Time = {day.year, day.month, day.day, minutes / 60, minutes % 60, 0};
    r.MaxWindTime = {0, 0, 0, (minutes - 10) / 60, (minutes - 10) % 60, 20};
    r.DType = thirty ? 3 : 1;
    bytes += FormatDayLine(r);
  }
  WriteBytes(folder + "/D" + TwoDigit(day.year) + TwoDigit(day.month) + TwoDigit(day.day) + "_" + TwoDigit(group) +
                 TwoDigit(station) + ".csv",
             bytes);
}

// The station's files for the reports of `shown`, as a collector leaves
// them at the end of that day: month files up to it, the year files of its
// year and the year before, its day file.
inline void WriteStationFiles(const std::string& folder, const CivilDate& shown, int group, int station) {
  WriteMonthFile(folder, shown.year - 1, 12, group, station);
  MakeAnnualReport(folder + "/", shown.year - 1, 12, group, station, 35.0, 139.0);
  for (int m = 1; m <= shown.month; ++m) {
    WriteMonthFile(folder, shown.year, m, group, station, m == shown.month ? shown.day : 0);
    MakeAnnualReport(folder + "/", shown.year, m, group, station, 35.0, 139.0);
  }
  WriteDayFile(folder, shown, group, station);
}

}  // namespace orvane::scene
