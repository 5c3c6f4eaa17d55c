// The ID-writing window from the maintenance menu and as the wizard's page:
// what it shows, a write and its verification, the failures, the walk
// through the stations and the ways out.
#include "maint/qt/frmIDWrite.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "MaintWindowFixture.h"
#include "maint/IdWriting.h"

namespace orvane {
namespace {

std::string Text(const QLabel* l) { return l->text().toStdString(); }

class FrmIDWriteTest : public test::MaintWindowFixture {
 protected:
  explicit FrmIDWriteTest(std::vector<std::string> faults = {}) : MaintWindowFixture(std::move(faults)) {}
  // A wizard page deletes itself once it has closed, and one still open is
  // deleted here: both while the console, the timers and the collector it
  // uses are still there.
  ~FrmIDWriteTest() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<frmIDWrite>& page : wizardPages_) delete page.data();
  }

  // The window; a wizard page deletes itself when it closes, so it is held loosely.
  frmIDWrite* Open(bool wizard) {
    auto* w = new frmIDWrite(collector_.get(), wizard, &desktop_, nullptr, console_.get(), &timers_);
    if (wizard)
      wizardPages_.emplace_back(w);
    else
      menuWindow_.reset(w);
    w->onPrev = [this] { events.push_back("prev"); };
    w->onNext = [this] { events.push_back("next"); };
    w->onWizardEnded = [this] { events.push_back("ended"); };
    return w;
  }
  // The group and station at these list positions, on COM3.
  static void Choose(frmIDWrite& w, int groupPos, int stationPos) {
    w.cboGroupName->setCurrentIndex(groupPos);
    emit w.cboGroupName->activated(groupPos);
    w.cboPluvetName->setCurrentIndex(stationPos);
    emit w.cboPluvetName->activated(stationPos);
    w.cboComPort->setCurrentIndex(2);
    emit w.cboComPort->activated(2);
  }

  std::unique_ptr<frmIDWrite> menuWindow_;
  std::vector<QPointer<frmIDWrite>> wizardPages_;
  std::vector<std::string> events;
};

TEST_F(FrmIDWriteTest, FromTheMenuItShowsTheFirstStationInUse) {
  frmIDWrite* w = Open(false);
  EXPECT_EQ("ID書き込み", w->windowTitle().toStdString());
  EXPECT_FALSE(w->cboGroupName->isHidden());
  EXPECT_TRUE(w->lblGroupName->isHidden());
  EXPECT_TRUE(w->cmdCancel->isHidden());
  EXPECT_TRUE(w->cmdPrev->isHidden());
  EXPECT_TRUE(w->cmdSkip->isHidden());
  EXPECT_EQ("完了(&F)", w->cmdFinish->text().toStdString());
  EXPECT_TRUE(w->cmdFinish->isEnabled());
  EXPECT_EQ("グループ1", w->cboGroupName->currentText().toStdString());
  EXPECT_EQ("01", Text(w->lblGroupID));
  EXPECT_EQ("地点1-1", w->cboPluvetName->currentText().toStdString());
  EXPECT_EQ("01", Text(w->lblPluvetID));
  EXPECT_EQ("COM1", w->cboComPort->currentText().toStdString());
  EXPECT_EQ(id_write_text::Connect(), Text(w->lblMessage));
  EXPECT_TRUE(w->cmdWrite->isEnabled());
  EXPECT_EQ(0, server_.stopped);  // the links run until the first write
}

TEST_F(FrmIDWriteTest, WithoutGroupsNothingCanBeWritten) {
  Setting.Groups[1].Enable = 0;
  Setting.Groups[2].Enable = 0;
  frmIDWrite* w = Open(false);
  EXPECT_EQ(id_write_text::NotConfigured(false), Text(w->lblMessage));
  EXPECT_FALSE(w->cmdWrite->isEnabled());
  EXPECT_EQ("--", Text(w->lblGroupID));
}

TEST_F(FrmIDWriteTest, AGroupWithoutStationsNamesNone) {
  for (int s = 1; s <= 5; ++s) Setting.Groups[2].Pluvets[s].Enable = 0;
  frmIDWrite* w = Open(false);
  Choose(*w, 1, 0);
  EXPECT_EQ("02", Text(w->lblGroupID));
  EXPECT_EQ("--", Text(w->lblPluvetID));
  EXPECT_EQ(0, w->Chosen().stationNo);
  EXPECT_FALSE(w->cmdWrite->isEnabled());
  Choose(*w, 0, 2);
  EXPECT_EQ("03", Text(w->lblPluvetID));
  EXPECT_TRUE(w->cmdWrite->isEnabled());
}

TEST_F(FrmIDWriteTest, WritesVerifiesAndRestartsTheLinksOnLeaving) {
  frmIDWrite* w = Open(false);
  Choose(*w, 1, 4);
  // During the write nothing else can be chosen and the window stays open.
  int checks = 0;
  onIdle = [&] {
    if (!w->Writing() || checks++) return;
    EXPECT_FALSE(w->cboGroupName->isEnabled());
    EXPECT_FALSE(w->cboPluvetName->isEnabled());
    EXPECT_FALSE(w->cboComPort->isEnabled());
    EXPECT_FALSE(w->cmdFinish->isEnabled());
    EXPECT_FALSE(w->cmdWrite->isEnabled());
    EXPECT_EQ(id_write_text::Writing(), Text(w->lblMessage));
    w->show();
    EXPECT_FALSE(w->close());
  };
  w->cmdWrite->click();
  EXPECT_GT(checks, 0);
  EXPECT_EQ(id_write_text::Done(false), Text(w->lblMessage));
  EXPECT_EQ(0x14, console_->Console().TerminalId());
  EXPECT_EQ(1, server_.stopped);
  EXPECT_FALSE(w->cmdWrite->isEnabled());
  EXPECT_FALSE(w->cboComPort->isEnabled());
  EXPECT_TRUE(w->cmdFinish->isEnabled());
  EXPECT_TRUE(w->cboGroupName->isEnabled());
  EXPECT_NE(Log(2).find(" [MAT IDWriteEnd]ID書き込み完了, グループID=2, プルベットID=5\r\n"), std::string::npos);
  onIdle = nullptr;
  w->cmdFinish->click();
  EXPECT_EQ(1, server_.started);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmIDWriteTest, ClosingWithoutAWriteStartsNothing) {
  frmIDWrite* w = Open(false);
  w->show();
  EXPECT_TRUE(w->close());
  EXPECT_EQ(0, server_.started);
  EXPECT_EQ(0, server_.stopped);
}

class RefusedIds : public FrmIDWriteTest {
 protected:
  RefusedIds() : FrmIDWriteTest({"refuse-write"}) {}
};

TEST_F(RefusedIds, FailureLetsTheUserTryAgain) {
  frmIDWrite* w = Open(false);
  Choose(*w, 1, 4);
  w->cmdWrite->click();
  EXPECT_EQ(id_write_text::Failed(false, "[ID書き込みエラー]"), Text(w->lblMessage));
  EXPECT_TRUE(w->cmdWrite->isEnabled());
  EXPECT_TRUE(w->cboComPort->isEnabled());
  EXPECT_TRUE(w->cmdFinish->isEnabled());
  // The close box restarts the links the write stopped.
  w->show();
  EXPECT_TRUE(w->close());
  EXPECT_EQ(1, server_.started);
}

class SilentConsoleWindow : public FrmIDWriteTest {
 protected:
  SilentConsoleWindow() : FrmIDWriteTest({"silent-console"}) {}
};

// The window shows what its console control could not do.
TEST_F(SilentConsoleWindow, SaysTheConsoleDidNotAnswer) {
  frmIDWrite* w = Open(false);
  Choose(*w, 1, 4);
  w->cmdWrite->click();
  ASSERT_EQ(1u, boxes_.boxes.size());
  EXPECT_EQ("COM通信に失敗しました。(COM= 3)\r\n\r\n指定したCOMポートが使用可能か確認してください。",
            boxes_.boxes[0].text);
  EXPECT_EQ("COM通信エラー", boxes_.boxes[0].title);
  EXPECT_EQ(platform::MsgIcon::Exclamation, boxes_.boxes[0].icon);
  EXPECT_EQ(id_write_text::Failed(false, "[COM通信エラー]"), Text(w->lblMessage));
}

TEST_F(FrmIDWriteTest, AsTheWizardPageItWalksThroughEveryStation) {
  Setting.Groups[1].Enable = 0;
  for (int s = 1; s <= 3; ++s) Setting.Groups[2].Pluvets[s].Enable = 0;  // stations 4 and 5 of group 2
  frmIDWrite* w = Open(true);
  EXPECT_EQ("プルベット接続ウィザード - ID書き込み", w->windowTitle().toStdString());
  EXPECT_FALSE(w->lblGroupName->isHidden());
  EXPECT_TRUE(w->cboGroupName->isHidden());
  EXPECT_EQ("次へ(&N)", w->cmdFinish->text().toStdString());
  EXPECT_FALSE(w->cmdFinish->isEnabled());
  EXPECT_EQ("グループ2", Text(w->lblGroupName));
  EXPECT_EQ("地点2-4", Text(w->lblPluvetName));
  EXPECT_EQ("04", Text(w->lblPluvetID));

  w->cmdSkip->click();  // station 4 skipped
  EXPECT_EQ("05", Text(w->lblPluvetID));
  w->cboComPort->setCurrentIndex(2);
  emit w->cboComPort->activated(2);
  w->cmdWrite->click();
  EXPECT_EQ(id_write_text::Done(true), Text(w->lblMessage));
  EXPECT_EQ("確認(&C)", w->cmdSkip->text().toStdString());
  EXPECT_EQ(1, server_.stopped);
  w->cmdSkip->click();  // 確認: no station left
  EXPECT_EQ(id_write_text::AllDone(), Text(w->lblMessage));
  EXPECT_EQ("--", Text(w->lblGroupID));
  EXPECT_EQ("--", Text(w->lblPluvetID));
  EXPECT_FALSE(w->cmdWrite->isEnabled());
  EXPECT_FALSE(w->cmdSkip->isEnabled());
  EXPECT_FALSE(w->cboComPort->isEnabled());
  EXPECT_TRUE(w->cmdFinish->isEnabled());
  w->cmdFinish->click();
  EXPECT_EQ((std::vector<std::string>{"next"}), events);
  EXPECT_EQ(1, server_.started);
}

TEST_F(FrmIDWriteTest, OnTheFirstRunTheLinksAreNeitherStoppedNorStarted) {
  Setting.RunFirst = -1;
  frmIDWrite* w = Open(true);
  w->cboComPort->setCurrentIndex(2);
  emit w->cboComPort->activated(2);
  Setting.Groups[1].Pluvets[1].Enable = -1;
  w->cmdWrite->click();  // station 1 of group 1: the simulator plays station 5 of group 2, which takes any IDs
  w->cmdPrev->click();
  EXPECT_EQ((std::vector<std::string>{"prev"}), events);
  EXPECT_EQ(0, server_.stopped);
  EXPECT_EQ(0, server_.started);
}

TEST_F(FrmIDWriteTest, CancellingTheWizardAsksAndEndsIt) {
  frmIDWrite* w = Open(true);
  w->cboComPort->setCurrentIndex(2);
  emit w->cboComPort->activated(2);
  w->cmdWrite->click();
  boxes_.answers = {platform::MsgResult::Cancel, platform::MsgResult::Ok};
  w->show();
  EXPECT_FALSE(w->close());  // Cancel in the confirmation: the page stays
  EXPECT_TRUE(events.empty());
  w->cmdCancel->click();
  ASSERT_EQ(2u, boxes_.boxes.size());
  EXPECT_EQ("プルベット接続ウィザードを終了しますか？", boxes_.boxes[1].text);
  EXPECT_EQ("終了確認", boxes_.boxes[1].title);
  EXPECT_EQ((std::vector<std::string>{"ended"}), events);
  EXPECT_EQ(1, server_.started);  // the links stopped for the write run again
}

}  // namespace
}  // namespace orvane
