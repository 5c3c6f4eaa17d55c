#pragma once
// Deterministic station weather. Every value of every record follows from
// (seed, group, station, slot time, interval code) alone, so a test can
// predict what a station will answer.
#include <array>
#include <cstdint>

namespace orvane::sim {

// One record in the units the station sends (the raw integers of the
// 32-byte record). Decoded value = raw x scale.
struct WeatherRecord {
  std::int32_t time = 0;        // end of the record's period, UTC seconds
  std::int16_t temp = 0;        // 0.1 degC
  std::int16_t humi = 0;        // 0.1 %
  std::int16_t atmo = 0;        // 0.1 hPa
  std::int16_t sun = 0;         // 0.01 MJ/m2 over the period
  std::uint16_t rain = 0;       // 0.1 mm over the period; bit 0 = rain-gauge heater on (not rain)
  std::int16_t windDir = 0;     // 0.1 degree
  std::int16_t wind = 0;        // 0.1 m/s, mean over the period
  std::int16_t gustTime = 0;    // seconds into the period of the maximum gust
  std::int16_t gustDir = 0;     // 0.1 degree
  std::int16_t gust = 0;        // 0.1 m/s
  std::int16_t groundTemp = 0;  // 0.1 degC

  double TempC() const { return temp * 0.1; }
  double RainMm() const { return (rain & 0xFFFE) * 0.1; }
  double SunMj() const { return sun * 0.01; }
};

// The record of station `station` (1..16) of group `group` (1..8) whose
// period ends at `slotTime`. `dtype` 1 = 10 minutes, 3 = 30, 6 = 60 (any
// other code counts as 10). A longer record is built from its 10-minute
// records: rain and sunshine summed, wind averaged, the highest gust with
// its time counted from the start of the long period, the rest as measured
// at its end. Rain comes in tips of 0.2 mm.
WeatherRecord StationWeather(std::uint64_t seed, int group, int station, std::int64_t slotTime, int dtype = 1);

// The 32 bytes of a record as the station sends them (bytes 26..31 zero).
std::array<std::uint8_t, 32> EncodeRecord(const WeatherRecord& record);

}  // namespace orvane::sim
