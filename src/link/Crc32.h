#pragma once
// CRC-32 of IEEE 802.3 / zlib (reflected polynomial 0xEDB88320), table-driven.
#include <cstddef>
#include <cstdint>

#include "link/ByteArray.h"

namespace orvane {

// Fills the lookup table. Every communication control calls it when it
// initialises; filling it again gives the same values. CalcCRC32 fills it
// itself on first use, so a CRC is never computed from an empty table.
void MakeCRCTable();

// CRC-32 of all bytes, lowest index first; "123456789" gives 0xCBF43926.
uint32_t CalcCRC32(const ByteArray& bytes);
uint32_t CalcCRC32(const uint8_t* data, std::size_t length);

}  // namespace orvane
