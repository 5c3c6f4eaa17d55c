#pragma once
// Line framing of a serialised packet (DLE STX ... DLE ETX with every DLE
// inside doubled) and the hexadecimal dump used by the communication log.
#include <cstdint>
#include <string>

#include "link/ByteArray.h"

namespace orvane {

constexpr uint8_t kDLE = 0x10;
constexpr uint8_t kSTX = 0x02;
constexpr uint8_t kETX = 0x03;

// A copy with every 0x10 written twice.
ByteArray DoubleDLE(const ByteArray& bytes);

// 0x10 0x02, the input, 0x10 0x03 (the frame bytes themselves are not doubled).
ByteArray AddDLEFrame(const ByteArray& bytes);

// Two upper-case hexadecimal digits per byte, each followed by `sep`
// (the last one too): {0x10, 0x02, 0xAF} with " " gives "10 02 AF ".
std::string ByteArrayToHexString(const ByteArray& bytes, const std::string& sep);

}  // namespace orvane
