// The wired-collection window: its lists, its states while a transfer runs,
// the abort, a removed device and the ways it can be closed.
#include "maint/qt/frmCableCollect.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "MaintWindowFixture.h"
#include "maint/qt/clsProgressBar.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

// Converts a label's text to std::string so it compares directly with the UTF-8 literals in the
// expectations.
std::string Text(const QLabel* l) { return l->text().toStdString(); }

class FrmCableCollectTest : public test::MaintWindowFixture {
 protected:
  // The default wall clock, 14:15 JST on 12 December 2026, is why the time list opens on 15:00,
  // the end of the current hour; subclasses pass simulator faults through `faults`.
  explicit FrmCableCollectTest(std::vector<std::string> faults = {}, int64_t utc = test::JstToUtc(2026, 12, 12, 14, 15))
      : MaintWindowFixture(std::move(faults), utc) {}

  // Both hooks are set before the window is returned, so every station and record of a run is seen
  // by the test.
  std::unique_ptr<frmCableCollect> Open() {
    auto w = std::make_unique<frmCableCollect>(collector_.get(), &desktop_, nullptr, console_.get(), &timers_);
    w->followStation = [this](int g, int s) { stations.push_back({g, s}); };
    // The count goes up before `onRecord` runs, so a hook that checks `records == 1` acts while
    // the first record is being handled, in the middle of the transfer.
    w->followRecord = [this](double, bool) {
      ++records;
      if (onRecord) onRecord();
    };
    return w;
  }
  // 時刻指定 13:00 of 12 December, to the newest record, on COM3.
  static void ChooseBlock(frmCableCollect& w) {
    // Choosing the timed option first enables the year, month, day and time lists; with option 0
    // they stay disabled.
    w.optTimeRange[1]->click();
    w.cboYear->setCurrentText("2026");
    w.cboMonth->setCurrentText("12");
    w.cboDay->setCurrentText("12");
    w.cboTime->setCurrentText("13:00");
    w.chkLast->setChecked(true);
    // The port list starts at COM1, so index 2 is COM3.
    w.cboComPort->setCurrentIndex(2);
  }
  // Parses the day file of 12 December 2026 for group 2, station 5, and counts its records, so a
  // test can check what a run saved.
  size_t DayRecords() const {
    return ReadDayFileText(test::ReadFileBytes(Setting.DataFolder + "/" + DayFileName(2026, 12, 12, 2, 5)))
        .records.size();
  }

  // Each (group, station) pair the window reports through `followStation`, in order.
  std::vector<std::pair<int, int>> stations;
  int records = 0;
  // Runs on each record, after `records` has gone up; left empty, it does nothing.
  std::function<void()> onRecord;
};

TEST_F(FrmCableCollectTest, OpensWithTheLinksStoppedAndTheContinuationChosen) {
  auto w = Open();
  // Opening the window stops the links once; they are not started again until the window closes.
  EXPECT_EQ(1, server_.stopped);
  EXPECT_EQ("有線収集", w->windowTitle().toStdString());
  EXPECT_EQ("パソコンとプルベット本体をシリアルケーブルで接続して下さい。", Text(w->lblMessage));
  EXPECT_TRUE(w->optTimeRange[0]->isChecked());
  for (QWidget* list :
       {static_cast<QWidget*>(w->cboYear), static_cast<QWidget*>(w->cboMonth), static_cast<QWidget*>(w->cboDay),
        static_cast<QWidget*>(w->cboTime), static_cast<QWidget*>(w->chkLast)})
    EXPECT_FALSE(list->isEnabled());
  EXPECT_TRUE(w->chkLast->isChecked());
  EXPECT_EQ("2003", w->cboYear->itemText(0).toStdString());
  EXPECT_EQ("2026", w->cboYear->currentText().toStdString());
  EXPECT_EQ("12", w->cboMonth->currentText().toStdString());
  // December has 31 days.
  EXPECT_EQ(31, w->cboDay->count());
  EXPECT_EQ("12", w->cboDay->currentText().toStdString());
  EXPECT_EQ(24, w->cboTime->count());
  EXPECT_EQ("15:00", w->cboTime->currentText().toStdString());  // the end of the current hour
  EXPECT_EQ("COM1", w->cboComPort->currentText().toStdString());
  // The list holds 20 ports, COM1 to COM20.
  EXPECT_EQ(20, w->cboComPort->count());
  EXPECT_EQ(0, w->Progress.pValue());
  EXPECT_EQ("実行(&R)", w->cmdRun->text().toStdString());
}

TEST_F(FrmCableCollectTest, DayListFollowsMonthAndYear) {
  auto w = Open();
  w->optTimeRange[1]->click();
  EXPECT_TRUE(w->cboYear->isEnabled());
  w->cboYear->setCurrentText("2024");
  // Index 1 is February. `activated` is emitted by hand because Qt sends it only on user
  // interaction, not on `setCurrentIndex`.
  w->cboMonth->setCurrentIndex(1);
  emit w->cboMonth->activated(1);
  // 2024 is a leap year, so February has 29 days; the chosen day goes back to 01.
  EXPECT_EQ(29, w->cboDay->count());
  EXPECT_EQ("01", w->cboDay->currentText().toStdString());
  w->cboYear->setCurrentText("2025");
  emit w->cboYear->activated(w->cboYear->currentIndex());
  // In 2025 February has 28 days, and index 3 (April) has 30.
  EXPECT_EQ(28, w->cboDay->count());
  w->cboMonth->setCurrentIndex(3);
  emit w->cboMonth->activated(3);
  EXPECT_EQ(30, w->cboDay->count());
  w->optTimeRange[2]->click();
  // Option 2 disables the day list again.
  EXPECT_FALSE(w->cboDay->isEnabled());
}

TEST_F(FrmCableCollectTest, ReopeningKeepsTheComPortChosenLast) {
  {
    auto w = Open();
    w->cboComPort->setCurrentIndex(2);
    emit w->cboComPort->activated(2);
  }
  auto w = Open();
  EXPECT_EQ("COM3", w->cboComPort->currentText().toStdString());
}

TEST_F(FrmCableCollectTest, ThirteenRecordsOfAChosenBlock) {
  auto w = Open();
  ChooseBlock(*w);
  // While it runs, every choice is locked and the window cannot be closed.
  onRecord = [&] {
    if (records != 1) return;
    EXPECT_TRUE(w->Running());
    EXPECT_EQ("中止(&A)", w->cmdRun->text().toStdString());
    EXPECT_TRUE(w->cmdRun->isEnabled());
    EXPECT_FALSE(w->cmdExit->isEnabled());
    EXPECT_FALSE(w->cmdHelp->isEnabled());
    EXPECT_FALSE(w->cboComPort->isEnabled());
    EXPECT_FALSE(w->optTimeRange[1]->isEnabled());
    EXPECT_FALSE(w->cboTime->isEnabled());
    EXPECT_FALSE(w->close());
  };
  w->cmdRun->click();
  EXPECT_EQ("データ収集中...\r\n13 / 13 (100% 完了)\r\n\r\nデータ収集を完了しました。", Text(w->lblMessage));
  EXPECT_EQ(100, w->Progress.pValue());
  EXPECT_EQ((std::vector<std::pair<int, int>>{{2, 5}}), stations);
  EXPECT_EQ(13, records);
  // All 13 records of the block reach the day file: 13 / 13 is 100%.
  EXPECT_EQ(13u, DayRecords());
  EXPECT_FALSE(w->Running());
  EXPECT_EQ("実行(&R)", w->cmdRun->text().toStdString());
  EXPECT_TRUE(w->cmdExit->isEnabled());
  EXPECT_TRUE(w->cboTime->isEnabled());
  EXPECT_FALSE(console_->IsOpen());
  // The links stay stopped after the run; only closing the window starts them again.
  EXPECT_EQ(0, server_.started);
}

TEST_F(FrmCableCollectTest, AbortKeepsTheWindowBusyUntilTheTransferReturns) {
  auto w = Open();
  ChooseBlock(*w);
  // The abort comes at the second record, but the request already running still delivers its 6
  // records: 6 / 13 = 0.46, shown as 46%.
  onRecord = [&] {
    if (records != 2) return;
    w->cmdRun->click();  // 中止
    EXPECT_TRUE(CableAbort);
    // Nothing can start a second transfer or restart the links meanwhile.
    EXPECT_FALSE(w->cmdRun->isEnabled());
    EXPECT_FALSE(w->cmdExit->isEnabled());
    EXPECT_TRUE(w->Running());
  };
  w->cmdRun->click();
  EXPECT_EQ("データ収集中...\r\n6 / 13 (46% 完了)\r\n\r\nデータ収集が中止されました。", Text(w->lblMessage));
  EXPECT_EQ(6u, DayRecords());
  EXPECT_FALSE(w->Running());
  EXPECT_TRUE(w->cmdRun->isEnabled());
  EXPECT_EQ(0, server_.started);
}

TEST_F(FrmCableCollectTest, ARemovedDeviceEndsTheTransfer) {
  auto w = Open();
  ChooseBlock(*w);
  onRecord = [&] {
    // COM7 is not the console's port, yet its removal still ends the transfer, and the message
    // names it.
    if (records == 1) desktop_.RaiseDeviceRemoved("COM7");
  };
  w->cmdRun->click();
  EXPECT_FALSE(console_->IsOpen());
  EXPECT_EQ("COM7が取り外されたため、COM通信を終了しました。(COM= 3)\r\nデータ収集が中止されました。",
            Text(w->lblMessage));
  EXPECT_EQ(46, w->Progress.pValue());  // how far it came
  EXPECT_EQ(1, LogCount(2, " [MAT NG]MAT通信NG(COM=3)\r\n")) << Log(2);
  const std::vector<std::string> commands = Commands();
  // Only the first salvage request is sent; the removal comes before a second one.
  EXPECT_EQ(1, std::count_if(commands.begin(), commands.end(),
                             [](const std::string& c) { return c.rfind("salvage", 0) == 0; }));
  EXPECT_FALSE(w->Running());
}

// The console's own port lost mid-transfer (its adapter pulled) is named
// as the console's other port errors are, not only as an abort.
class FrmCableCollectPortLost : public FrmCableCollectTest {
 protected:
  // The simulator closes the console's port at its second salvage request, so the first request's
  // 6 records are kept and the bar stops at 46.
  FrmCableCollectPortLost() : FrmCableCollectTest({"close-port:2@2.5"}) {}
};

TEST_F(FrmCableCollectPortLost, TheEndNamesTheLostPort) {
  auto w = Open();
  ChooseBlock(*w);
  w->show();
  w->cmdRun->click();
  // The progress text ends with the collection; the bar keeps how far it came.
  EXPECT_EQ(
      "COM通信が切断されました。(COM= 3)\r\n"
      "指定したCOMポートが使用可能か確認してください。\r\nデータ収集が中止されました。",
      Text(w->lblMessage));
  EXPECT_EQ(46, w->Progress.pValue());
  EXPECT_EQ(6u, DayRecords());
  EXPECT_FALSE(w->Running());
  EXPECT_TRUE(boxes_.boxes.empty());
  // Processes pending events so the label's layout has settled before its height is measured.
  QApplication::processEvents();
  // Every line of the text in view.
  EXPECT_GE(w->lblMessage->height(), w->lblMessage->heightForWidth(w->lblMessage->width()));
  // Saves a picture of the window in the build directory, and checks that the save worked.
  EXPECT_TRUE(w->grab().save(QString(ORVANE_BINARY_DIR) + "/maint_cable_collect_port_lost.png"));
}

// The station names itself while the removal is on its way: the line goes
// to its group, not to none.
TEST_F(FrmCableCollectTest, ADeviceRemovedWhileTheIdsAreReadIsLoggedToTheStationsGroup) {
  auto w = Open();
  ChooseBlock(*w);
  bool removed = false;
  // Fires once, as soon as the console has been sent `rd termid`: the station has named itself,
  // but the IDs are not yet fully read.
  onIdle = [&] {
    if (removed) return;
    const std::vector<std::string> commands = Commands();
    if (std::none_of(commands.begin(), commands.end(),
                     [](const std::string& c) { return c.rfind("rd termid", 0) == 0; }))
      return;
    removed = true;
    desktop_.RaiseDeviceRemoved("COM7");
  };
  w->cmdRun->click();
  ASSERT_TRUE(removed);
  EXPECT_EQ(1, LogCount(2, " [MAT NG]MAT通信NG(COM=3)\r\n")) << Log(2);
  // Nothing is logged under group 1: the NG line goes only to the station's own group 2.
  EXPECT_EQ(0, LogCount(1, "[MAT NG]")) << Log(1);
  EXPECT_TRUE(Text(w->lblMessage).ends_with("データ収集が中止されました。")) << Text(w->lblMessage);
  EXPECT_FALSE(w->Running());
}

// The port lost before the station has named itself is said too (a
// station that does not answer is not).
TEST_F(FrmCableCollectTest, APortLostWhileTheIdsAreReadIsSaid) {
  auto w = Open();
  ChooseBlock(*w);
  bool removed = false;
  onIdle = [&] {
    // Fires once the console has been sent `rd sysid`, before the station can have named itself,
    // which is why `stations` stays empty.
    if (removed || console_->Written().find("rd sysid") == std::string::npos) return;
    removed = true;
    desktop_.RaiseDeviceRemoved("COM3");
  };
  w->cmdRun->click();
  ASSERT_TRUE(removed);
  // The lost-port lines are added under the instruction, which is still shown because no progress
  // text has replaced it.
  EXPECT_EQ(
      "パソコンとプルベット本体をシリアルケーブルで接続して下さい。\r\n\r\nCOM通信が切断されました。(COM= 3)\r\n"
      "指定したCOMポートが使用可能か確認してください。\r\nデータ収集が中止されました。",
      Text(w->lblMessage));
  EXPECT_TRUE(stations.empty());
  EXPECT_FALSE(w->Running());
  EXPECT_FALSE(CableRunning);
}

// A run refused before it starts shows the instruction again, not the end
// of the run before it.
TEST_F(FrmCableCollectTest, ARefusedRunShowsNothingOfThePreviousRun) {
  auto w = Open();
  ChooseBlock(*w);
  w->cmdRun->click();
  ASSERT_TRUE(Text(w->lblMessage).ends_with("データ収集を完了しました。")) << Text(w->lblMessage);
  ASSERT_EQ(100, w->Progress.pValue());
  // Disabling the station after a finished run makes the next Run be refused before it starts.
  Setting.Groups[2].Pluvets[5].Enable = 0;
  w->cmdRun->click();
  ASSERT_EQ(1u, boxes_.boxes.size());
  EXPECT_EQ("パソコンとプルベット本体をシリアルケーブルで接続して下さい。", Text(w->lblMessage));
  // The refusal also puts the bar back to 0 from the previous 100.
  EXPECT_EQ(0, w->Progress.pValue());
}

TEST_F(FrmCableCollectTest, ARefusedStationLeavesTheWindowIdle) {
  Setting.Groups[2].Pluvets[5].Enable = 0;
  auto w = Open();
  ChooseBlock(*w);
  w->cmdRun->click();
  ASSERT_EQ(1u, boxes_.boxes.size());
  // The station is disabled before the window opens, so the very first Run is refused with this
  // box.
  EXPECT_EQ("グループID: 2, プルベットID: 5は登録されていません。", boxes_.boxes[0].text);
  EXPECT_EQ("パソコンとプルベット本体をシリアルケーブルで接続して下さい。", Text(w->lblMessage));
  EXPECT_FALSE(w->Running());
  EXPECT_FALSE(CableRunning);
}

TEST_F(FrmCableCollectTest, ExitCloseBoxAndEscapeRestartTheLinks) {
  // Each pass opens a new window, and `server_.started` adds up across passes, so pass `way`
  // expects `way + 1` starts.
  for (int way = 0; way < 3; ++way) {
    auto w = Open();
    w->show();
    if (way == 0) w->cmdExit->click();
    if (way == 1) {
      EXPECT_TRUE(w->close());
    }
    // `reject()` is what Escape calls in a dialog.
    if (way == 2) w->reject();
    EXPECT_FALSE(w->isVisible()) << way;
    EXPECT_EQ(way + 1, server_.started) << way;
  }
}

}  // namespace
}  // namespace orvane
