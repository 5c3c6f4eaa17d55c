#pragma once
// Search of received line bytes for one DLE STX ... DLE ETX frame.
#include <cstdint>
#include <span>

#include "link/ByteArray.h"

namespace orvane {

struct FrameScan {
  enum class Kind {
    kFrame,       // a complete frame; `payload` holds it with DLE doubling undone
    kIllegal,     // DLE followed by a byte other than DLE or ETX inside a frame
    kNoise,       // the buffer ended outside any frame: all of it is noise
    kIncomplete,  // the buffer ended inside a frame or after a lone DLE
  };
  Kind kind = Kind::kIncomplete;
  // For kFrame the whole frame; for kIllegal what was collected before the
  // broken escape.
  ByteArray payload;
};

// Scans `buffer` from its first byte with a fresh scanner state. Stops at the
// first complete or illegal frame; bytes after it are not looked at.
FrameScan ScanForFrame(std::span<const uint8_t> buffer);

}  // namespace orvane
