#pragma once
// Display units. Observations are stored and computed in metric units (℃,
// mm, MJ/㎡, m/s, hPa); tables, graphs and print pages convert a value into
// the unit the user chose in GraphUnit just before showing it.
#include <cstdint>
#include <string>

namespace orvane {

// Quantity kind of a value column, graph axis or table column; also the
// index into GraphUnit. The table model uses -1 for "no conversion".
enum ElementKind : int16_t {
  kKindTemperature = 0,     // also dew point and ground temperature
  kKindRainfall = 1,        // also evaporation
  kKindSolar = 2,
  kKindWindSpeed = 3,       // mean wind and gust
  kKindPressure = 4,
  kKindHumidity = 5,
  kKindWindDirName = 6,     // wind direction held as 16-point names
  kKindWindDirDegrees = 7,  // wind direction held in degrees
  kKindHours = 8,           // sunshine, possible sunshine
  kKindNetRadiation = 9,
};

// GraphUnit entry 10: the calm text of the wind tables (0 "CALM", 1 "静穏").
inline constexpr int kGraphUnitCalmText = 10;

// `value` (metric) converted into choice `unit` of quantity `kind`; -999
// stays -999. Callers pass GraphUnit[kind] as unit.
float ConvertUnitValue(float value, int16_t kind, int16_t unit);

// Unit text of choice `unit` for quantity `kind`; empty for a pair without
// a text and for a kind outside 0..9.
std::string UnitLabelOf(int16_t kind, int16_t unit);

// Unit text of the current choice GraphUnit[kind].
std::string GetUnitLabel(int16_t kind);

}  // namespace orvane
