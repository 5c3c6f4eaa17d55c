/*
 * Frame wraps a packet with DLE doubled, and Deframer undoes it byte by byte through four states,
 * so 10 41 is sent as 10 02 10 10 41 10 03.
 */
#include "sim/Framing.h"

#include "sim/Packet.h"

namespace orvane::sim {

Bytes Frame(const Bytes& packetBytes) {
  Bytes out{kDle, kStx};
  for (std::uint8_t b : packetBytes) {
    out.push_back(b);
    if (b == kDle) out.push_back(kDle);
  }
  out.push_back(kDle);
  out.push_back(kEtx);
  return out;
}

void Deframer::Reset() {
  state_ = 0;
  payload_.clear();
}

std::optional<Bytes> Deframer::Push(std::uint8_t byte) {
  constexpr std::size_t kLongest = kHeaderSize + kMaxDataBlock + 4;
  switch (state_) {
    case 0:
      if (byte == kDle) state_ = 1;
      break;
    case 1:
      if (byte == kStx) {
        state_ = 2;
        payload_.clear();
      } else if (byte != kDle) {
        state_ = 0;
      }
      break;
    case 2:
      if (byte == kDle) {
        state_ = 3;
      } else {
        payload_.push_back(byte);
      }
      break;
    default:
      if (byte == kDle) {
        payload_.push_back(kDle);
        state_ = 2;
      } else if (byte == kEtx) {
        state_ = 0;
        Bytes done;
        done.swap(payload_);
        return done;
      } else {
        Reset();
      }
      break;
  }
  // A payload beyond kHeaderSize + kMaxDataBlock + 4 bytes is dropped, and the receiver waits for
  // a new DLE STX.
  if (payload_.size() > kLongest) Reset();
  return std::nullopt;
}

}  // namespace orvane::sim
