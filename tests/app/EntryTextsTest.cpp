/*
 * Checks the entry rules: the longest text each kind of box accepts, and the message
 * CheckEntryText returns for a refused character or an over-long text, or no message when the text
 * is accepted. A refused character is quoted with its code point, and each kind of box is named in
 * its own message.
 */
#include "app/EntryTexts.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(EntryTextsTest, EachBoxTakesWhatItsStoreKeeps) {
  // The station and backup-folder boxes share the same limit, kLongestEntry.
  EXPECT_EQ(EntryRule(EntryText::ServerName).maxLength, 256);
  EXPECT_EQ(EntryRule(EntryText::GroupName).maxLength, 40);
  EXPECT_EQ(EntryRule(EntryText::StationName).maxLength, kLongestEntry);
  EXPECT_EQ(EntryRule(EntryText::DataFolder).maxLength, 255);
  EXPECT_EQ(EntryRule(EntryText::BackupFolder).maxLength, kLongestEntry);
}

TEST(EntryTextsTest, RefusesWhatTheFilesCannotGiveBack) {
  const std::string ascii255(255, 'a');
  std::string kanji128;
  // The data folder counts in half-width units, so 128 kanji make 256 and are refused.
  // kanji128.substr(3) drops one three-byte UTF-8 kanji, leaving 254, which is accepted. By the
  // same count, "/srv/" plus 250 letters is exactly 255 and accepted, while one more letter is
  // refused.
  for (int i = 0; i < 128; ++i) kanji128 += "観";  // 256 CP932 bytes
  std::string kanji40;
  // Group names count characters rather than bytes: 40 kanji pass and a 41st character is refused.
  // Server names likewise accept 256 letters and refuse 257.
  for (int i = 0; i < 40; ++i) kanji40 += "網";
  struct Case {
    EntryText text;
    std::string value;
    const char* message;  // nullptr: accepted
  };
  const Case cases[] = {
      {EntryText::GroupName, "Zürich①",
       "グループ名に使用できない文字「ü」(U+00FC)が含まれています。使用できる文字で設定してください。"},
      {EntryText::BackupFolder, "/mnt/バックアップ\xE2\x80\x8B",  // a zero-width space
       "保存先フォルダに使用できない文字「\xE2\x80\x8B」(U+200B)が含まれています。使用できる文字で設定してください。"},
      {EntryText::StationName, "地点\xF0\x9F\x98\x80",
       "プルベット名に使用できない文字「\xF0\x9F\x98\x80」(U+1F600)"
       "が含まれています。使用できる文字で設定してください。"},
      {EntryText::DataFolder, "/srv/" + ascii255.substr(5), nullptr},
      {EntryText::DataFolder, "/srv/" + ascii255.substr(4),
       "フォルダが長すぎます。半角255文字（全角文字は2文字分）以内で設定してください。"},
      {EntryText::DataFolder, kanji128,
       "フォルダが長すぎます。半角255文字（全角文字は2文字分）以内で設定してください。"},
      {EntryText::DataFolder, kanji128.substr(3), nullptr},
      {EntryText::ServerName, "①～㈱サーバ", nullptr},
      // Longer than its box takes: a name read from the settings file or
      // pasted, refused whole.
      {EntryText::GroupName, kanji40, nullptr},
      {EntryText::GroupName, kanji40 + "A", "グループ名が長すぎます。40文字以内で設定してください。"},
      {EntryText::ServerName, std::string(256, 'S'), nullptr},
      {EntryText::ServerName, std::string(257, 'S'), "サーバ名称が長すぎます。256文字以内で設定してください。"},
      {EntryText::DataFolder, "/" + std::string(299, 'd'),
       "フォルダが長すぎます。半角255文字（全角文字は2文字分）以内で設定してください。"},
  };
  // ASSERT ends the whole test at the first case that is missing its message, which keeps the
  // dereference on the next line valid.
  for (const Case& c : cases) {
    const auto message = CheckEntryText(c.text, c.value);
    if (c.message) {
      ASSERT_TRUE(message.has_value()) << c.value;
      EXPECT_EQ(*message, c.message) << c.value;
    } else {
      // An accepted case that wrongly gets a message prints that message next to the value.
      EXPECT_FALSE(message.has_value()) << c.value << ": " << message.value_or("");
    }
  }
}

}  // namespace
}  // namespace orvane
