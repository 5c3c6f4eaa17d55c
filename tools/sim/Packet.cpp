/*
 * Converts between a Packet and its bytes on the air. Serialise writes the header fields in order,
 * pads the block and appends a CRC over everything before it. Parse reads the same offsets back
 * and reports a length or CRC mismatch as flags instead of rejecting the packet. Both route
 * helpers scan entries 1..17 for the first 255 and never look at entry 0.
 */
#include "sim/Packet.h"

#include "sim/Crc32.h"

namespace orvane::sim {

std::optional<Bytes> Serialise(const Packet& packet) {
  Bytes block = packet.data;
  // Padding comes before the size check, so a 253-byte block becomes 254 and passes, while 255
  // becomes 256 and is refused.
  if (block.size() % 2 != 0) block.push_back(0);
  if (block.size() > kMaxDataBlock) return std::nullopt;
  Bytes out;
  out.reserve(kHeaderSize + block.size() + 4);
  PutLe32(out, static_cast<std::uint32_t>(packet.systemId));
  out.push_back(packet.receiverId);
  out.push_back(packet.senderId);
  out.insert(out.end(), packet.route.begin(), packet.route.end());
  out.push_back(static_cast<std::uint8_t>(block.size()));
  out.push_back(packet.command);
  out.push_back(packet.flag);
  out.push_back(packet.status);
  out.push_back(packet.result);
  out.insert(out.end(), packet.reserved.begin(), packet.reserved.end());
  out.insert(out.end(), block.begin(), block.end());
  PutLe32(out, Crc32(out));
  return out;
}

std::optional<ParsedPacket> Parse(const Bytes& payload) {
  const std::size_t n = payload.size();
  if (n < kHeaderSize + 4) return std::nullopt;
  ParsedPacket parsed;
  Packet& p = parsed.packet;
  p.systemId = static_cast<std::int32_t>(GetLe32(payload, 0));
  p.receiverId = payload[4];
  p.senderId = payload[5];
  for (std::size_t i = 0; i < kRouteSize; ++i) p.route[i] = payload[6 + i];
  p.dbLen = payload[24];
  p.command = payload[25];
  p.flag = payload[26];
  p.status = payload[27];
  p.result = payload[28];
  for (std::size_t i = 0; i < 3; ++i) p.reserved[i] = payload[29 + i];
  // Everything between the header and the last four bytes, so a 36-byte payload yields an empty
  // block.
  p.data.assign(payload.begin() + kHeaderSize, payload.end() - 4);
  parsed.crc = GetLe32(payload, n - 4);
  parsed.lengthOk = p.dbLen == p.data.size();
  parsed.crcOk = Crc32(payload.data(), n - 4) == parsed.crc;
  return parsed;
}

int RouteHops(const Route& route) {
  for (std::size_t i = 1; i < kRouteSize; ++i) {
    // Route {254, 3, 255, ...} stops at index 2, giving 1 hop, and RouteDestination returns 3.
    if (route[i] == kRouteEnd) return static_cast<int>(i) - 1;
  }
  return static_cast<int>(kRouteSize) - 1;
}

std::uint8_t RouteDestination(const Route& route) {
  for (std::size_t i = 1; i < kRouteSize; ++i) {
    if (route[i] == kRouteEnd) return route[i - 1];
  }
  return kRouteEnd;
}

}  // namespace orvane::sim
