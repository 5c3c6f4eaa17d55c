// Writing a station's IDs against the simulator's console: the commands,
// the log lines in their order, the failure reasons.
#include "maint/IdWriting.h"

#include <gtest/gtest.h>

#include "ConsoleFixture.h"

namespace orvane {
namespace {

// Every test writes through this fixture. Its fault names go to ConsoleFixture to make the
// simulated console misbehave, and each subclass below passes one.
class IdWritingTest : public test::ConsoleFixture {
 protected:
  explicit IdWritingTest(std::vector<std::string> faults = {}) : ConsoleFixture(std::move(faults)) {}
  IdWriteResult Write(StationNumbers station) {
    // COM 3 is why every expected log line reads COM=3. The callback counts how often the
    // verification step begins, so a failed write can be seen to stop before it.
    const IdWriteResult r = WriteStationIds(mat, 3, station, [this] { ++verifying; });
    // Each outcome, success or failure, must leave the console port closed again.
    EXPECT_FALSE(console_->IsOpen());
    return r;
  }
  // The texts of group 2's log lines, without their date and time.
  static std::vector<std::string> Lines() {
    std::vector<std::string> texts;
    const std::string& log = Log(2);
    size_t from = 0;
    // Only text ending in CRLF is returned; anything after the last CRLF is dropped.
    for (size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", from)) {
      const std::string line = log.substr(from, at - from);
      // Drops everything up to the second space, which is the date and the time. A line with fewer
      // than two spaces is kept whole, since a failed find gives npos and npos + 1 is 0.
      texts.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
      from = at + 2;
    }
    return texts;
  }
  ctlMAT mat{*console_, timers_};
  int verifying = 0;
};

TEST_F(IdWritingTest, WritesResetsAndVerifies) {
  const IdWriteResult r = Write({2, 16});
  EXPECT_TRUE(r.ok);
  EXPECT_EQ("", r.reason);
  EXPECT_EQ(1, verifying);
  // The IDs are sent as hex: terminal ID 1F is 31, which is TerminalIdOf(2, 16). Both IDs are
  // written, the console is reset, and then both are read back.
  EXPECT_EQ((std::vector<std::string>{"wr sysid 0000001A", "wr termid 1F", "resetall", "rd sysid ", "rd termid "}),
            Commands());
  EXPECT_EQ(
      (std::vector<std::string>{"[MAT IDWriteStart]ID書き込み開始, グループID=2, プルベットID=16",
                                "[MAT OK]MAT通信OK(COM=3)", "[MAT IDWrite]ID書き込み, グループID=2, プルベットID=16",
                                "[MAT IDVerify]IDベリファイ, グループID=2, プルベットID=16",
                                "[MAT IDWriteEnd]ID書き込み完了, グループID=2, プルベットID=16"}),
      Lines());
  EXPECT_EQ(31, console_->Console().TerminalId());
}

class RefusingConsole : public IdWritingTest {
 protected:
  RefusingConsole() : IdWritingTest({"refuse-write"}) {}
};

TEST_F(RefusingConsole, FailsTheWrite) {
  const IdWriteResult r = Write({2, 5});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ("[ID書き込みエラー]", r.reason);
  // The refused write ends before the verification step starts.
  EXPECT_EQ(0, verifying);
  EXPECT_EQ("[MAT NG]MAT通信NG(COM=3)", Lines().back());
}

class QuietConsole : public IdWritingTest {
 protected:
  QuietConsole() : IdWritingTest({"silent-console"}) {}
};

TEST_F(QuietConsole, FailsTheConnection) {
  const IdWriteResult r = Write({2, 5});
  EXPECT_EQ("[COM通信エラー]", r.reason);
  EXPECT_EQ((std::vector<std::string>{"[MAT IDWriteStart]ID書き込み開始, グループID=2, プルベットID=5",
                                      "[MAT NG]MAT通信NG(COM=3)", "[MAT NG]MAT通信NG(COM=3)"}),
            Lines());
  // The connection failure reaches the caller only through the result's reason, with no message
  // box.
  EXPECT_TRUE(boxes_.boxes.empty());  // the window says "COM通信エラー"
}

class TermidUnread : public IdWritingTest {
 protected:
  TermidUnread() : IdWritingTest({"no-termid"}) {}
};

// A terminal ID that does not read is no verification, also for the station
// whose ID is 0.
TEST_F(TermidUnread, FailsTheVerification) {
  // Station (1, 1) has terminal ID 0, so a read that returns nothing must not pass as a match with
  // 0. No verify callback is given here.
  Setting.Groups[1].Pluvets[1].Enable = -1;
  const IdWriteResult r = WriteStationIds(mat, 3, {1, 1}, {});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ("[ベリファイエラー]", r.reason);
  EXPECT_NE(Log(1).find("[MAT NG]MAT通信NG(COM=3)"), std::string::npos);
}

TEST(IdWriteTexts, MessagesOfTheWindow) {
  EXPECT_EQ(
      "書き込みに失敗しました。[ベリファイエラー]\r\n\r\n再書き込みする場合は「書き込み」を押して下さい。\r\n"
      "終了する場合は「完了」を押してください。",
      id_write_text::Failed(false, "[ベリファイエラー]"));
  // With true, the text offers skipping to the next station instead of finishing.
  EXPECT_EQ(
      "書き込みに失敗しました。[COM通信エラー]\r\n\r\n再書き込みする場合は「書き込み」を押して下さい。\r\n\r\n"
      "次のプルベットへの書き込みに進む場合は「スキップ」を押してください。",
      id_write_text::Failed(true, "[COM通信エラー]"));
  EXPECT_NE(id_write_text::Connect().find("接続してください｡\r\n\r\n準備"), std::string::npos);
  // Done(true) only appends the line asking for the confirm button.
  EXPECT_EQ(id_write_text::Done(false) + "\r\n\r\n確認したら「確認」ボタンを押してください。",
            id_write_text::Done(true));
}

}  // namespace
}  // namespace orvane
