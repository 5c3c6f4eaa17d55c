#pragma once
// Little-endian fields of packets and records.
#include <cstddef>
#include <cstdint>

#include "link/ByteArray.h"

namespace orvane {

inline uint16_t UInt16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t Int16At(const uint8_t* p) { return static_cast<int16_t>(UInt16At(p)); }
inline int32_t Int32At(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                              (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// The same within a byte string; 0 when the field runs past its end.
inline int16_t Int16At(const ByteArray& b, size_t at) { return b.size() < at + 2 ? 0 : Int16At(b.data() + at); }
inline int32_t Int32At(const ByteArray& b, size_t at) { return b.size() < at + 4 ? 0 : Int32At(b.data() + at); }

// Seconds of the period of a record interval code (1, 3 or 6).
inline int64_t IntervalSecondsOfCode(int code) { return code == 3 ? 1800 : code == 6 ? 3600 : 600; }

}  // namespace orvane
