#pragma once
// Small helpers shared by the link tests.
#include <sstream>
#include <string>

#include "link/ByteArray.h"
#include "link/Packet.h"

namespace orvane::linktest {

// "78 56 FE" -> {0x78, 0x56, 0xFE}
inline ByteArray Hex(const std::string& text) {
  std::istringstream in(text);
  ByteArray out;
  std::string token;
  while (in >> token) out.push_back(static_cast<uint8_t>(std::stoul(token, nullptr, 16)));
  return out;
}

// A request route: 254, the hops, then 255 up to entry 17.
inline PacketRoute RequestRoute(std::initializer_list<uint8_t> hops) {
  PacketRoute route;
  route.fill(kRouteEnd);
  route[0] = kPcAddress;
  size_t i = 1;
  for (uint8_t hop : hops) route[i++] = hop;
  return route;
}

}  // namespace orvane::linktest
