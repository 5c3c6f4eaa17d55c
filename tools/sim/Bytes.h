/*
 * Appends and reads 16- and 32-bit values as little-endian bytes in a byte vector. PutLe16 and
 * PutLe32 append at the end, SetLe32 overwrites four bytes already present, and the Get functions
 * read at an offset. These three use operator[], so callers must keep the last byte read or
 * written inside the buffer.
 */
#pragma once
// Byte buffers and the little-endian field access used on the air.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvane::sim {

using Bytes = std::vector<std::uint8_t>;

inline void PutLe16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutLe32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void SetLe32(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

inline std::uint16_t GetLe16(const Bytes& in, std::size_t at) {
  // Low byte first: bytes 0x34 then 0x12 give 0x1234.
  return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

inline std::uint32_t GetLe32(const Bytes& in, std::size_t at) {
  return static_cast<std::uint32_t>(in[at]) | (static_cast<std::uint32_t>(in[at + 1]) << 8) |
         (static_cast<std::uint32_t>(in[at + 2]) << 16) | (static_cast<std::uint32_t>(in[at + 3]) << 24);
}

}  // namespace orvane::sim
