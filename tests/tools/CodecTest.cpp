// The simulator's own packet codec against the check value of its CRC and
// packets worked out by hand from the field layout.
#include <gtest/gtest.h>

#include <string>

#include "sim/Crc32.h"
#include "sim/Framing.h"
#include "sim/Packet.h"

namespace orvane::sim {
namespace {

// Reads two hex digits every three characters, so the text must be pairs of digits, each followed
// by one separator character.
Bytes FromHex(const std::string& text) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 3)
    out.push_back(static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

TEST(SimCrc32, MatchesTheCheckValue) {
  const std::string check = "123456789";
  EXPECT_EQ(0xCBF43926U, Crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()));
  // With a length of 0 no bytes are read, so a null pointer is accepted and the result is zero.
  EXPECT_EQ(0x00000000U, Crc32(nullptr, 0));
}

// READ_DATA to station 3 of group 2 through station 5; system ID 12345,
// start 2025-12-12 00:00 UTC, 6 records of 10 minutes.
const char* const kReadDataHex =
    "39 30 00 00 14 fe fe 14 12 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff 08 21 00 00 00 00 00 00 "
    "00 5b 3b 69 06 00 01 00 55 63 86 29 ";

// PutLe32 and PutLe16 append little-endian values, so the data block holds 4 + 2 + 2 = 8 bytes.
Packet HandReadData() {
  Packet p;
  p.systemId = 12345;
  p.receiverId = 20;
  p.senderId = 254;
  p.route.fill(255);
  p.route[0] = 254;
  p.route[1] = 20;
  p.route[2] = 18;
  p.command = 0x21;
  PutLe32(p.data, 1765497600U);
  PutLe16(p.data, 6);
  PutLe16(p.data, 1);
  return p;
}

TEST(SimPacket, SerialisesAHandBuiltRequestByteForByte) {
  const auto bytes = Serialise(HandReadData());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(FromHex(kReadDataHex), *bytes);
}

TEST(SimPacket, ParsesTheHandBuiltRequestBack) {
  const auto parsed = Parse(FromHex(kReadDataHex));
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->crcOk);
  EXPECT_TRUE(parsed->lengthOk);
  EXPECT_EQ(0x29866355U, parsed->crc);
  EXPECT_EQ(12345, parsed->packet.systemId);
  EXPECT_EQ(20, parsed->packet.receiverId);
  EXPECT_EQ(0x21, parsed->packet.command);
  // The route starts with the sender 254; the two entries before the first 255, 20 and 18, are the
  // hops, and the last of them is the destination.
  EXPECT_EQ(2, RouteHops(parsed->packet.route));
  EXPECT_EQ(18, RouteDestination(parsed->packet.route));
  EXPECT_EQ(HandReadData().data, parsed->packet.data);
}

TEST(SimPacket, FlagsADamagedCrcOrLength) {
  Bytes bad = FromHex(kReadDataHex);
  // Flipping the low bit of the last byte damages the trailing CRC, while the rest of the packet
  // still parses.
  bad[bad.size() - 1] ^= 0x01;
  EXPECT_FALSE(Parse(bad)->crcOk);
  Bytes shortBlock = FromHex(kReadDataHex);
  // Byte 24 is the block length field; setting it to 6 while 8 data bytes follow makes lengthOk
  // false.
  shortBlock[24] = 6;
  EXPECT_FALSE(Parse(shortBlock)->lengthOk);
  // 35 bytes are fewer than a 32-byte header plus a 4-byte CRC, so Parse returns no value at all
  // rather than a packet with flags set.
  EXPECT_FALSE(Parse(Bytes(35, 0)).has_value());
}

TEST(SimPacket, PadsAnOddBlockAndRefusesAnOversizedOne) {
  Packet p = HandReadData();
  p.data = {1, 2, 3};
  const auto bytes = Serialise(p);
  ASSERT_TRUE(bytes);
  // Three data bytes are padded to 4: a 32-byte header, 4 data bytes and a 4-byte CRC make 40, the
  // length field at 24 reads 4, and byte 35, just after the data at 32 to 34, is the zero pad.
  EXPECT_EQ(40U, bytes->size());
  EXPECT_EQ(4, (*bytes)[24]);
  EXPECT_EQ(0, (*bytes)[35]);
  p.data.assign(255, 0);
  // 255 bytes of data are refused, so Serialise returns no value.
  EXPECT_FALSE(Serialise(p).has_value());
}

// WRITE_TIME to station 1 of group 1 with system ID 16 and clock 0x69101010:
// five payload bytes are DLE and must go out doubled.
TEST(SimFraming, DoublesEveryDleOfAHandBuiltWriteTime) {
  Packet p;
  p.systemId = 16;
  p.receiverId = 0;
  p.senderId = 254;
  p.route.fill(255);
  p.route[0] = 254;
  p.route[1] = 0;
  p.command = 0x42;
  PutLe32(p.data, 0x69101010U);
  // Frame puts 10 02 before the serialised bytes and 10 03 after them, and doubles each 10 in
  // between.
  const Bytes framed = Frame(*Serialise(p));
  const Bytes expected = FromHex(
      "10 02 10 10 00 00 00 00 fe fe 00 ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff ff 04 42 00 00 00 00 00 00 "
      "10 10 10 10 10 10 69 3e ff 6e 54 10 03 ");
  EXPECT_EQ(expected, framed);

  Deframer d;
  std::optional<Bytes> payload;
  // Push returns a value only when a frame completes, and each byte overwrites payload, so the
  // test depends on the final byte of the frame being the one that yields it.
  for (std::uint8_t b : framed) payload = d.Push(b);
  ASSERT_TRUE(payload);
  EXPECT_EQ(*Serialise(p), *payload);
}

struct DeframeCase {
  const char* name;
  const char* line;
  const char* payload;  // nullptr: no frame
};

class SimDeframer : public ::testing::TestWithParam<DeframeCase> {};

TEST_P(SimDeframer, FindsFramesInTheLine) {
  Deframer d;
  std::optional<Bytes> found;
  for (std::uint8_t b : FromHex(GetParam().line)) {
    // found keeps the last complete frame, because Push returns nothing for the other bytes.
    if (auto f = d.Push(b)) found = f;
  }
  if (GetParam().payload == nullptr) {
    EXPECT_FALSE(found.has_value());
  } else {
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(FromHex(GetParam().payload), *found);
  }
}

// Doubled turns 10 10 inside a frame into one 10. AfterPreamble skips bytes before 10 02.
// DleBeforeStart shows that a stray 10 does not spoil the start that follows. NoStx gives nothing
// for 10 03 without a start. In BrokenThenGood, 10 followed by 05 drops the first frame and the
// next 10 02 starts again. Unfinished never reaches 10 03.
INSTANTIATE_TEST_SUITE_P(Cases, SimDeframer,
                         ::testing::Values(DeframeCase{"Doubled", "10 02 41 10 10 42 10 03 ", "41 10 42 "},
                                           DeframeCase{"AfterPreamble", "a5 80 a5 80 10 02 41 10 03 ", "41 "},
                                           DeframeCase{"DleBeforeStart", "10 10 02 41 10 03 ", "41 "},
                                           DeframeCase{"NoStx", "55 10 03 41 ", nullptr},
                                           DeframeCase{"BrokenThenGood", "10 02 41 10 05 10 02 42 10 03 ", "42 "},
                                           DeframeCase{"Unfinished", "10 02 41 42 ", nullptr}),
                         [](const ::testing::TestParamInfo<DeframeCase>& info) {
                           // The case's own name field becomes the parameter name, so a case shows
                           // up as Cases/SimDeframer.FindsFramesInTheLine/Doubled.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvane::sim
