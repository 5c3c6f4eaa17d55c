#pragma once
// One 32-byte observation record of a READ_DATA answer, decoded into values.
#include <cstddef>
#include <cstdint>

#include "store/Elements.h"

namespace orvane {

constexpr size_t kRawRecordSize = 32;

// The measured values in the units of the data files (the dew point stays
// 0: it is computed after correction), with the record's time stamp and
// the gust time.
struct DecodedRecord : ObservationValues {
  int32_t Time = 0;         // seconds since 1970-01-01 00:00 UTC, end of the period
  int32_t MaxWindTime = 0;  // seconds into the record's period
};

// Decodes the little-endian record at `raw` (kRawRecordSize bytes). No checks.
DecodedRecord DecodeRawRecord(const uint8_t* raw);

}  // namespace orvane
