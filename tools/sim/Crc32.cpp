/*
 * Computes the standard reflected CRC-32 with a 256-entry table built once, on first use, by eight
 * shift-and-XOR steps per index.
 */
#include "sim/Crc32.h"

#include <array>

namespace orvane::sim {
namespace {

std::array<std::uint32_t, 256> BuildTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t k = 0; k < 256; ++k) {
    std::uint32_t c = k;
    for (int step = 0; step < 8; ++step) c = (c & 1U) ? (c >> 1) ^ 0xEDB88320U : (c >> 1);
    table[k] = c;
  }
  return table;
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = BuildTable();
  std::uint32_t crc = 0xFFFFFFFFU;
  // The table index is the low eight bits of the running value XOR the byte.
  for (std::size_t i = 0; i < size; ++i) crc = (crc >> 8) ^ table[(crc ^ data[i]) & 0xFFU];
  return ~crc;
}

}  // namespace orvane::sim
