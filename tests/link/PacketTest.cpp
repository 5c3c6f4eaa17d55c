/*
 * Pins down the byte layout of clsCore_Packet against fixed byte strings. The packet is a 32-byte
 * header, an even-length data block and a little-endian CRC32 over all bytes before it.
 * MakePacketTemplate fills the header from group and station, the Set calls fill the rest, and
 * PacketToByteArray pads and counts the block before it writes. Parsing, CheckCRC, DLE doubling
 * with framing, and the route queries (hop count, destination, sender) are each checked on their
 * edge cases.
 */
#include "link/Packet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "LinkTestHelpers.h"
#include "link/Crc32.h"
#include "link/Framing.h"

namespace orvane {
namespace {

using linktest::Hex;
using linktest::RequestRoute;

// READ_DATA to station 5 of group 2 (address 20), answering directly:
// system ID 0x12345678, start 1700000000 s (0x6553F100), 6 records, 10 minutes.
clsCore_Packet ReadDataRequest() {
  clsCore_Packet p;
  // Group 1 and station 4 give receiver 1*16+4 = 20, the address that the route then carries.
  EXPECT_TRUE(p.MakePacketTemplate(1, 4, 0x12345678));
  p.SetRouteID(RequestRoute({20}));
  p.SetCommandResponse(0x21);
  p.SetFlag_PreambleOn(false);
  p.SetDBlock({0x00, 0xF1, 0x53, 0x65, 0x06, 0x00, 0x01, 0x00});
  p.SetDBLen(8);
  return p;
}

const char* const kReadDataBytes =
    "78 56 34 12 14 FE FE 14 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
    "08 21 00 00 00 00 00 00 00 F1 53 65 06 00 01 00 28 63 23 D4";

TEST(PacketTest, ReadDataRequestSerialisesToExactBytes) {
  clsCore_Packet p = ReadDataRequest();
  const auto bytes = p.PacketToByteArray();
  ASSERT_TRUE(bytes);
  // ByteArrayToHexString puts the separator after every byte, the last one too, so the expected
  // text gains a trailing space.
  EXPECT_EQ(ByteArrayToHexString(*bytes, " "), std::string(kReadDataBytes) + " ");
  EXPECT_EQ(p.CRC(), 0xD4236328u);
}

TEST(PacketTest, CrcByteEqualToDLEIsDoubledOnTheLine) {
  // WRITE_TIME to address 5, clock 0x6553F133: the CRC comes out as 65 10 FB 7F.
  clsCore_Packet p;
  ASSERT_TRUE(p.MakePacketTemplate(0, 5, 1000));
  p.SetRouteID(RequestRoute({5}));
  p.SetCommandResponse(0x42);
  p.SetFlag_PreambleOn(false);
  p.SetDBlockLong(0x6553F133);
  const auto bytes = p.PacketToByteArray();
  ASSERT_TRUE(bytes);
  // The CRC goes out low byte first, as 65 10 FB 7F, so its 0x10 byte is doubled on the line.
  EXPECT_EQ(p.CRC(), 0x7FFB1065u);
  // DoubleDLE runs before AddDLEFrame, so the 10 02 and 10 03 that frame the packet are never
  // doubled.
  const ByteArray line = AddDLEFrame(DoubleDLE(*bytes));
  EXPECT_EQ(ByteArrayToHexString(line, " "),
            "10 02 E8 03 00 00 05 FE FE 05 FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF "
            "04 42 00 00 00 00 00 00 33 F1 53 65 65 10 10 FB 7F 10 03 ");
}

TEST(PacketTest, HeaderByteEqualToDLEIsDoubledOnTheLine) {
  // Station 1 of group 2 has address 16 = 0x10: receiver and route carry it.
  clsCore_Packet p;
  ASSERT_TRUE(p.MakePacketTemplate(1, 0, 0));
  p.SetRouteID(RequestRoute({16}));
  p.SetCommandResponse(0x2F);
  p.SetFlag_PreambleOn(false);
  const ByteArray bytes = *p.PacketToByteArray();
  const ByteArray line = AddDLEFrame(DoubleDLE(bytes));
  const ByteArray head(line.begin(), line.begin() + 12);
  // Group 1 and station 0 give address 16, so the receiver byte and route entry 1 each show up as
  // 10 10 after framing.
  EXPECT_EQ(head, Hex("10 02 00 00 00 00 10 10 FE FE 10 10"));
  const size_t dles = std::count(bytes.begin(), bytes.end(), kDLE);
  // Each 0x10 in the packet adds one byte on the line, and the frame adds four: 10 02 in front and
  // 10 03 behind.
  EXPECT_EQ(line.size(), bytes.size() + dles + 4);
}

TEST(PacketTest, TemplateWithoutBlockIs36BytesWithCrcOverHeader) {
  clsCore_Packet p;
  ASSERT_TRUE(p.MakePacketTemplate(2, 3, -1));
  p.SetRouteID(RequestRoute({35}));
  const ByteArray bytes = *p.PacketToByteArray();
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(bytes[24], 0);  // DBLen
  EXPECT_EQ(bytes[26], 1);  // Flag_PreambleOn of the template
  // With no block the CRC covers exactly the 32 header bytes, and it sits in bytes 32 to 35, low
  // byte first.
  EXPECT_EQ(CalcCRC32(ByteArray(bytes.begin(), bytes.begin() + 32)), p.CRC());
  EXPECT_EQ(ByteArray(bytes.begin() + 32, bytes.end()),
            (ByteArray{static_cast<uint8_t>(p.CRC()), static_cast<uint8_t>(p.CRC() >> 8),
                       static_cast<uint8_t>(p.CRC() >> 16), static_cast<uint8_t>(p.CRC() >> 24)}));
}

TEST(PacketTest, OddBlockIsPaddedAndSerialisesStably) {
  clsCore_Packet p = ReadDataRequest();
  p.SetDBlock({0xAA, 0xBB, 0xCC});
  p.SetDBLen(3);
  // The 3-byte block is padded with one zero, so the packet is 32 + 4 + 4 = 40 bytes long.
  const ByteArray first = *p.PacketToByteArray();
  ASSERT_EQ(first.size(), 40u);
  EXPECT_EQ(first[24], 4);
  EXPECT_EQ(ByteArray(first.begin() + 32, first.begin() + 36), Hex("AA BB CC 00"));
  // Padding is stored back into the packet, so block and DBLen stay at 4 and a second
  // serialisation gives the same bytes.
  EXPECT_EQ(p.DBLen(), 4);
  EXPECT_EQ(p.DBlock().size(), 4u);
  EXPECT_EQ(*p.PacketToByteArray(), first);
}

TEST(PacketTest, SerialisationSetsDBLenToTheBlockLength) {
  clsCore_Packet p = ReadDataRequest();
  p.SetDBLen(200);  // a stale length is replaced, not sent
  const ByteArray bytes = *p.PacketToByteArray();
  // The length written is taken from the 8-byte block, so the packet is 32 + 8 + 4 = 44 bytes.
  EXPECT_EQ(bytes.size(), 44u);
  EXPECT_EQ(bytes[24], 8);
}

TEST(PacketTest, BlockOver254BytesIsAnErrorResult) {
  struct Case {
    size_t length;
    bool ok;
  };
  // 253 pads up to 254, the largest block that is accepted; from 255 on, serialisation returns no
  // value.
  const Case cases[] = {{253, true}, {254, true}, {255, false}, {256, false}, {1000, false}};
  for (const Case& c : cases) {
    clsCore_Packet p = ReadDataRequest();
    p.SetDBlock(ByteArray(c.length, 0x5A));
    p.SetDBLen(7);
    const uint32_t crcBefore = p.CRC();
    const auto bytes = p.PacketToByteArray();
    EXPECT_EQ(bytes.has_value(), c.ok) << c.length;
    if (c.ok) {
      // Both accepted lengths come out as a 254-byte block, since 253 is padded to the next even
      // length.
      EXPECT_EQ(bytes->size(), 36 + 254u) << c.length;
    } else {
      // On failure the packet is left as it was: no padding, DBLen still 7 and the CRC not
      // rewritten.
      EXPECT_EQ(p.DBlock().size(), c.length) << "left unpadded";
      EXPECT_EQ(p.DBLen(), 7);
      EXPECT_EQ(p.CRC(), crcBefore);
      EXPECT_FALSE(p.CheckCRC());
    }
  }
}

TEST(PacketTest, ParsingLeavesShortInputAlone) {
  clsCore_Packet p = ReadDataRequest();
  const ByteArray before = *p.PacketToByteArray();
  const ByteArray full = Hex(kReadDataBytes);
  // 35 bytes is one short of the 36-byte minimum of header and CRC; like empty input, it is
  // refused, and the packet keeps its earlier fields.
  EXPECT_FALSE(p.ByteArrayToPacket(ByteArray(full.begin(), full.begin() + 35)));
  EXPECT_FALSE(p.ByteArrayToPacket({}));
  EXPECT_EQ(*p.PacketToByteArray(), before);
}

TEST(PacketTest, Parsing36BytesGivesEmptyBlockAndTrailingCrc) {
  ByteArray bytes(36, 0);
  bytes[24] = 6;  // a DBLen that disagrees is kept as received
  bytes[32] = 0x78;
  bytes[33] = 0x56;
  bytes[34] = 0x34;
  bytes[35] = 0x12;
  clsCore_Packet p = ReadDataRequest();
  ASSERT_TRUE(p.ByteArrayToPacket(bytes));
  EXPECT_TRUE(p.DBlock().empty());
  EXPECT_EQ(p.DBLen(), 6);
  // The last four bytes, 78 56 34 12, read little-endian as 0x12345678.
  EXPECT_EQ(p.CRC(), 0x12345678u);
  EXPECT_EQ(p.SystemID(), 0);
  EXPECT_EQ(p.CommandResponse(), 0);
}

TEST(PacketTest, ParsingRestoresEveryFieldAndPassesCrc) {
  ByteArray bytes = Hex(kReadDataBytes);
  // An answer: reserved bytes and status as the station sent them.
  clsCore_Packet sender;
  ASSERT_TRUE(sender.ByteArrayToPacket(bytes));
  sender.SetCommandResponse(0xA1);
  sender.SetStatus(7);
  sender.SetResult(2);
  bytes = *sender.PacketToByteArray();
  // The header's reserved bytes begin at offset 29, which the Reserved()[0] check below relies on.
  bytes[29] = 0x11;  // reserved byte, covered by the CRC
  // The CRC is recomputed over everything but its own four bytes and written low byte first, so
  // the changed packet is still valid.
  const uint32_t crc = CalcCRC32(ByteArray(bytes.begin(), bytes.end() - 4));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));

  clsCore_Packet p;
  ASSERT_TRUE(p.ByteArrayToPacket(bytes));
  EXPECT_EQ(p.SystemID(), 0x12345678);
  EXPECT_EQ(p.ReceiverID(), 20);
  EXPECT_EQ(p.SenderID(), 254);
  EXPECT_EQ(p.RouteID(), RequestRoute({20}));
  EXPECT_EQ(p.DBLen(), 8);
  EXPECT_EQ(p.CommandResponse(), 0xA1);
  EXPECT_EQ(p.Status(), 7);
  EXPECT_EQ(p.Result(), 2);
  EXPECT_EQ(p.Reserved()[0], 0x11);
  EXPECT_EQ(p.DBlock(), Hex("00 F1 53 65 06 00 01 00"));
  EXPECT_EQ(p.CRC(), crc);
  EXPECT_TRUE(p.CheckCRC());
  // Re-serialising gives back the received bytes, reserved byte included, so no field is lost or
  // normalised.
  EXPECT_EQ(*p.PacketToByteArray(), bytes);
}

TEST(PacketTest, CheckCrcFailsOnCorruption) {
  // DBLen (byte 24) is left out: the check recomputes it from the block, so
  // a DBLen damaged in transit is caught by the length check, not here.
  const ByteArray good = Hex(kReadDataBytes);
  // The offsets reach into the system ID, the header fields, the block and the CRC itself.
  for (size_t at : {0u, 4u, 6u, 23u, 25u, 31u, 33u, 39u, 40u, 43u}) {
    ByteArray bad = good;
    bad[at] ^= 0x01;
    clsCore_Packet p;
    ASSERT_TRUE(p.ByteArrayToPacket(bad));
    EXPECT_FALSE(p.CheckCRC()) << "byte " << at;
  }
}

TEST(PacketTest, DBLenMismatchFailsCheckCrcAndIsCorrected) {
  ByteArray bytes = Hex(kReadDataBytes);
  bytes[24] = 6;  // claims 6 bytes, carries 8; CRC recomputed over the lie
  const uint32_t crc = CalcCRC32(ByteArray(bytes.begin(), bytes.end() - 4));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  clsCore_Packet p;
  ASSERT_TRUE(p.ByteArrayToPacket(bytes));
  EXPECT_EQ(p.DBLen(), 6);
  // CheckCRC recomputes using the real block length, so the claimed 6 fails the check and is also
  // replaced by 8.
  EXPECT_FALSE(p.CheckCRC());
  EXPECT_EQ(p.DBLen(), 8);
}

TEST(PacketTest, OddReceivedBlockFailsCheckCrc) {
  // The sender covered 7 block bytes; the check pads to 8 and so differs.
  ByteArray bytes = Hex(kReadDataBytes);
  // The block takes bytes 32 to 39 here, so index 39 is its last byte.
  bytes.erase(bytes.begin() + 39);  // drop the last block byte
  bytes[24] = 7;
  const uint32_t crc = CalcCRC32(ByteArray(bytes.begin(), bytes.end() - 4));
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  clsCore_Packet p;
  ASSERT_TRUE(p.ByteArrayToPacket(bytes));
  EXPECT_FALSE(p.CheckCRC());
  // After the check, DBLen reads 8, because the check padded the 7-byte block.
  EXPECT_EQ(p.DBLen(), 8);
}

TEST(PacketTest, RouteQueries) {
  struct Case {
    const char* what;
    PacketRoute route;
    int32_t timeOut;
    int32_t dest;
    int32_t sender;
  };
  PacketRoute sixteenHops = RequestRoute({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 40});
  PacketRoute noEnd;
  noEnd.fill(7);
  PacketRoute startsWithEnd;
  startsWithEnd.fill(kRouteEnd);
  PacketRoute answer = RequestRoute({3, 9});
  answer[0] = 9;
  // The expectations follow one rule: the hop count is the index of the first 255 minus one, times
  // 10000 ms, and 0 when there is no 255. The destination is the entry just before that 255, or
  // 255 when there is no 255 or it stands first. The sender is always entry 0.
  const Case cases[] = {
      {"direct", RequestRoute({5}), 10000, 5, 254},
      {"two hops", RequestRoute({3, 9}), 20000, 9, 254},
      {"16 hops", sixteenHops, 160000, 40, 254},
      {"no 255", noEnd, 0, 255, 7},
      {"entry 0 is 255", startsWithEnd, -10000, 255, 255},
      {"no hop", RequestRoute({}), 0, 254, 254},
      {"answer route", answer, 20000, 9, 9},
  };
  for (const Case& c : cases) {
    clsCore_Packet p;
    p.SetRouteID(c.route);
    EXPECT_EQ(p.CalcTimeOutTime(), c.timeOut) << c.what;
    EXPECT_EQ(p.GetDestID(), c.dest) << c.what;
    EXPECT_EQ(p.GetSenderID(), c.sender) << c.what;
  }
}

TEST(PacketTest, TemplateFillsRequestHeader) {
  clsCore_Packet p = ReadDataRequest();
  p.SetStatus(9);
  p.SetResult(9);
  p.SetFlag(0xF0);
  // The receiver is gid*16 + id, so 7*16 + 15 = 127; the sender is the PC address 254.
  ASSERT_TRUE(p.MakePacketTemplate(7, 15, 42));
  EXPECT_EQ(p.SystemID(), 42);
  EXPECT_EQ(p.ReceiverID(), 127);
  EXPECT_EQ(p.SenderID(), 254);
  EXPECT_EQ(p.DBLen(), 0);
  EXPECT_TRUE(p.DBlock().empty());
  EXPECT_EQ(p.CommandResponse(), 0);
  EXPECT_EQ(p.Status(), 0);
  EXPECT_EQ(p.Result(), 0);
  // The template clears status, result and command, and resets the flag to preamble-on alone,
  // whatever was set before.
  EXPECT_EQ(p.Flag(), 0x01);
  EXPECT_EQ(p.RouteID(), RequestRoute({20})) << "route is left to the builder";
}

TEST(PacketTest, TemplateAddressBeyondAByteIsAnErrorResult) {
  struct Case {
    int32_t gid, id;
    bool ok;
  };
  // Group and station must each lie in 0..15 so that gid*16 + id fits below 254; 16 or any
  // negative value is refused.
  const Case cases[] = {{0, 0, true}, {15, 15, true}, {16, 0, false}, {15, 16, false}, {-1, 0, false}, {0, -1, false}};
  for (const Case& c : cases) {
    clsCore_Packet p = ReadDataRequest();
    EXPECT_EQ(p.MakePacketTemplate(c.gid, c.id, 1), c.ok) << c.gid << "," << c.id;
    if (!c.ok) {
      // A refused template leaves every field of the packet as it was.
      EXPECT_EQ(p.SystemID(), 0x12345678) << "unchanged on failure";
    }
  }
}

TEST(PacketTest, FlagBitsTouchOnlyTheirBit) {
  clsCore_Packet p;
  p.SetFlag(0xF0);
  p.SetFlag_PreambleOn(true);
  p.SetFlag_Multicast(true);
  // Preamble-on is bit 0x01, preamble-both 0x02 and multicast 0x04; the high nibble of 0xF0 is
  // left alone.
  EXPECT_EQ(p.Flag(), 0xF5);
  p.SetFlag_PreambleBoth(true);
  p.SetFlag_PreambleOn(false);
  EXPECT_EQ(p.Flag(), 0xF6);
  EXPECT_FALSE(p.Flag_PreambleOn());
  EXPECT_TRUE(p.Flag_PreambleBoth());
  EXPECT_TRUE(p.Flag_Multicast());
}

TEST(PacketTest, DataBlockSettersAreLittleEndian) {
  clsCore_Packet p;
  // The 16-bit and 32-bit setters write the value low byte first and set DBLen to its width.
  p.SetDBlockInteger(-2);
  EXPECT_EQ(p.DBlock(), Hex("FE FF"));
  EXPECT_EQ(p.DBLen(), 2);
  p.SetDBlockLong(-2);
  EXPECT_EQ(p.DBlock(), Hex("FE FF FF FF"));
  EXPECT_EQ(p.DBLen(), 4);
  p.SetDBlockLong(0x01020304);
  EXPECT_EQ(p.DBlock(), Hex("04 03 02 01"));
  EXPECT_EQ(p.DBLen(), 4);
  // SetDBlock and SetDBLen are independent, and only serialisation brings them back into
  // agreement.
  p.SetDBlock({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(p.DBLen(), 4) << "writing the block leaves DBLen";
  p.SetDBLen(0);
  EXPECT_EQ(p.DBlock().size(), 6u) << "writing DBLen leaves the block";
}

}  // namespace
}  // namespace orvane
