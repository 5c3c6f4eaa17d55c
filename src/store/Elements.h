#pragma once
// The eleven observation elements of a record, one row each: where the
// value sits in a record, its column name in the day and month files, its
// caption in the report tables, its quantity kind, its decimals, the sensor
// it needs and how the hourly record takes it.
//
// The record decoding, the corrections and limits, the day and month files,
// the hourly aggregation, the daily summary and the report columns read
// this table and list only what differs for them.
#include <array>
#include <cstddef>
#include <cstdint>

namespace orvane {

// In the column order of the day and month files.
enum class Element : uint8_t { Rain, Temp, Humi, Atmo, WDir, Wind, MaxWind, MaxWindDir, Sun, DPoint, GTemp };
inline constexpr size_t kElementCount = 11;

// Quantity kind of a value column, graph axis or table column; also the
// index into GraphUnit. The table model uses -1 for "no conversion".
enum ElementKind : int16_t {
  kKindTemperature = 0,  // also dew point and ground temperature
  kKindRainfall = 1,     // also evaporation
  kKindSolar = 2,
  kKindWindSpeed = 3,  // mean wind and gust
  kKindPressure = 4,
  kKindHumidity = 5,
  kKindWindDirName = 6,     // wind direction held as 16-point names
  kKindWindDirDegrees = 7,  // wind direction held in degrees
  kKindHours = 8,           // sunshine, possible sunshine
  kKindNetRadiation = 9,
};

// The optional sensor a value needs; a station without it shows no column.
enum class SensorNeed { Always, Wind, GroundTemp };

// How the hourly record of a month file takes an element from the day
// records of its hour.
enum class HourlyRule {
  AtFullHour,   // the value of the record at the full hour
  Sum,          // the sum over the records of the hour
  Maximum,      // the largest value (of equal ones the earliest record's)
  WithMaximum,  // the value of the record that holds the Maximum element's
};

// The measured values of a record, a day-file line or a month-file line.
struct ObservationValues {
  double Temp = 0;
  double Humi = 0;
  double Atmo = 0;
  double Sun = 0;
  double DPoint = 0;
  double Rain = 0;
  double WDir = 0;
  double Wind = 0;
  double GTemp = 0;
  double MaxWindDir = 0;
  double MaxWind = 0;

  double& operator[](Element e);
  double operator[](Element e) const;
  bool operator==(const ObservationValues&) const = default;
};

struct ElementDef {
  Element id;
  double ObservationValues::*field;
  const char* fileName;  // column name in the day and month files
  const char* caption;   // column caption in the report tables
  ElementKind kind;
  int decimals;  // the data files write "0.0" (1) or "0.00" (2)
  SensorNeed sensor;
  HourlyRule hourly;
};

// clang-format off
inline constexpr std::array<ElementDef, kElementCount> kElements{{
    {Element::Rain,       &ObservationValues::Rain,       "降水量",       "降水量",     kKindRainfall,       1, SensorNeed::Always,     HourlyRule::Sum},
    {Element::Temp,       &ObservationValues::Temp,       "気温",         "気温",       kKindTemperature,    1, SensorNeed::Always,     HourlyRule::AtFullHour},
    {Element::Humi,       &ObservationValues::Humi,       "湿度",         "湿度",       kKindHumidity,       1, SensorNeed::Always,     HourlyRule::AtFullHour},
    {Element::Atmo,       &ObservationValues::Atmo,       "気圧",         "気圧",       kKindPressure,       1, SensorNeed::Always,     HourlyRule::AtFullHour},
    {Element::WDir,       &ObservationValues::WDir,       "風向",         "風向",       kKindWindDirDegrees, 1, SensorNeed::Wind,       HourlyRule::AtFullHour},
    {Element::Wind,       &ObservationValues::Wind,       "平均風速",     "平均風速",   kKindWindSpeed,      1, SensorNeed::Wind,       HourlyRule::AtFullHour},
    {Element::MaxWind,    &ObservationValues::MaxWind,    "最大瞬間風速", "最大風速",   kKindWindSpeed,      1, SensorNeed::Wind,       HourlyRule::Maximum},
    {Element::MaxWindDir, &ObservationValues::MaxWindDir, "最大時風向",   "最大時風向", kKindWindDirDegrees, 1, SensorNeed::Wind,       HourlyRule::WithMaximum},
    {Element::Sun,        &ObservationValues::Sun,        "日射量",       "日射量",     kKindSolar,          2, SensorNeed::Always,     HourlyRule::Sum},
    {Element::DPoint,     &ObservationValues::DPoint,     "露点温度",     "露点温度",   kKindTemperature,    1, SensorNeed::Always,     HourlyRule::AtFullHour},
    {Element::GTemp,      &ObservationValues::GTemp,      "地中温度",     "地中温度",   kKindTemperature,    1, SensorNeed::GroundTemp, HourlyRule::AtFullHour},
}};
// clang-format on

constexpr size_t IndexOf(Element e) { return static_cast<size_t>(e); }
constexpr const ElementDef& ElementOf(Element e) { return kElements[IndexOf(e)]; }

static_assert(
    [] {
      for (size_t i = 0; i < kElementCount; ++i)
        if (IndexOf(kElements[i].id) != i) return false;
      return true;
    }(),
    "the rows follow the order of Element");

// One T per element, indexed by Element.
template <typename T>
struct PerElement {
  std::array<T, kElementCount> items{};
  T& operator[](Element e) { return items[IndexOf(e)]; }
  const T& operator[](Element e) const { return items[IndexOf(e)]; }
};

inline double& ObservationValues::operator[](Element e) { return this->*ElementOf(e).field; }
inline double ObservationValues::operator[](Element e) const { return this->*ElementOf(e).field; }

}  // namespace orvane
