/*
 * Walks the buffer through a four-state machine: outside or inside a frame, each with or without a
 * pending DLE. It collects unescaped payload bytes until DLE ETX or a broken escape ends the scan.
 */
#include "link/FrameScanner.h"

#include "link/Framing.h"

namespace orvane {

FrameScan ScanForFrame(std::span<const uint8_t> buffer) {
  enum State { kOutside, kOutsideAfterDle, kInside, kInsideAfterDle };
  State state = kOutside;
  FrameScan result;
  for (uint8_t b : buffer) {
    switch (state) {
      case kOutside:
        if (b == kDLE) state = kOutsideAfterDle;
        break;
      case kOutsideAfterDle:
        if (b == kSTX) {
          state = kInside;
        } else if (b != kDLE) {
          state = kOutside;
        }
        break;
      case kInside:
        if (b == kDLE) {
          state = kInsideAfterDle;
        } else {
          result.payload.push_back(b);
        }
        break;
      case kInsideAfterDle:
        if (b == kDLE) {
          result.payload.push_back(kDLE);
          state = kInside;
        } else if (b == kETX) {
          result.kind = FrameScan::Kind::kFrame;
          return result;
        } else {
          result.kind = FrameScan::Kind::kIllegal;
          return result;
        }
        break;
    }
  }
  // Ending after a lone DLE or anywhere inside a frame counts as incomplete and keeps what was
  // collected; only ending plainly outside discards it.
  result.kind = state == kOutside ? FrameScan::Kind::kNoise : FrameScan::Kind::kIncomplete;
  if (state == kOutside) result.payload.clear();
  return result;
}

}  // namespace orvane
