/*
 * Checks the text width helpers used to line up table cells. AnsiByteLength counts the bytes a
 * text takes in CP932. The padding functions widen text to a byte or character count.
 * FontWidthPercent gives a width percentage for a font setting.
 */
#include "viewdata/TextWidth.h"

#include <gtest/gtest.h>

#include "platform/TextCodec.h"

namespace orvane {
namespace {

TEST(TextWidth, ByteLengthCountsFullWidthAsTwo) {
  EXPECT_EQ(AnsiByteLength("気温"), 4);
  EXPECT_EQ(AnsiByteLength("12.5"), 4);
  EXPECT_EQ(AnsiByteLength("ﾟF"), 2);  // half-width katakana is one byte
  EXPECT_EQ(AnsiByteLength(""), 0);
}

// Every ASCII character and mixed texts take the bytes CP932 gives them.
TEST(TextWidth, ByteLengthIsTheLengthInCp932) {
  // Code 0 is left out; each code from 1 to 127 is compared with the CP932 encoder's own length.
  for (int c = 1; c < 128; ++c) {
    const std::string one(1, static_cast<char>(c));
    EXPECT_EQ(AnsiByteLength(one), static_cast<int>(platform::ToCp932(one).size())) << c;
  }
  for (const char* text : {" -12.5", "ﾟF 23.4", "1013.2 hPa", "℃", "～ 風向 NNE"}) {
    EXPECT_EQ(AnsiByteLength(text), static_cast<int>(platform::ToCp932(text).size())) << text;
  }
}

TEST(TextWidth, PadLeftToBytes) {
  // "気温" takes 4 bytes, so reaching 6 adds two spaces. A text already wider is returned unchanged,
  // not cut.
  EXPECT_EQ(PadLeftToBytes("気温", 6), "  気温");
  EXPECT_EQ(PadLeftToBytes("12.5", 5), " 12.5");
  EXPECT_EQ(PadLeftToBytes("abcdef", 5), "abcdef");
}

TEST(TextWidth, PadRightWithCountsCharacters) {
  // Width counts characters, not bytes. One full-width character padded to 3 gets two copies of
  // the fill's first character only, and an empty fill adds nothing.
  EXPECT_EQ(PadRightWith("AB", 5, "0"), "AB000");
  EXPECT_EQ(PadRightWith("AB", 5, ""), "AB");
  EXPECT_EQ(PadRightWith("abcdef", 5, "0"), "abcdef");
  EXPECT_EQ(PadRightWith("気", 3, "－x"), "気－－");
}

TEST(TextWidth, FontWidthPercent) {
  // Only the first font at size 9 with both flags false gives 88. Changing the size, the font or
  // either flag gives 100.
  EXPECT_EQ(FontWidthPercent("ＭＳ ゴシック", 9, false, false), 88);
  EXPECT_EQ(FontWidthPercent("ＭＳ ゴシック", 9, true, false), 100);
  EXPECT_EQ(FontWidthPercent("ＭＳ ゴシック", 9, false, true), 100);
  EXPECT_EQ(FontWidthPercent("ＭＳ ゴシック", 10, false, false), 100);
  EXPECT_EQ(FontWidthPercent("ＭＳ 明朝", 9, false, false), 100);
}

}  // namespace
}  // namespace orvane
