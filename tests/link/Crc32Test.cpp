/*
 * Checks CalcCRC32 against fixed inputs and shows that rebuilding its lookup table leaves results
 * unchanged.
 */
#include "link/Crc32.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

// Copies the characters of a string as bytes, so an embedded zero byte is kept.
ByteArray Bytes(const std::string& text) { return ByteArray(text.begin(), text.end()); }

TEST(Crc32Test, KnownValues) {
  struct Case {
    std::string input;
    uint32_t crc;
  };
  const Case cases[] = {
      {"", 0x00000000u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {std::string(1, '\0'), 0xD202EF8Du},
  };
  // Empty input must give 0, while a single zero byte must not.
  for (const Case& c : cases) EXPECT_EQ(CalcCRC32(Bytes(c.input)), c.crc) << '"' << c.input << '"';
}

// MakeCRCTable may run again at any time without changing results.
TEST(Crc32Test, RebuildingTheTableChangesNothing) {
  const ByteArray data = Bytes("123456789");
  MakeCRCTable();
  MakeCRCTable();
  EXPECT_EQ(CalcCRC32(data), 0xCBF43926u);
}

}  // namespace
}  // namespace orvane
