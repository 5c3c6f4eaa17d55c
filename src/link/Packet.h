#pragma once
// One radio packet: the 32-byte header, a data block of at most 254 bytes
// (always even on the line) and the CRC-32. Multi-byte values travel
// little-endian.
//
//   0  SystemID (4)       24 DBLen            28 Result
//   4  ReceiverID         25 CommandResponse  29 reserved (3)
//   5  SenderID           26 Flag             32 data block (DBLen)
//   6  RouteID[0..17]     27 Status           32+DBLen CRC-32 (4)
#include <array>
#include <cstdint>
#include <optional>

#include "link/ByteArray.h"

namespace orvane {

// Route entries of a packet: entry 0 is the originator (254 = the PC in a
// request), then the hops from the PC to the destination, then 255s.
using PacketRoute = std::array<uint8_t, 18>;

constexpr uint8_t kPcAddress = 254;
constexpr uint8_t kRouteEnd = 255;
constexpr int kPacketHeaderSize = 32;
constexpr int kPacketCrcSize = 4;
constexpr int kMinPacketSize = kPacketHeaderSize + kPacketCrcSize;
constexpr int kMaxDataBlock = 254;
// Response time-out granted per hop of the route.
constexpr int32_t kTimeOutPerHopMs = 10000;
// Station address = group index * 16 + station index.
constexpr int32_t kPluvetsPerGroup = 16;

class clsCore_Packet {
 public:
  // Fills a request template for station `id` (0 to 15) of group `gid`
  // (0 to 7): sender = the PC, receiver = gid * 16 + id, no data block,
  // every other header byte 0 except Flag_PreambleOn. The route is left as
  // it is. Returns false and changes nothing when gid * 16 + id is not a
  // station address (0 to 255).
  [[nodiscard]] bool MakePacketTemplate(int32_t gid, int32_t id, int32_t systemId);

  // 10000 ms per hop: (index of the first 255 in the route - 1) * 10000;
  // 0 for a route without 255, -10000 when entry 0 is 255.
  int32_t CalcTimeOutTime() const;

  // Recomputes the CRC over the header and the (padded) block and compares
  // it with the CRC held by the packet. Serialises the packet on the way, so
  // an odd block is padded, DBLen becomes the block's length and the held
  // CRC becomes the recomputed one. A block too long to serialise fails.
  bool CheckCRC();

  // Header, data block and CRC (36 + DBLen bytes). An odd block is padded
  // with one zero byte first, DBLen is set to the block's length and the
  // CRC is stored in the packet, so serialising again gives the same bytes.
  // A block over 254 bytes cannot be sent: no bytes, packet unchanged.
  [[nodiscard]] std::optional<ByteArray> PacketToByteArray();

  // Replaces every field from a received packet (frame already removed):
  // header from bytes 0-31 as they stand (DBLen unchecked), block from
  // byte 32 up to the last four bytes, CRC from the last four. Fewer than
  // 36 bytes leave the packet unchanged (result false).
  bool ByteArrayToPacket(const ByteArray& bytes);

  // Data block := the value's 2 or 4 bytes, little-endian; DBLen follows.
  void SetDBlockInteger(int16_t value);
  void SetDBlockLong(int32_t value);

  // Route entry 0: the originator of the packet (0 to 255).
  int32_t GetSenderID() const;
  // The destination: the entry before the first 255 among entries 1 to 17;
  // 255 when they hold none. Entry 0 itself is never tested.
  int32_t GetDestID() const;

  int32_t SystemID() const { return systemId_; }
  void SetSystemID(int32_t v) { systemId_ = v; }
  uint8_t ReceiverID() const { return receiverId_; }
  void SetReceiverID(uint8_t v) { receiverId_ = v; }
  uint8_t SenderID() const { return senderId_; }
  void SetSenderID(uint8_t v) { senderId_ = v; }
  const PacketRoute& RouteID() const { return routeId_; }
  void SetRouteID(const PacketRoute& route) { routeId_ = route; }
  // Writing DBLen leaves the data block alone.
  uint8_t DBLen() const { return dbLen_; }
  void SetDBLen(uint8_t v) { dbLen_ = v; }
  uint8_t CommandResponse() const { return commandResponse_; }
  void SetCommandResponse(uint8_t v) { commandResponse_ = v; }
  uint8_t Flag() const { return flag_; }
  void SetFlag(uint8_t v) { flag_ = v; }
  uint8_t Status() const { return status_; }
  void SetStatus(uint8_t v) { status_ = v; }
  uint8_t Result() const { return result_; }
  void SetResult(uint8_t v) { result_ = v; }
  const std::array<uint8_t, 3>& Reserved() const { return reserved_; }
  // Neither reading nor writing the data block touches DBLen.
  ByteArray DBlock() const { return dblock_; }
  void SetDBlock(const ByteArray& block) { dblock_ = block; }
  // The CRC of the last serialisation, or the one received with the packet.
  uint32_t CRC() const { return crc_; }

  bool Flag_PreambleOn() const { return FlagBit(kPreambleOn); }
  void SetFlag_PreambleOn(bool on) { SetFlagBit(kPreambleOn, on); }
  bool Flag_PreambleBoth() const { return FlagBit(kPreambleBoth); }
  void SetFlag_PreambleBoth(bool on) { SetFlagBit(kPreambleBoth, on); }
  bool Flag_Multicast() const { return FlagBit(kMulticast); }
  void SetFlag_Multicast(bool on) { SetFlagBit(kMulticast, on); }

 private:
  static constexpr uint8_t kPreambleOn = 0x01;
  static constexpr uint8_t kPreambleBoth = 0x02;
  static constexpr uint8_t kMulticast = 0x04;

  bool FlagBit(uint8_t bit) const { return (flag_ & bit) != 0; }
  void SetFlagBit(uint8_t bit, bool on) { flag_ = on ? (flag_ | bit) : (flag_ & ~bit); }
  void WriteHeader(ByteArray& out) const;

  int32_t systemId_ = 0;
  uint8_t receiverId_ = 0;
  uint8_t senderId_ = 0;
  PacketRoute routeId_{};
  uint8_t dbLen_ = 0;
  uint8_t commandResponse_ = 0;
  uint8_t flag_ = 0;
  uint8_t status_ = 0;
  uint8_t result_ = 0;
  std::array<uint8_t, 3> reserved_{};
  ByteArray dblock_;
  uint32_t crc_ = 0;
};

}  // namespace orvane
