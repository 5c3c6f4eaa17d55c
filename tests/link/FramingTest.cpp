/*
 * Tests the byte-stuffing helpers used to build frames: doubling each DLE, wrapping a payload in
 * DLE STX and DLE ETX, and hex dumps.
 */
#include "link/Framing.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FramingTest, DoubleDLEDoublesEveryDLE) {
  struct Case {
    ByteArray in;
    ByteArray out;
  };
  const Case cases[] = {
      {{}, {}},
      {{0x01, 0x02, 0x03}, {0x01, 0x02, 0x03}},
      {{0x10}, {0x10, 0x10}},
      {{0x10, 0x10}, {0x10, 0x10, 0x10, 0x10}},
      {{0x02, 0x10, 0x03, 0x10}, {0x02, 0x10, 0x10, 0x03, 0x10, 0x10}},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleDLE(c.in), c.out);
}

// AddDLEFrame leaves the payload's DLEs as they are, so callers must stuff with DoubleDLE first.
TEST(FramingTest, AddDLEFrameEnclosesWithoutDoubling) {
  EXPECT_EQ(AddDLEFrame({}), (ByteArray{0x10, 0x02, 0x10, 0x03}));
  EXPECT_EQ(AddDLEFrame({0x10, 0x10, 0xAA}), (ByteArray{0x10, 0x02, 0x10, 0x10, 0xAA, 0x10, 0x03}));
}

// Digits are uppercase, and the separator follows the last byte as well.
TEST(FramingTest, HexStringPutsSeparatorAfterEveryByte) {
  EXPECT_EQ(ByteArrayToHexString({0x0A}, " "), "0A ");
  EXPECT_EQ(ByteArrayToHexString({0x10, 0x02, 0xAF}, " "), "10 02 AF ");
  EXPECT_EQ(ByteArrayToHexString({0x00, 0xFF}, ""), "00FF");
  EXPECT_EQ(ByteArrayToHexString({0xA5, 0x80}, ", "), "A5, 80, ");
  EXPECT_EQ(ByteArrayToHexString({}, " "), "");
}

}  // namespace
}  // namespace orvane
