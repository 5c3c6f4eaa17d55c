#pragma once
// Results of the forecast models. Each model returns one of these and keeps
// nothing between runs, so views and printed pages only read results.
#include <array>
#include <cstddef>
#include <string>

namespace orvane {

// Missing value of every forecast series.
inline constexpr float kForecastMissing = -999.0f;

// Values match the program's load states 0 (data present) and 1 (no data).
enum class ForecastStatus { Ok = 0, NoData = 1 };

// The four elements of the 24-hour forecast.
enum class DayElement { Temperature, Solar, Humidity, Wind };

// A time of day on a calendar day (no year): hour 0..24, minute 0..50 in
// steps of 10; 24:00 is the end of that day.
struct ForecastTime {
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  bool operator==(const ForecastTime&) const = default;
};

// Reference of a 24-hour forecast: the hourly row stamped hour:00 of
// year/month/day is the latest observation. Day 0 stands for the last day
// of the month before; hour runs 1..24 (24 closes the day).
struct DayForecastRequest {
  std::string dataFolder;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int group = 0;
  int station = 0;
};

struct DayForecastResult {
  ForecastStatus status = ForecastStatus::NoData;
  // Index 0: the observation at the reference hour; index i (1..24): the
  // forecast i hours later. All kForecastMissing without a forecast.
  std::array<float, 25> series{};
  // Highest and lowest value of the final curve over one day in 10-minute
  // steps, with their times; meaningful only when status is Ok.
  float maxValue = kForecastMissing;
  float minValue = kForecastMissing;
  ForecastTime maxTime;
  ForecastTime minTime;
};

// Reference of a 12-month forecast: the ten-day period (1..3) of the chosen
// date, which is still incomplete.
struct YearForecastRequest {
  std::string dataFolder;
  int year = 0;
  int month = 0;
  int tenDay = 0;
  int group = 0;
  int station = 0;
};

// A ten-day period without year: month 1..12, period 1..3.
struct TenDayPeriod {
  int month = 0;
  int tenDay = 0;
  bool operator==(const TenDayPeriod&) const = default;
};

struct TenDaySeries {
  // Index 0: the observed mean of the reference period (the one before the
  // requested period); index k (1..36): the forecast k periods later.
  std::array<float, 37> values{};
  float maxValue = kForecastMissing;
  float minValue = kForecastMissing;
  TenDayPeriod maxPeriod;
  TenDayPeriod minPeriod;
};

struct YearForecastResult {
  ForecastStatus status = ForecastStatus::NoData;
  TenDaySeries high;  // ten-day means of the daily maximum temperature
  TenDaySeries low;   // ten-day means of the daily minimum temperature
};

}  // namespace orvane
