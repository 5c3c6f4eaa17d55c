#pragma once
// The seventeen value columns of a year-file line, one row each: the column
// name in the year file, the caption in the monthly and yearly report
// tables, the quantity kind, the decimals, the sensor it needs and how the
// daily summary forms it from the hourly values of the month file.
#include <array>
#include <cstddef>

#include "store/Elements.h"

namespace orvane {

// Value columns 1..17 of a year-file line (column 0 is the date).
enum class YearColumn : int {
  Rain = 1,
  TempMean,
  TempMax,
  TempMin,
  Humi,
  Atmo,
  ModeWindDir,
  Wind,
  MaxWind,
  MaxWindDir,
  Sun,
  DPoint,
  Sunshine,
  PossibleSun,
  NetRadiation,
  Evaporation,
  GTemp,
};
inline constexpr int kYearColumnCount = 17;

// How the daily summary forms a column from the day's hourly values.
enum class DayStatistic {
  Sum,             // of the hours present
  Mean,            // of the hours present
  Max,             // the highest hour
  Min,             // the lowest hour
  Prevailing,      // the most frequent 16-point direction of the hours
  DirectionAtMax,  // the direction at the first hour of the `of` element's maximum
  Derived,         // computed from other columns (sunshine, radiation, evaporation)
};

struct YearColumnDef {
  YearColumn id;
  const char* fileName;  // column name in the year file
  const char* caption;   // column caption in the monthly and yearly tables
  ElementKind kind;
  int decimals;  // "0.0" (1) or "0.00" (2); 0 for a compass name
  SensorNeed sensor;
  DayStatistic statistic;
  Element source;  // the hourly element the statistic reads
  Element of;      // DirectionAtMax: the element whose maximum picks the hour
};

// clang-format off
inline constexpr std::array<YearColumnDef, kYearColumnCount> kYearColumns{{
    {YearColumn::Rain,         "降水量",       "降水量",     kKindRainfall,     1, SensorNeed::Always,     DayStatistic::Sum,            Element::Rain,       Element::Rain},
    {YearColumn::TempMean,     "平均気温",     "平均気温",   kKindTemperature,  1, SensorNeed::Always,     DayStatistic::Mean,           Element::Temp,       Element::Temp},
    {YearColumn::TempMax,      "最高気温",     "最高気温",   kKindTemperature,  1, SensorNeed::Always,     DayStatistic::Max,            Element::Temp,       Element::Temp},
    {YearColumn::TempMin,      "最低気温",     "最低気温",   kKindTemperature,  1, SensorNeed::Always,     DayStatistic::Min,            Element::Temp,       Element::Temp},
    {YearColumn::Humi,         "湿度",         "湿度",       kKindHumidity,     1, SensorNeed::Always,     DayStatistic::Mean,           Element::Humi,       Element::Humi},
    {YearColumn::Atmo,         "気圧",         "気圧",       kKindPressure,     1, SensorNeed::Always,     DayStatistic::Mean,           Element::Atmo,       Element::Atmo},
    {YearColumn::ModeWindDir,  "最多風向",     "最多風向",   kKindWindDirName,  0, SensorNeed::Wind,       DayStatistic::Prevailing,     Element::WDir,       Element::WDir},
    {YearColumn::Wind,         "平均風速",     "平均風速",   kKindWindSpeed,    1, SensorNeed::Wind,       DayStatistic::Mean,           Element::Wind,       Element::Wind},
    {YearColumn::MaxWind,      "最大瞬間風速", "最大風速",   kKindWindSpeed,    1, SensorNeed::Wind,       DayStatistic::Max,            Element::MaxWind,    Element::MaxWind},
    {YearColumn::MaxWindDir,   "最大時風向",   "最大時風向", kKindWindDirName,  0, SensorNeed::Wind,       DayStatistic::DirectionAtMax, Element::MaxWindDir, Element::MaxWind},
    {YearColumn::Sun,          "日射",         "日射量",     kKindSolar,        2, SensorNeed::Always,     DayStatistic::Sum,            Element::Sun,        Element::Sun},
    {YearColumn::DPoint,       "露点温度",     "露点温度",   kKindTemperature,  1, SensorNeed::Always,     DayStatistic::Mean,           Element::DPoint,     Element::DPoint},
    {YearColumn::Sunshine,     "日照",         "日照時間",   kKindHours,        1, SensorNeed::Always,     DayStatistic::Derived,        Element::Sun,        Element::Sun},
    {YearColumn::PossibleSun,  "可照時間",     "可照時間",   kKindHours,        1, SensorNeed::Always,     DayStatistic::Derived,        Element::Sun,        Element::Sun},
    {YearColumn::NetRadiation, "純放射",       "純放射量",   kKindNetRadiation, 2, SensorNeed::Always,     DayStatistic::Derived,        Element::Sun,        Element::Sun},
    {YearColumn::Evaporation,  "水面蒸発",     "水面蒸発量", kKindRainfall,     1, SensorNeed::Always,     DayStatistic::Derived,        Element::Sun,        Element::Sun},
    {YearColumn::GTemp,        "地中温度",     "地中温度",   kKindTemperature,  1, SensorNeed::GroundTemp, DayStatistic::Mean,           Element::GTemp,      Element::GTemp},
}};
// clang-format on

constexpr const YearColumnDef& YearColumnOf(YearColumn c) { return kYearColumns[static_cast<size_t>(c) - 1]; }
constexpr int NumberOf(YearColumn c) { return static_cast<int>(c); }

static_assert(
    [] {
      for (size_t i = 0; i < kYearColumns.size(); ++i)
        if (static_cast<size_t>(kYearColumns[i].id) != i + 1) return false;
      return true;
    }(),
    "the rows follow the order of YearColumn");

}  // namespace orvane
