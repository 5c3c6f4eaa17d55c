// The communication test: its station lists, a round against the
// simulator with one station out of reach, the history and its cut, the
// window's start, stop and close, and a picture.
#include <gtest/gtest.h>

#include <QApplication>

#include "SimCollectorFixture.h"
#include "server/ComTestRound.h"
#include "server/qt/frmComTest.h"
#include "server/qt/frmServer.h"
#include "store/EventLog.h"

using namespace orvane;

namespace {

class ComTestTest : public test::SimCollectorTest {
 protected:
  void SetUp() override {
    SimCollectorTest::SetUp();
    // Station 3 of group 1 is configured but the simulator has no such
    // station: it never answers.
    PluvetInfo& p = Setting.Groups[1].Pluvets[3];
    p = Setting.Groups[1].Pluvets[2];
    p.Name = "P3";
    p.Route[1][1] = 3;
    server = std::make_unique<frmServer>(*collector);
    server->onQuit = [this] { ++quits; };
    server->startSibling = [](const std::string&, const std::vector<std::string>&) { return false; };
    collector->StartServer();
  }
  void TearDown() override {
    window.reset();
    server.reset();
    SimCollectorTest::TearDown();
  }
  frmComTest& Open(bool wizard = false) {
    window = std::make_unique<frmComTest>(*collector, *server, wizard);
    window->onUnlock = [this](bool full) { unlocks.push_back(full); };
    window->onClearStatus = [this] { ++statusCleared; };
    window->show();
    return *window;
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < window->List1->count(); ++i) rows.push_back(window->List1->item(i)->text().toStdString());
    return rows;
  }

  std::unique_ptr<frmServer> server;
  std::unique_ptr<frmComTest> window;
  std::vector<bool> unlocks;
  int statusCleared = 0;
  int quits = 0;
};

TEST(ComTestLists, RouteEndsLeaveOutTheRelays) {
  test::ScopedProgramState state;
  GroupInfo& g = Setting.Groups[1];
  g.Enable = -1;
  // Standard routes 1, 1-2, 1-2-3.
  for (int s = 1; s <= 3; ++s) {
    PluvetInfo& p = g.Pluvets[s];
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = 1;
    for (int h = 1; h <= s; ++h) p.Route[1][h] = static_cast<uint8_t>(h);
  }
  ComTestRound round;
  ASSERT_TRUE(round.Build(0, ComTestChoice::kRouteEnds, -1).ready);
  ASSERT_EQ(round.Count(), 1);
  EXPECT_EQ(round.StationAt(1), 2);
  ASSERT_TRUE(round.Build(0, ComTestChoice::kGroup, -1).ready);
  EXPECT_EQ(round.Count(), 3);
  EXPECT_FALSE(round.Build(0, ComTestChoice::kGroup, -1).refusal);
  const ComTestRound::Plan empty = round.Build(1, ComTestChoice::kGroup, -1);
  EXPECT_FALSE(empty.ready);
  ASSERT_TRUE(empty.refusal);
  EXPECT_EQ(empty.refusal->text, "通信可能なプルベットが１つもありません。");
  EXPECT_EQ(empty.refusal->title, "実行エラー");
  // One station: only a station of the network without a route is said.
  g.Pluvets[2].Route[1][1] = 0;
  const ComTestRound::Plan unset = round.Build(0, ComTestChoice::kStation, 1);
  EXPECT_FALSE(unset.ready);
  ASSERT_TRUE(unset.refusal);
  EXPECT_EQ(unset.refusal->text, "グループID: 1, プルベットID: 2の標準通信ルートが未設定です。");
  EXPECT_EQ(unset.refusal->title, "実行エラー");
  const ComTestRound::Plan outside = round.Build(0, ComTestChoice::kStation, 16);
  EXPECT_FALSE(outside.ready);
  EXPECT_FALSE(outside.refusal);
  Setting = SystemSetting{};
}

TEST(ComTestLists, HistoryKeepsItsNewestLinesFromALineStart) {
  std::string history;
  const std::string line = "2006/07/20 13:25:00 グループ1 ID1 OK";
  for (int i = 0; i < 1000; ++i) AppendTestHistory(history, line);
  size_t characters = 0;
  for (unsigned char c : history) characters += (c & 0xC0) != 0x80;
  EXPECT_LE(characters, kCommLogLimit);
  EXPECT_GT(characters, kCommLogLimit - line.size());
  EXPECT_EQ(history.rfind(line + "\r\n", 0), 0u);
}

TEST_F(ComTestTest, ARoundMarksTheSilentStationNgAndGoesOn) {
  frmComTest& w = Open();
  w.Option1[0]->click();  // グループ全体
  w.cmdRun_Click();
  EXPECT_TRUE(w.Running());
  EXPECT_EQ(w.cmdRun->text().toStdString(), "停止(&S)");
  EXPECT_FALSE(w.cmdFinish->isEnabled());
  Run(90 * 1000);  // time enough for the silent station's time-out and a second round
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].substr(rows[0].find('\t')), "\tID1 OK");
  EXPECT_EQ(rows[1].substr(rows[1].find('\t')), "\tID2 OK");
  EXPECT_EQ(rows[2].substr(rows[2].find('\t')), "\tID3 NG");
  const std::string& h = w.History();
  EXPECT_NE(h.find(" グループ1 ID1 OK\r\n"), std::string::npos);
  EXPECT_NE(h.find(" グループ1 ID3 NG\r\n"), std::string::npos);
  EXPECT_EQ(h.find(" ID3 OK"), std::string::npos);
  // Stop: no station is under test, the rows keep their results.
  w.cmdRun_Click();
  EXPECT_FALSE(w.Running());
  EXPECT_EQ(statusCleared, 1);
  for (const std::string& row : Rows()) EXPECT_EQ(row.find("(テスト中)"), std::string::npos);
  EXPECT_EQ(Rows().size(), 3u);
  const std::string after = w.History();
  Run(30 * 1000);
  EXPECT_EQ(w.History(), after);  // nothing more is asked
  EXPECT_FALSE(collector->Core(0).Sequence().TestMode());
}

// A result handed to the window marks the station under test; showing the
// result puts it in the station's row and a dated line in the history.
TEST_F(ComTestTest, AResultShowsInTheRowAndTheHistory) {
  frmComTest& w = Open();
  w.cmdRun_Click();  // １台単位, the first station; its answer is not let in
  ASSERT_TRUE(w.Running());
  w.TestLog(false);
  w.ShowResult(1);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].substr(rows[0].find('\t')), "\tID1 NG");
  EXPECT_NE(w.History().find(" グループ1 ID1 NG\r\n"), std::string::npos) << w.History();
  w.cmdRun_Click();
  EXPECT_FALSE(w.Running());
}

TEST_F(ComTestTest, OneStationIsAskedAgainAndAgain) {
  frmComTest& w = Open();
  w.cmdRun_Click();  // １台単位, the first station
  Run(20 * 1000);
  w.cmdRun_Click();
  const std::string& h = w.History();
  size_t lines = 0;
  for (size_t p = h.find("ID1 OK"); p != std::string::npos; p = h.find("ID1 OK", p + 1)) ++lines;
  EXPECT_GE(lines, 3u);
}

TEST_F(ComTestTest, StartRefusals) {
  Setting.Groups[3].Pluvets[1].Collect = 0;
  Setting.Groups[3].Pluvets[2].Collect = 0;
  frmComTest& w = Open();
  w.cboGroupName->setCurrentIndex(2);  // G3: none collected
  w.cboGroupName_Click();
  w.cmdRun_Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "G3のプルベットを登録して下さい。");
  EXPECT_FALSE(w.Running());
  // Group 2's port is off: the collector refuses, the window is idle again.
  Setting.Groups[2].Pluvets[1] = Setting.Groups[1].Pluvets[1];
  w.cboGroupName->setCurrentIndex(1);
  w.cboGroupName_Click();
  w.cmdRun_Click();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text.rfind("グループID=2のCOMポートが無効の状態です。", 0), 0u);
  EXPECT_FALSE(w.Running());
  EXPECT_TRUE(w.cmdFinish->isEnabled());
  EXPECT_EQ(w.List1->count(), 0);
}

// What the round could not test, the window says: a group with no station
// to ask, a chosen station without a route in use.
TEST_F(ComTestTest, NothingToTestIsSaidByTheWindow) {
  for (int s = 1; s <= 3; ++s) Setting.Groups[1].Pluvets[s].Used_route = 0;
  frmComTest& w = Open();
  w.Option1[0]->click();  // グループ全体
  w.cmdRun_Click();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "通信可能なプルベットが１つもありません。");
  EXPECT_EQ(boxes.boxes[0].title, "実行エラー");
  EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_FALSE(w.Running());
  w.Option1[1]->click();  // １台単位
  w.cboPluvetName->setCurrentIndex(1);
  w.cmdRun_Click();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "グループID: 1, プルベットID: 2の標準通信ルートが未設定です。");
  EXPECT_EQ(boxes.boxes[1].title, "実行エラー");
  EXPECT_EQ(boxes.boxes[1].buttons, platform::MsgButtons::Ok);
  EXPECT_FALSE(w.Running());
}

TEST_F(ComTestTest, ToolCloseStopsTheTestAndUnlocksEverything) {
  frmComTest& w = Open();
  EXPECT_EQ(w.windowTitle().toStdString(), "導通試験");
  EXPECT_FALSE(w.cmdCancel->isVisible());
  EXPECT_EQ(w.cmdFinish->text().toStdString(), "完了(&F)");
  w.cmdRun_Click();
  w.close();
  EXPECT_FALSE(w.Running());
  EXPECT_EQ(unlocks, std::vector<bool>{true});
}

TEST_F(ComTestTest, WizardCloseAsksAndCancelKeepsTheTestRunning) {
  frmComTest& w = Open(true);
  EXPECT_EQ(w.windowTitle().toStdString(), "プルベット接続ウィザード - 導通試験");
  EXPECT_EQ(w.cmdFinish->text().toStdString(), "次へ(&N)");
  int ended = 0;
  w.onWizardEnded = [&] { ++ended; };
  w.cmdRun_Click();
  boxes.answers = {platform::MsgResult::Cancel};
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Running());
  ASSERT_EQ(boxes.boxes.back().text, "プルベット接続ウィザードを終了しますか？");
  EXPECT_EQ(boxes.boxes.back().title, "終了確認");
  boxes.answers.push_back(platform::MsgResult::Ok);
  w.close();
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[1].text, "プルベット接続ウィザードを終了しますか？");
  EXPECT_FALSE(w.Running());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(unlocks, std::vector<bool>{false});
  EXPECT_EQ(quits, 0);
}

// On the first run no link runs before the wizard's finish: the wizard's
// test page starts the links for its test and stops them when it ends.
TEST_F(ComTestTest, OnTheFirstRunTheWizardPageTestsAllTheSame) {
  collector->StopServer();
  Setting.RunFirst = -1;
  ASSERT_FALSE(net.IsOpen(1));
  frmComTest& w = Open(true);
  w.Option1[0]->click();  // グループ全体
  w.cmdRun_Click();
  EXPECT_TRUE(w.Running());
  EXPECT_TRUE(net.IsOpen(1));
  Run(20 * 1000);
  EXPECT_NE(w.History().find(" グループ1 ID1 OK\r\n"), std::string::npos) << w.History();
  EXPECT_NE(w.History().find(" グループ1 ID2 OK\r\n"), std::string::npos) << w.History();
  w.cmdRun_Click();
  EXPECT_FALSE(net.IsOpen(1));
  EXPECT_FALSE(net.IsOpen(3));
  Setting.RunFirst = 0;
}

TEST_F(ComTestTest, Picture) {
  frmComTest& w = Open();
  w.Option1[0]->click();
  w.cmdRun_Click();
  Run(40 * 1000);
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString(ORVANE_BINARY_DIR) + "/server_comtest.png"));
  w.cmdRun_Click();
}

}  // namespace

namespace {

// A station name of 298 characters leaves the window at its size: the
// lists cut it with "…" and show it whole in their tips.
TEST_F(ComTestTest, ALongStationNameKeepsTheWindowsSize) {
  const int width = Open().sizeHint().width();
  std::string name = "中央公園";
  while (name.size() < 298 * 3) name += "観測点";
  Setting.Groups[1].Pluvets[3].Name = name;
  frmComTest& w = Open();
  w.Option1[1]->click();  // １台単位
  w.cboPluvetName->setCurrentIndex(w.cboPluvetName->findText(QString::fromStdString(name)));
  QApplication::processEvents();
  EXPECT_EQ(w.sizeHint().width(), width);
  EXPECT_EQ(w.cboPluvetName->currentText().toStdString(), name);
  EXPECT_EQ(w.cboPluvetName->toolTip().toStdString(), name);
  EXPECT_TRUE(w.grab().save(QString(ORVANE_BINARY_DIR) + "/server_comtest_long_name.png"));
}

}  // namespace
