#pragma once
// DLE STX ... DLE ETX framing with DLE doubling, both directions.
#include <cstdint>
#include <optional>

#include "sim/Bytes.h"

namespace orvane::sim {

constexpr std::uint8_t kDle = 0x10;
constexpr std::uint8_t kStx = 0x02;
constexpr std::uint8_t kEtx = 0x03;

// DLE STX, the bytes with every DLE doubled, DLE ETX.
Bytes Frame(const Bytes& packetBytes);

// Byte-by-byte receiver: skips everything outside a frame (preamble,
// noise), undoes doubling inside, drops a frame broken by DLE + other byte
// or one that grows beyond any packet's size.
class Deframer {
 public:
  // A complete payload when this byte ended a frame.
  std::optional<Bytes> Push(std::uint8_t byte);
  bool InsideFrame() const { return state_ >= 2; }
  void Reset();

 private:
  int state_ = 0;  // 0 outside, 1 outside after DLE, 2 inside, 3 inside after DLE
  Bytes payload_;
};

}  // namespace orvane::sim
