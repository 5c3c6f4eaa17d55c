// The communication log window: the group's log shown again each second,
// the end followed only from the bottom, the reader's lines kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Settings.h"
#include "server/qt/frmLogView.h"
#include "store/EventLog.h"

using namespace orvane;

namespace {

class FrmLogViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view = std::make_unique<frmLogView>();
    view->Timer1.stop();  // the test ticks
    view->resize(500, 240);
    view->show();
  }
  void TearDown() override { view.reset(); }
  void AddLines(int group, int count) {
    for (int i = 0; i < count; ++i)
      AppendRolling(Setting.Groups[group].CommLog, "2026/12/12 10:00:00 line " + std::to_string(next_++));
  }
  std::string FirstVisibleLine() {
    const int top = view->TopLine();
    return view->Text1->document()->findBlockByNumber(top).text().toStdString();
  }
  test::ScopedProgramState state;
  std::unique_ptr<frmLogView> view;
  int next_ = 0;
};

TEST_F(FrmLogViewTest, OpensOnGroupOneAndFollowsTheEndFromTheBottom) {
  EXPECT_EQ(view->windowTitle().toStdString(), "通信ログ表示 (グループ1)");
  AddLines(1, 200);
  view->Timer1_Timer();  // the first refresh shows the newest lines
  EXPECT_TRUE(view->AtBottom());
  EXPECT_GT(view->TopLine(), 100);
  for (int tick = 0; tick < 3; ++tick) {
    const int before = view->TopLine();
    AddLines(1, 5);
    view->Timer1_Timer();
    EXPECT_TRUE(view->AtBottom()) << tick;
    EXPECT_EQ(view->TopLine(), before + 5) << tick;
  }
}

TEST_F(FrmLogViewTest, AResizeDoesNotLoseTheEnd) {
  AddLines(1, 200);
  view->Timer1_Timer();
  view->resize(300, 160);
  QApplication::processEvents();
  AddLines(1, 2);
  view->Timer1_Timer();
  EXPECT_TRUE(view->AtBottom());
  QScrollBar* bar = view->Text1->verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(FrmLogViewTest, AScrolledUpViewStaysOnItsLines) {
  AddLines(1, 200);
  view->Timer1_Timer();
  view->Text1->verticalScrollBar()->setValue(40);
  const std::string reading = FirstVisibleLine();
  for (int tick = 0; tick < 3; ++tick) {
    AddLines(1, 7);
    view->Timer1_Timer();
    EXPECT_FALSE(view->AtBottom()) << tick;
    EXPECT_EQ(FirstVisibleLine(), reading) << tick;
  }
  // Back at the bottom, the end is followed again.
  QScrollBar* bar = view->Text1->verticalScrollBar();
  bar->setValue(bar->maximum());
  AddLines(1, 3);
  view->Timer1_Timer();
  EXPECT_TRUE(view->AtBottom());
}

TEST_F(FrmLogViewTest, TheCutOfTheOldestLinesKeepsTheReaderOnHisLines) {
  AddLines(1, 560);  // about 16000 characters: the log is cut from here on
  view->Timer1_Timer();
  view->Text1->verticalScrollBar()->setValue(100);
  const std::string reading = FirstVisibleLine();
  AddLines(1, 20);
  ASSERT_LE(Setting.Groups[1].CommLog.size(), kCommLogLimit);
  view->Timer1_Timer();
  EXPECT_EQ(FirstVisibleLine(), reading);
  EXPECT_LT(view->TopLine(), 100);
}

TEST_F(FrmLogViewTest, UnchangedTextLeavesTheViewAlone) {
  AddLines(1, 200);
  view->Timer1_Timer();
  view->Text1->verticalScrollBar()->setValue(10);
  view->Timer1_Timer();
  EXPECT_EQ(view->TopLine(), 10);
}

TEST_F(FrmLogViewTest, GroupChoiceChangesCaptionAndTextAtOnce) {
  AddLines(1, 3);
  Setting.Groups[3].CommLog = "2026/12/12 10:00:00 third group\r\n";
  view->Timer1_Timer();
  view->mnuGroupLog_Click(2);
  EXPECT_EQ(view->LogGroup(), 3);
  EXPECT_EQ(view->windowTitle().toStdString(), "通信ログ表示 (グループ3)");
  EXPECT_EQ(view->Text1->toPlainText().toStdString(), "2026/12/12 10:00:00 third group\n");
  Setting.Groups[3].CommLog.clear();  // an empty log: an empty box
  view->Timer1_Timer();
  EXPECT_TRUE(view->Text1->toPlainText().isEmpty());
}

TEST_F(FrmLogViewTest, PauseHoldsTheTextUntilReleased) {
  AddLines(1, 2);
  view->Timer1_Timer();
  QAction* pause = nullptr;
  for (QAction* a : view->menuBar()->actions())
    if (a->text() == QString::fromUtf8("ポーズ(&P)")) pause = a;
  ASSERT_NE(pause, nullptr);
  auto* note = view->findChild<QLabel*>("PausedNote");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisible());
  pause->trigger();
  EXPECT_TRUE(view->Paused());
  // A held log says so, in the caption and below the text.
  EXPECT_EQ(view->windowTitle().toStdString(), "通信ログ表示 (グループ1) - ポーズ中");
  EXPECT_TRUE(note->isVisible());
  view->mnuGroupLog_Click(1);
  EXPECT_EQ(view->windowTitle().toStdString(), "通信ログ表示 (グループ2) - ポーズ中");
  view->mnuGroupLog_Click(0);
  AddLines(1, 2);
  view->Timer1_Timer();
  EXPECT_EQ(view->Text1->document()->blockCount(), 3);  // two lines and the empty last
  pause->trigger();
  EXPECT_EQ(view->Text1->document()->blockCount(), 5);
  EXPECT_EQ(view->windowTitle().toStdString(), "通信ログ表示 (グループ1)");
  EXPECT_FALSE(note->isVisible());
}

// A packet line longer than the box is shown whole on further rows; the
// reader scrolled up above such lines stays on his line.
TEST_F(FrmLogViewTest, LongLinesWrapAndTheReaderKeepsHisLine) {
  std::string packet = "2026/12/12 10:00:00 [CommandSend]コマンド送信, Mode=READ_DATA Packet=";
  for (int i = 0; i < 120; ++i) packet += " FE";
  for (int i = 0; i < 60; ++i) {
    AddLines(1, 1);
    AppendRolling(Setting.Groups[1].CommLog, packet);
  }
  view->Timer1_Timer();
  QApplication::processEvents();
  EXPECT_EQ(view->Text1->horizontalScrollBar()->maximum(), 0);
  const QTextBlock first = view->Text1->document()->findBlockByNumber(1);
  ASSERT_EQ(first.text().toStdString(), packet);
  EXPECT_GT(first.lineCount(), 1);
  EXPECT_TRUE(view->AtBottom());
  view->Text1->verticalScrollBar()->setValue(view->Text1->document()->findBlockByNumber(40).firstLineNumber());
  EXPECT_EQ(view->TopLine(), 40);
  const std::string reading = FirstVisibleLine();
  AddLines(1, 3);
  view->Timer1_Timer();
  EXPECT_FALSE(view->AtBottom());
  EXPECT_EQ(FirstVisibleLine(), reading);
}

// The window opens on the screen under the mouse, all of it within the
// screen's available area, wherever it stood before it was shown (as a
// desktop may put a new window under the mouse, across the bottom edge).
TEST(FrmLogViewPlace, OpensWithinTheScreenUnderTheMouse) {
  test::ScopedProgramState state;
  QCursor::setPos(790, 590);
  frmLogView view;
  view.Timer1.stop();
  view.move(700, 500);
  view.show();
  const QRect available = view.screen()->availableGeometry();
  EXPECT_TRUE(available.contains(view.frameGeometry())) << view.frameGeometry().y() << " " << available.height();
  EXPECT_EQ(view.size(), QSize(640, 420));
  EXPECT_LE((view.geometry().center() - available.center()).manhattanLength(), 2);
  EXPECT_TRUE(view.grab().save(QString(ORVANE_BINARY_DIR) + "/server_log_view_placed.png"));
}

TEST(LinesDropped, CountsTheLinesCutFromTheFront) {
  EXPECT_EQ(LinesDropped("a\r\nb\r\n", "a\r\nb\r\nc\r\n"), 0);
  EXPECT_EQ(LinesDropped("a\r\nb\r\nc\r\n", "c\r\nd\r\n"), 2);
  EXPECT_EQ(LinesDropped("a\r\nb\r\n", "x\r\n"), 2);  // every line of it was cut
  EXPECT_EQ(LinesDropped("", "x\r\n"), 0);
}

}  // namespace
