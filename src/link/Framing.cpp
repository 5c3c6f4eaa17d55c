/*
 * Byte helpers for sending and logging, none of them holding state. AddDLEFrame adds the
 * delimiters without escaping, so its input must already have its DLEs doubled by DoubleDLE for
 * ScanForFrame to read it back.
 */
#include "link/Framing.h"

namespace orvane {

ByteArray DoubleDLE(const ByteArray& bytes) {
  ByteArray out;
  // The reservation allows one DLE in eight bytes; more DLEs only cause reallocation.
  out.reserve(bytes.size() + bytes.size() / 8 + 1);
  for (uint8_t b : bytes) {
    out.push_back(b);
    if (b == kDLE) out.push_back(kDLE);
  }
  return out;
}

ByteArray AddDLEFrame(const ByteArray& bytes) {
  ByteArray out;
  out.reserve(bytes.size() + 4);
  out.push_back(kDLE);
  out.push_back(kSTX);
  out.insert(out.end(), bytes.begin(), bytes.end());
  out.push_back(kDLE);
  out.push_back(kETX);
  return out;
}

std::string ByteArrayToHexString(const ByteArray& bytes, const std::string& sep) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * (2 + sep.size()));
  for (uint8_t b : bytes) {
    // High nibble first, so 0xAF becomes "A" then "F".
    text.push_back(kDigits[b >> 4]);
    text.push_back(kDigits[b & 0x0F]);
    text += sep;
  }
  return text;
}

}  // namespace orvane
