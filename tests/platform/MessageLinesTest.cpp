// The lines of a message box: long lines broken between phrases.
#include "platform/MessageLines.h"

#include <gtest/gtest.h>

#include "CaseNames.h"

namespace orvane::platform {
namespace {

// Every character one unit wide.
double Characters(std::string_view text) {
  double n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

struct Case {
  const char* name;
  std::string text;
  double width;
  std::vector<std::string> lines;
};

class BreakMessageLinesTest : public ::testing::TestWithParam<Case> {};

TEST_P(BreakMessageLinesTest, BreaksOnlyBetweenPhrases) {
  const Case& c = GetParam();
  EXPECT_EQ(BreakMessageLines(c.text, c.width, Characters), c.lines);
}

const Case kCases[] = {
    {"ShortLinesStayAsTheyAre",
     "バックアップに失敗しました。\r\n次の行\n最後",
     40,
     {"バックアップに失敗しました。", "次の行", "最後"}},
    // The path, the verb and the cause are the parts the program composes.
    {"APathItsVerbAndTheCause",
     "/mnt/b/20260720_143005/orvane.ini に書き込めません。(ディスクの空き容量不足)",
     34,
     {"/mnt/b/20260720_143005/orvane.ini", "に書き込めません。(ディスクの空き容量不足)"}},
    {"AfterTheCommaAndTheFullStop",
     "COM7が取り外されたため、COM通信を終了しました。データ収集が中止されました。",
     16,
     {"COM7が取り外されたため、", "COM通信を終了しました。", "データ収集が中止されました。"}},
    // A closing mark never starts a line, an opening one never ends it.
    {"ClosingMarksStayWithTheirPhrase",
     "文字「ü」(U+00FC)が含まれています。",
     8,
     {"文字「ü」", "(U+00FC)", "が含まれています。"}},
    {"PhrasesFillALine", "一、二、三、四、五、六。", 7, {"一、二、三、", "四、五、六。"}},
    // A phrase wider than the line keeps a line of its own.
    {"APhraseWiderThanTheLine", "長い長い長い長い長い句 短い", 5, {"長い長い長い長い長い句", "短い"}},
    {"BlanksAtABreakAreDropped", "ab cd  ef", 3, {"ab", "cd", "ef"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, BreakMessageLinesTest, ::testing::ValuesIn(kCases), test::NameFrom(&Case::name));

TEST(MessagePhrases, JoinedTheyGiveTheLineBack) {
  const std::string line = "ファイル(/tmp/a b.pdf)への印刷に失敗しました。(アクセス権がありません)";
  std::string joined;
  for (const std::string& p : MessagePhrases(line)) joined += p;
  EXPECT_EQ(joined, line);
}

}  // namespace
}  // namespace orvane::platform
