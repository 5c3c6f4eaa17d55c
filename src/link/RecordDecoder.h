#pragma once
// One 32-byte observation record of a READ_DATA answer, decoded into values.
#include <cstddef>
#include <cstdint>

namespace orvane {

constexpr size_t kRawRecordSize = 32;

struct DecodedRecord {
  int32_t Time = 0;  // seconds since 1970-01-01 00:00 UTC, end of the period
  double Temp = 0;   // degrees Celsius
  double Humi = 0;   // percent
  double Atmo = 0;   // hPa
  double Sun = 0;    // MJ/m2
  double Rain = 0;   // mm
  double WDir = 0;   // degrees
  double Wind = 0;   // m/s
  double GTemp = 0;  // degrees Celsius
  int32_t MaxWindTime = 0;  // seconds into the record's period
  double MaxWindDir = 0;    // degrees
  double MaxWind = 0;       // m/s
};

// Decodes the little-endian record at `raw` (kRawRecordSize bytes). No checks.
DecodedRecord DecodeRawRecord(const uint8_t* raw);

}  // namespace orvane
