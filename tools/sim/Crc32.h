#pragma once
// CRC-32 of IEEE 802.3 / zlib (reflected 0xEDB88320, preset and final
// complement), as the stations append it to every packet.
#include <cstddef>
#include <cstdint>

#include "sim/Bytes.h"

namespace orvane::sim {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);
inline std::uint32_t Crc32(const Bytes& data) { return Crc32(data.data(), data.size()); }

}  // namespace orvane::sim
