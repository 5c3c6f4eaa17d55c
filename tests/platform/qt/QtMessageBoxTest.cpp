// The program's message boxes on the screen: long lines broken between
// phrases, never inside a word, whatever the box's width.
#include "platform/qt/QtMessageBox.h"

#include <gtest/gtest.h>

#include "CaseNames.h"
#include "MessageBoxPicture.h"

namespace orvane::platform {
namespace {

// The text without its line ends and blanks: what a break may drop.
std::string Letters(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n' && c != ' ') out += c;
  return out;
}

struct Case {
  const char* name;
  std::string text;
};

class QtMessageBoxLines : public ::testing::TestWithParam<Case> {};

TEST_P(QtMessageBoxLines, LongLinesBreakBetweenPhrases) {
  const Case& c = GetParam();
  const test::ShownMessageBox shown = test::ShowMessageBoxPicture(
      {c.text, "エラー", MsgIcon::Exclamation},
      QString(ORVANE_BINARY_DIR) + "/platform_message_box_" + QString::fromStdString(test::CaseName(c.name)) + ".png");
  ASSERT_FALSE(shown.lines.empty());
  EXPECT_TRUE(shown.brokenInside.empty()) << shown.brokenInside.front();
  std::string joined;
  for (const std::string& line : shown.lines) joined += line;
  EXPECT_EQ(Letters(joined), Letters(c.text));
  EXPECT_GT(shown.lines.size(), 2u) << "the long line is broken";
}

const Case kCases[] = {
    {"backup failed",
     "バックアップに失敗しました。\r\n/home/operator/backup/20261212_143005/Data/D261212_0205.csv "
     "に書き込めません。(ディスクの空き容量不足)"},
    {"print into a folder that may not be written",
     "ファイル(/srv/prints/december/report.pdf)への印刷に失敗しました。(アクセス権がありません)\r\n"
     "フォルダ /srv/prints/december に書き込めるようにしてください。"},
    {"a long sentence",
     "保存先フォルダに使用できない文字「ü」(U+00FC)が含まれています。使用できる文字で設定してください。"
     "データ格納フォルダの中には保存できません。確認してください。"},
};

INSTANTIATE_TEST_SUITE_P(Cases, QtMessageBoxLines, ::testing::ValuesIn(kCases), test::NameFrom(&Case::name));

}  // namespace
}  // namespace orvane::platform
