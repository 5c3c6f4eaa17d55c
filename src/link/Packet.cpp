/*
 * Builds, serialises and parses radio packets. MakePacketTemplate fills a request header and the
 * caller sets the route and data block. PacketToByteArray then writes header, padded block and
 * CRC-32 in the layout of the header. ByteArrayToPacket reads that layout back, and CheckCRC
 * serialises again to compare CRCs. Serialising writes padding, DBLen and the held CRC back into
 * the packet, so the order of calls matters.
 */
#include "link/Packet.h"

#include "link/Crc32.h"

namespace orvane {
namespace {

// Appends the lowest `size` bytes of value, least significant first: 0x1234 with size 2 appends 34
// then 12.
void PutLE(ByteArray& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// No bounds check: the only callers read at 0 and at n - 4 after ByteArrayToPacket has ensured n
// >= 36.
uint32_t GetLE32(const ByteArray& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Index of the first route end among entries `from` to 17, or -1.
int FirstRouteEnd(const PacketRoute& route, int from) {
  for (int i = from; i < static_cast<int>(route.size()); ++i)
    if (route[i] == kRouteEnd) return i;
  return -1;
}

}  // namespace

bool clsCore_Packet::MakePacketTemplate(int32_t gid, int32_t id, int32_t systemId) {
  // Computed in 64 bits so the range test sees the true value; gid 2, id 5 gives receiver 37.
  const int64_t receiver = static_cast<int64_t>(gid) * 16 + id;
  if (receiver < 0 || receiver > 255) return false;
  systemId_ = systemId;
  senderId_ = kPcAddress;
  receiverId_ = static_cast<uint8_t>(receiver);
  dbLen_ = 0;
  dblock_.clear();
  commandResponse_ = 0;
  flag_ = 0;
  status_ = 0;
  result_ = 0;
  reserved_ = {};
  SetFlag_PreambleOn(true);
  return true;
}

int32_t clsCore_Packet::CalcTimeOutTime() const {
  const int end = FirstRouteEnd(routeId_, 0);
  if (end < 0) return 0;
  // Entry 0 is the originator, so route 254, 3, 7, 255 has its end at 3, two hops, and a time-out
  // of 20000 ms.
  return (end - 1) * kTimeOutPerHopMs;
}

int32_t clsCore_Packet::GetSenderID() const { return routeId_[0]; }

int32_t clsCore_Packet::GetDestID() const {
  const int end = FirstRouteEnd(routeId_, 1);
  if (end < 0) return kRouteEnd;
  // The search starts at 1, so end - 1 never drops below entry 0; in 254, 3, 7, 255 the
  // destination is 7.
  return routeId_[end - 1];
}

void clsCore_Packet::WriteHeader(ByteArray& out) const {
  PutLE(out, static_cast<uint32_t>(systemId_), 4);
  out.push_back(receiverId_);
  out.push_back(senderId_);
  out.insert(out.end(), routeId_.begin(), routeId_.end());
  out.push_back(dbLen_);
  out.push_back(commandResponse_);
  out.push_back(flag_);
  out.push_back(status_);
  out.push_back(result_);
  out.insert(out.end(), reserved_.begin(), reserved_.end());
}

std::optional<ByteArray> clsCore_Packet::PacketToByteArray() {
  // Rounds up to even: 5 bytes become 6, 6 stay 6. The limit is tested before resizing, so a
  // refused block leaves the packet untouched.
  const size_t padded = dblock_.size() + (dblock_.size() % 2);
  if (padded > kMaxDataBlock) return std::nullopt;
  dblock_.resize(padded, 0);
  dbLen_ = static_cast<uint8_t>(padded);

  ByteArray out;
  out.reserve(kMinPacketSize + padded);
  WriteHeader(out);
  out.insert(out.end(), dblock_.begin(), dblock_.end());
  // The CRC covers everything written so far: header and padded block.
  crc_ = CalcCRC32(out);
  PutLE(out, crc_, kPacketCrcSize);
  return out;
}

bool clsCore_Packet::ByteArrayToPacket(const ByteArray& bytes) {
  const size_t n = bytes.size();
  if (n < static_cast<size_t>(kMinPacketSize)) return false;
  systemId_ = static_cast<int32_t>(GetLE32(bytes, 0));
  receiverId_ = bytes[4];
  senderId_ = bytes[5];
  for (size_t i = 0; i < routeId_.size(); ++i) routeId_[i] = bytes[6 + i];
  dbLen_ = bytes[24];
  commandResponse_ = bytes[25];
  flag_ = bytes[26];
  status_ = bytes[27];
  result_ = bytes[28];
  for (size_t i = 0; i < reserved_.size(); ++i) reserved_[i] = bytes[29 + i];
  dblock_.assign(bytes.begin() + kPacketHeaderSize, bytes.end() - kPacketCrcSize);
  crc_ = GetLE32(bytes, n - kPacketCrcSize);
  return true;
}

bool clsCore_Packet::CheckCRC() {
  // Saved first because PacketToByteArray overwrites crc_ with the recomputed value.
  const uint32_t received = crc_;
  const std::optional<ByteArray> bytes = PacketToByteArray();
  if (!bytes) return false;
  // Skips the last four bytes, the CRC just appended.
  return CalcCRC32(bytes->data(), bytes->size() - kPacketCrcSize) == received;
}

void clsCore_Packet::SetDBlockInteger(int16_t value) {
  dblock_.clear();
  PutLE(dblock_, static_cast<uint16_t>(value), 2);
  dbLen_ = 2;
}

void clsCore_Packet::SetDBlockLong(int32_t value) {
  dblock_.clear();
  PutLE(dblock_, static_cast<uint32_t>(value), 4);
  dbLen_ = 4;
}

}  // namespace orvane
