#include <gtest/gtest.h>

#include "platform/TextCodec.h"

using namespace orvane::platform;

TEST(TextCodec, RoundTripsTheCharactersOutsideStrictShiftJis) {
  // ℃ and ㎡ and the full-width minus only exist in the Windows code page.
  const std::string texts[] = {"気温(℃)", "日射量(MJ/㎡)",   "「設定」－「接続設定」",
                               "①～②",    "ASCII,\"24:00\"", "プルベット01"};
  for (const auto& t : texts) {
    std::string bytes = ToCp932(t);
    EXPECT_EQ(FirstCharacterLostInCp932(t), std::nullopt) << t;
    EXPECT_EQ(FromCp932(bytes), t) << t;
  }
}

TEST(TextCodec, KnownBytes) {
  EXPECT_EQ(ToCp932("℃"), "\x81\x8E");
  EXPECT_EQ(ToCp932("㎡"), "\x87\x75");
  EXPECT_EQ(ToCp932("－"), "\x81\x7C");
  EXPECT_EQ(ToCp932("ア"), "\x83\x41");
}

TEST(TextCodec, BadInputNeverThrowsAndIsMarked) {
  EXPECT_EQ(FirstCharacterLostInCp932("a\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");  // emoji
  EXPECT_EQ(ToCp932("a\xF0\x9F\x98\x80"
                    "b"),
            "a?b");
  std::string decoded = FromCp932(std::string("a\x81", 2));
  EXPECT_EQ(decoded.substr(0, 1), "a");
  EXPECT_NE(decoded.find("\xEF\xBF\xBD"), std::string::npos);
}

// A text's ASCII end is copied and the rest converted: the bytes are those
// of converting the text whole, a broken sequence before the end included.
TEST(TextCodec, AsciiEndComesOutAsConvertingTheWholeTextGivesIt) {
  const struct {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"[DataReceived]データ受信 10 02 A5", "[DataReceived]\x83\x66\x81\x5B\x83\x5E\x8E\xF3\x90\x4D 10 02 A5"},
      {"ASCII only \\ ~", "ASCII only \\ ~"},
      {"\xE3\x81\x82\xF0\x9F\x98\x80"
       "AB",
       "\x82\xA0?AB"},  // an emoji has no CP932 form
      {"\xE3\x81\x82\xE3"
       "AB",
       "\x82\xA0?"},  // a broken sequence takes the next bytes
      {"\xE3\x81"
       "AB",
       "?B"},
      {"\xF0\xC3\xA9"
       "AB",
       "?B"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToCp932(c.text), c.bytes) << c.text;
}

// A stray lead byte (such as the last byte of "分" in UTF-8) before a byte
// that cannot follow it keeps that byte: a line end is never swallowed, so
// the lines of a wrongly encoded file stay lines.
TEST(TextCodec, StrayLeadByteKeepsWhatCannotBeItsSecondByte) {
  const std::string bad = "\xEF\xBF\xBD";
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"10\xE5\x88\x86\r\nRetry=3", "10\xE8\x9B\xBB" + bad + "\r\nRetry=3"},  // "10分" in UTF-8
      {"\x86=", bad + "="},
      {"\x86\x7F", bad + "\x7F"},
      {"\x86\xFD", bad + bad},
      {"\x81\x8E", "℃"},
  };
  for (const auto& c : cases) EXPECT_EQ(FromCp932(c.bytes), c.text) << c.text;
}

TEST(TextCodec, FirstCharacterThatDoesNotComeBack) {
  struct Case {
    const char* text;
    const char* lost;  // nullptr: the text comes back whole
  };
  const Case cases[] = {
      {"Zürich①", "ü"},  // no CP932 form
      {"北〜南", "〜"},  // comes back as the full-width tilde
      {"¥100", "¥"},     // comes back as a backslash
      {"a\xF0\x9F\x98\x80"
       "b",
       "\xF0\x9F\x98\x80"},  // an emoji
      {"①～㈱髙﨑℃－\\~ ABC", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto lost = FirstCharacterLostInCp932(c.text);
    if (c.lost) {
      ASSERT_TRUE(lost.has_value()) << c.text;
      EXPECT_EQ(*lost, c.lost) << c.text;
    } else {
      EXPECT_FALSE(lost.has_value()) << c.text << ": " << lost.value_or("");
    }
  }
}
