/*
 * Computes the reflected CRC-32 through a 256-entry table held in one function-local static. The
 * filled flag lets CalcCRC32 build the table on first use, while MakeCRCTable can also build it
 * ahead of time.
 */
#include "link/Crc32.h"

#include <array>

namespace orvane {
namespace {

constexpr uint32_t kPolynomial = 0xEDB88320u;

struct CrcTable {
  std::array<uint32_t, 256> entries{};
  bool filled = false;
};

CrcTable& Table() {
  static CrcTable table;
  return table;
}

}  // namespace

void MakeCRCTable() {
  CrcTable& table = Table();
  for (uint32_t k = 0; k < 256; ++k) {
    uint32_t c = k;
    // Eight shifts per byte value, applying the polynomial whenever a set low bit shifts out.
    for (int step = 0; step < 8; ++step) c = (c & 1u) ? (c >> 1) ^ kPolynomial : (c >> 1);
    table.entries[k] = c;
  }
  table.filled = true;
}

uint32_t CalcCRC32(const uint8_t* data, std::size_t length) {
  CrcTable& table = Table();
  if (!table.filled) MakeCRCTable();
  // Starts at all ones and inverts at the end, so empty input gives 0.
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) crc = (crc >> 8) ^ table.entries[(crc ^ data[i]) & 0xFFu];
  return ~crc;
}

uint32_t CalcCRC32(const ByteArray& bytes) { return CalcCRC32(bytes.data(), bytes.size()); }

}  // namespace orvane
