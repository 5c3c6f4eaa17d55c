#pragma once
// One packet on the air: 32-byte header, even-length data block, CRC-32.
// The station side's own codec (it shares nothing with the collector's).
#include <array>
#include <cstdint>
#include <optional>

#include "sim/Bytes.h"

namespace orvane::sim {

constexpr std::uint8_t kPcAddress = 254;
constexpr std::uint8_t kRouteEnd = 255;
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kRouteSize = 18;
constexpr std::size_t kMaxDataBlock = 254;

// Command codes; an answer carries the code plus kAnswerBit.
constexpr std::uint8_t kReadData10 = 0x21;
constexpr std::uint8_t kReadTime = 0x22;
constexpr std::uint8_t kReadData30 = 0x2C;
constexpr std::uint8_t kReadTime2 = 0x2F;
constexpr std::uint8_t kWriteTime = 0x42;
constexpr std::uint8_t kAnswerBit = 0x80;
// Result of an answer that has nothing to give (READ_DATA without records).
constexpr std::uint8_t kResultNoData = 0xF0;

using Route = std::array<std::uint8_t, kRouteSize>;

struct Packet {
  std::int32_t systemId = 0;
  std::uint8_t receiverId = 0;
  std::uint8_t senderId = 0;
  Route route{};
  std::uint8_t dbLen = 0;  // as carried; Serialise writes the block's real length
  std::uint8_t command = 0;
  std::uint8_t flag = 0;
  std::uint8_t status = 0;
  std::uint8_t result = 0;
  std::array<std::uint8_t, 3> reserved{};
  Bytes data;
};

// Header, data block (padded to even length) and CRC, little-endian.
// Returns nothing when the block is longer than 254 bytes.
std::optional<Bytes> Serialise(const Packet& packet);

struct ParsedPacket {
  Packet packet;
  std::uint32_t crc = 0;
  bool lengthOk = false;  // dbLen equals the block's length
  bool crcOk = false;     // CRC covers the bytes as received
};

// Splits an unframed payload; nothing when it is shorter than 36 bytes.
std::optional<ParsedPacket> Parse(const Bytes& payload);

// Route helpers. Hops: the index of the first 255 in entries 1..17 minus 1
// (17 when there is none). Destination: the entry before that first 255.
int RouteHops(const Route& route);
std::uint8_t RouteDestination(const Route& route);

}  // namespace orvane::sim
