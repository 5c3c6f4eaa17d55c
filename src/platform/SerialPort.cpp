/*
 * Parses a "baud,parity,data,stop" string into serial settings, changing the output only when all
 * four fields are valid.
 */
#include "platform/SerialPort.h"

#include <charconv>
#include <string>
#include <vector>

namespace orvane::platform {

bool ParseSerialSettings(std::string_view text, SerialSettings& out) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    // Adjacent commas give empty parts, which the number check then rejects.
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Exactly four fields and a one-letter parity: "4800,n,8" and "4800,no,8,2" both fail.
  if (parts.size() != 4 || parts[1].size() != 1) return false;
  auto num = [](std::string_view s, int& v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole field must be read, so "8x" fails.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
  };
  // Working on a copy leaves `out` untouched on failure and carries its handshaking and buffer
  // sizes over.
  SerialSettings s = out;
  if (!num(parts[0], s.baud) || !num(parts[2], s.dataBits) || !num(parts[3], s.stopBits)) return false;
  char p = parts[1][0];
  if (p >= 'A' && p <= 'Z') p = static_cast<char>(p - 'A' + 'a');
  if (p != 'n' && p != 'e' && p != 'o' && p != 'm' && p != 's') return false;
  s.parity = p;
  out = s;
  return true;
}

}  // namespace orvane::platform
