// The message-box rule of the tests: a box the test did not expect fails
// it; a MessageRecorder answers the boxes a test expects.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/MessageBox.h"

namespace orvane::test {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// The tests below expect this box's default answer to be No.
MsgResult Ask(const std::string& text) {
  return platform::ShowMessage(text, "確認", MsgIcon::Question, MsgButtons::YesNo, 1);
}

TEST(MessageRecorder, ABoxWithoutARecorderFailsTheTestAndTakesItsDefault) {
  // EXPECT_NONFATAL_FAILURE passes only if the statement records a nonfatal failure containing
  // that text, so the box's failure is caught here and does not fail this test.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(Ask("保存しますか？"), MsgResult::No),
                          "unexpected message box [確認] 保存しますか？");
}

TEST(MessageRecorder, AnswersInTheOrderOfTheBoxesThenTheDefault) {
  MessageRecorder recorder;
  // Only one answer is scripted: the first box gets Yes, the second falls back to the default No,
  // and both boxes are recorded.
  recorder.answers = {MsgResult::Yes};
  EXPECT_EQ(Ask("一"), MsgResult::Yes);
  EXPECT_EQ(Ask("二"), MsgResult::No);
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].text, "一");
  EXPECT_EQ(recorder.boxes.back().title, "確認");
}

TEST(MessageRecorder, ABoxNobodyLookedAtFailsTheTestWhenTheRecorderEnds) {
  // Checking boxes before the box appears does not count as looking at it, so the recorder reports
  // the box when it is destroyed.
  EXPECT_NONFATAL_FAILURE(
      {
        MessageRecorder recorder;
        EXPECT_TRUE(recorder.boxes.empty());
        Ask("見ていない箱");
      },
      "message box that the test never looked at: [確認] 見ていない箱");
}

// Any one of three things makes a box expected: a scripted answer, a respond callback, or reading
// boxes after the box appears.
TEST(MessageRecorder, ScriptedOrLookedAtBoxesAreExpected) {
  {
    MessageRecorder recorder;
    recorder.answers = {MsgResult::Yes};
    Ask("答えを用意した箱");
  }
  {
    MessageRecorder recorder;
    int asked = 0;
    recorder.respond = [&](const platform::MessageRequest&) {
      ++asked;
      return MsgResult::Yes;
    };
    EXPECT_EQ(Ask("答える箱"), MsgResult::Yes);
    EXPECT_EQ(asked, 1);
  }
  {
    MessageRecorder recorder;
    Ask("数えた箱");
    EXPECT_EQ(recorder.boxes.size(), 1u);
  }
}

// Boxes go only to the newest live recorder: the outer one never sees 内側, and once the inner one
// ends it takes 外側.
TEST(MessageRecorder, RecordersNestAndTheNewestAnswers) {
  MessageRecorder outer;
  {
    MessageRecorder inner;
    inner.answers = {MsgResult::Yes};
    EXPECT_EQ(Ask("内側"), MsgResult::Yes);
  }
  Ask("外側");
  ASSERT_EQ(outer.boxes.size(), 1u);
  EXPECT_EQ(outer.boxes[0].text, "外側");
}

}  // namespace
}  // namespace orvane::test
