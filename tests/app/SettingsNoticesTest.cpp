/*
 * Checks the notice texts built from a SettingsFileState. VisibleText turns control bytes into
 * bracketed names. UnknownCycleNotice speaks only when the read cycle is not one the schedule
 * knows, or is missing past the first run. UnreadableFileNotice speaks only for a file of kind
 * kUnreadable. Each notice has a one-line logText and a CRLF-separated message, and a file flagged
 * utf8 adds the UTF-8 cause to both.
 */
#include <gtest/gtest.h>

#include "app/SettingsNotices.h"

namespace orvane {
namespace {

using Kind = SettingsFileState::Kind;

TEST(SettingsNotices, ControlCharactersAreNamed) {
  // NUL, TAB, CR and LF get names, while ESC and DEL show as their two hex digits in brackets.
  // Multibyte text passes through untouched.
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"10分", "10分"},
      {std::string("10分") + '\0', "10分[NUL]"},
      {"a\tb\rc\nd", "a[TAB]b[CR]c[LF]d"},
      {"\x1B\x7F", "[1B][7F]"},
      {"", ""},
  };
  // The streamed expected text tells a failing case apart, and the empty case checks that nothing
  // is added.
  for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.shown) << c.shown;
}

// The cycle's notice names the file and the value as read; a cycle the
// schedule knows gives none.
TEST(SettingsNotices, UnknownCycleNamesTheFileAndTheValue) {
  const SettingsFileState file{Kind::kRead, "/opt/orvane/orvane.ini", "", false};
  // The manual value and the listed cycles give an empty optional, so no notice is shown for them.
  for (const char* known : {"手動収集", "10分", "2時間"}) EXPECT_FALSE(UnknownCycleNotice(file, known)) << known;

  // The trailing NUL makes the value unknown, and the notice shows it as [NUL] instead of cutting
  // the text short.
  const auto notice = UnknownCycleNotice(file, std::string("10分") + '\0');
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->logText,
            "[SettingError]収集周期を読めません: /opt/orvane/orvane.ini の ReadCycle=10分[NUL] 自動収集は行いません");
  EXPECT_EQ(notice->message,
            "設定ファイルの収集周期を読めないため、自動収集を行いません。\r\n/opt/orvane/orvane.ini\r\n"
            "ReadCycle=10分[NUL]\r\n\r\n"
            "「設定」－「環境設定」－「観測間隔/収集周期設定」メニューで収集周期を設定してください。");

  // A file saved as UTF-8 is named as the cause.
  const SettingsFileState utf8{Kind::kRead, "/opt/orvane/orvane.ini", "", true};
  // The bytes go in exactly as read, and the check only needs the UTF-8 remark that follows the
  // value.
  const auto garbled = UnknownCycleNotice(utf8, "10\xE8\x9B\xBB\xEF\xBF\xBD");
  ASSERT_TRUE(garbled);
  EXPECT_NE(garbled->logText.find("ReadCycle=10\xE8\x9B\xBB\xEF\xBF\xBD (UTF-8 で保存されています)"), std::string::npos)
      << garbled->logText;
  EXPECT_NE(garbled->message.find("UTF-8 で保存されたファイルです。Shift_JIS で保存してください。\r\n"),
            std::string::npos);
}

// A file read past the first run without any cycle took manual collection.
TEST(SettingsNotices, MissingCycleIsToldToo) {
  SettingsFileState file{Kind::kRead, "/opt/orvane/orvane.ini", "", false};
  // With cycleMissing set, even the manual value gives a notice, and the text says the key is
  // absent instead of quoting a value.
  file.cycleMissing = true;
  const auto notice = UnknownCycleNotice(file, "手動収集");
  ASSERT_TRUE(notice);
  EXPECT_EQ(
      notice->logText,
      "[SettingError]収集周期を読めません: /opt/orvane/orvane.ini の ReadCycle がありません 自動収集は行いません");
}

TEST(SettingsNotices, OnlyAFileThatCouldNotBeReadIsToldAbout) {
  EXPECT_FALSE(UnreadableFileNotice({Kind::kMissing, "/opt/orvane/orvane.ini", "", false}));
  EXPECT_FALSE(UnreadableFileNotice({Kind::kRead, "/opt/orvane/orvane.ini", "", true}));
  // The reason goes in parentheses in both texts, and rfind at position 0 checks that the message
  // starts with that line.
  const auto notice = UnreadableFileNotice({Kind::kUnreadable, "/opt/orvane/orvane.ini", "空です", false});
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->logText,
            "[SettingError]設定ファイルを読み込めません: /opt/orvane/orvane.ini (空です) 初期設定で起動します");
  EXPECT_EQ(notice->message.rfind("設定ファイルを読み込めませんでした (空です)。\r\n/opt/orvane/orvane.ini\r\n", 0), 0u)
      << notice->message;
}

}  // namespace
}  // namespace orvane
