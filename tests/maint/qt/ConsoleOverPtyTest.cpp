// The maintenance windows end to end: pluvet-sim plays station 5 of group 2
// on a pseudo-terminal, reached through the program's own serial port,
// timers and event pump on COM3. The program's wall clock is moved to the
// simulator's start (both run in real time from there); every wait is a
// real one, so these tests take seconds each.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "../ConsoleFixture.h"
#include "CaseNames.h"
#include "SimProcess.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "maint/CableFlags.h"
#include "maint/IdWriting.h"
#include "maint/ctlMAT.h"
#include "maint/qt/frmCableCollect.h"
#include "maint/qt/frmIDWrite.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/qt/QtSerialPort.h"
#include "platform/qt/QtTimers.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

// 14:15 JST on 12 December 2026, the simulator's epoch.
constexpr const char* kEpoch = "2026-12-12T05:15:00Z";

// The system clock's ticks with its wall time moved to `utc` at creation.
class MovedClock final : public platform::Clock {
 public:
  explicit MovedClock(int64_t utc) : offsetMs_(utc * 1000 - real_.UtcMilliseconds()) {}
  int64_t UtcSeconds() const override { return UtcMilliseconds() / 1000; }
  int64_t UtcMilliseconds() const override { return real_.UtcMilliseconds() + offsetMs_; }
  int64_t TickMs() const override { return real_.TickMs(); }
  int TimeZoneBias() const override { return -540; }

 private:
  platform::SystemClock real_;
  int64_t offsetMs_;
};

std::string Text(const QLabel* l) { return l->text().toStdString(); }

// A console that answers is given time for its prompt and its replies
// however busy the machine: the program's own limits (a second or two)
// would fail a test whenever the simulator is held up that long.
void Patient(ctlMAT& console) {
  const int limitMs = static_cast<int>(30000 * test::TimeFactor());
  console.openPromptLimitMs = limitMs;
  console.replyLimitMs = limitMs;
}

class ConsoleOverPty : public ::testing::Test {
 protected:
  // `faults` and `extra` as pluvet-sim takes them.
  void Start(const std::vector<std::string>& faults = {}, const std::vector<std::string>& extra = {}) {
    // The program opens the console through a link of a name no other test
    // uses, so that no lock file of another test's port (Qt names them after
    // the path opened, and pseudo-terminal numbers are reused) stands in its way.
    const std::string link = dir_.file("console");
    std::vector<std::string> args = {"--system-id", "26",  "--seed",         "7",           "--stations",   "2=1-5",
                                     "--console",   "2.5", "--console-link", "2.5=" + link, "--reset-time", "200",
                                     "--epoch",     kEpoch};
    for (const std::string& f : faults) {
      args.push_back("--fault");
      args.push_back(f);
    }
    args.insert(args.end(), extra.begin(), extra.end());
    sim_ = std::make_unique<sim::testing::SimProcess>(args);
    bool offered = false;
    for (std::string line = sim_->Line(); !line.empty() && line != "READY"; line = sim_->Line()) {
      if (line.rfind("CONSOLE 2.5 ", 0) == 0) offered = true;
    }
    ASSERT_TRUE(offered) << "pluvet-sim did not offer the console";
    platform::Registry().Set("COM3", link);
  }

  void SetUp() override {
    TimeZoneBias = -540;
    platform::SetCurrentClock(&clock_);
    platform::InstallQtEventPump();
    platform::ResetRegistry(dir_.file("registry.conf"));
    test::UseConsoleNetwork(dir_);
  }
  void TearDown() override {
    sim_.reset();
    platform::SetEventPump(nullptr);
    platform::SetCurrentClock(nullptr);
    platform::ResetRegistry(dir_.file("none.conf"));
  }

  static const std::string& Log() { return Setting.Groups[2].CommLog; }
  static bool Logged(const std::string& line) { return Log().find(" " + line + "\r\n") != std::string::npos; }

  // The IDs the station holds now, read over a console of its own.
  ConsoleIds StationIds() {
    platform::QtSerialPortFactory ports;
    platform::QtTimerFactory timers;
    ctlMAT mat(ports, timers);
    Patient(mat);
    mat.Port = 3;
    ConsoleIds ids;
    if (mat.StartComm()) mat.ReadID(ids);
    mat.StopComm();
    return ids;
  }

  // The ID-writing window from the menu on station 5 of group 2, COM3;
  // patient unless the console is to stay silent.
  std::unique_ptr<frmIDWrite> IdWindow(bool patient = true) {
    auto w = std::make_unique<frmIDWrite>(nullptr, false);
    if (patient) Patient(w->Console());
    w->cboGroupName->setCurrentIndex(1);
    emit w->cboGroupName->activated(1);
    w->cboPluvetName->setCurrentIndex(4);
    emit w->cboPluvetName->activated(4);
    w->cboComPort->setCurrentIndex(2);
    emit w->cboComPort->activated(2);
    return w;
  }

  // The wired-collection window, on 時刻指定 `hour`:00 of 12 December, COM3.
  std::unique_ptr<frmCableCollect> CableWindow(int hour, bool toNewest) {
    auto w = std::make_unique<frmCableCollect>(nullptr);
    Patient(w->Console());
    w->followRecord = [this](double, bool) {
      ++records;
      if (onRecord) onRecord();
    };
    w->optTimeRange[1]->click();
    w->cboYear->setCurrentText("2026");
    w->cboMonth->setCurrentText("12");
    w->cboDay->setCurrentText("12");
    w->cboTime->setCurrentText(QString::fromStdString(FormatTwoDigitsOf(hour) + ":00"));
    w->chkLast->setChecked(toNewest);
    w->cboComPort->setCurrentIndex(2);
    return w;
  }
  static std::string FormatTwoDigitsOf(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

  std::vector<DayRecord> DayFile() const {
    return ReadDayFileText(test::ReadFileBytes(Setting.DataFolder + "/" + DayFileName(2026, 12, 12, 2, 5))).records;
  }

  test::ScopedProgramState state_;
  test::TempDir dir_;
  MovedClock clock_{test::JstToUtc(2026, 12, 12, 14, 15)};
  test::MessageRecorder boxes_;
  std::unique_ptr<sim::testing::SimProcess> sim_;
  int records = 0;
  std::function<void()> onRecord;
};

TEST_F(ConsoleOverPty, WritesAndVerifiesTheStationsIds) {
  Start();
  auto w = IdWindow();
  ASSERT_EQ("05", Text(w->lblPluvetID));
  w->cmdWrite->click();
  EXPECT_EQ(id_write_text::Done(false), Text(w->lblMessage)) << Log();
  EXPECT_TRUE(Logged("[MAT IDWriteStart]ID書き込み開始, グループID=2, プルベットID=5")) << Log();
  EXPECT_TRUE(Logged("[MAT OK]MAT通信OK(COM=3)")) << Log();
  EXPECT_TRUE(Logged("[MAT IDWriteEnd]ID書き込み完了, グループID=2, プルベットID=5")) << Log();
  EXPECT_TRUE(boxes_.boxes.empty());
  const ConsoleIds ids = StationIds();
  EXPECT_EQ(26, ids.systemId);
  EXPECT_EQ(0x14, ids.terminalId);
}

struct Refusal {
  const char* fault;
  const char* reason;
  const char* box;  // the first line of the message box that says it too, or ""
  bool prompts;     // the console gives its prompt (a silent one is waited for as long as the program waits)
};

class RefusingStation : public ConsoleOverPty, public ::testing::WithParamInterface<Refusal> {};

// A write refused with "error", a station that does not come back after its
// reset, a terminal ID that does not read, a console that answers nothing.
TEST_P(RefusingStation, FailsTheWriteAndSaysWhy) {
  Start({GetParam().fault});
  auto w = IdWindow(GetParam().prompts);
  w->cmdWrite->click();
  EXPECT_EQ(id_write_text::Failed(false, GetParam().reason), Text(w->lblMessage)) << Log();
  EXPECT_TRUE(Logged("[MAT NG]MAT通信NG(COM=3)")) << Log();
  EXPECT_FALSE(Logged("[MAT IDWriteEnd]ID書き込み完了, グループID=2, プルベットID=5")) << Log();
  EXPECT_TRUE(w->cmdWrite->isEnabled());
  std::vector<std::string> boxes;  // their first lines
  for (const auto& box : boxes_.boxes) boxes.push_back(box.text.substr(0, box.text.find('\r')));
  EXPECT_EQ(boxes, *GetParam().box ? std::vector<std::string>{GetParam().box} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusingStation,
                         ::testing::Values(Refusal{"refuse-write", "[ID書き込みエラー]", "", true},
                                           Refusal{"no-reboot", "[ID書き込みエラー]", "", true},
                                           Refusal{"no-termid", "[ベリファイエラー]", "", true},
                                           Refusal{"silent-console", "[COM通信エラー]",
                                                   "COM通信に失敗しました。(COM= 3)", false}),
                         test::NameFrom(&Refusal::fault));

TEST_F(ConsoleOverPty, SalvagesThirteenRecordsOfAChosenBlockIntoTheDayFile) {
  Start();
  auto w = CableWindow(13, true);
  w->cmdRun->click();
  EXPECT_EQ("データ収集中...\r\n13 / 13 (100% 完了)\r\n\r\nデータ収集を完了しました。", Text(w->lblMessage)) << Log();
  EXPECT_EQ(13, records);
  const std::vector<DayRecord> day = DayFile();
  ASSERT_EQ(13u, day.size());
  EXPECT_EQ("12:10", PartsToTimeText(day.front().Time));
  EXPECT_EQ("14:10", PartsToTimeText(day.back().Time));
  // Three requests (6 + 6 + 1), each logged with its reply.
  size_t requests = 0;
  for (size_t at = Log().find("[MAT Collect]有線収集 指定時刻=2026/12/12 "); at != std::string::npos;
       at = Log().find("[MAT Collect]有線収集 指定時刻=2026/12/12 ", at + 1))
    ++requests;
  EXPECT_EQ(3u, requests) << Log();
  EXPECT_FALSE(w->Running());
  EXPECT_TRUE(w->cmdExit->isEnabled());
}

TEST_F(ConsoleOverPty, ABlockTheStationDidNotRecordStoresNothing) {
  Start({}, {"--gap", "2.5=2026-12-12T02:00Z..2026-12-12T04:00Z"});
  auto w = CableWindow(12, false);  // 11:10 to 12:00, all in the gap
  w->cmdRun->click();
  EXPECT_EQ("データ収集中...\r\n6 / 6 (100% 完了)\r\n\r\nデータ収集を完了しました。", Text(w->lblMessage)) << Log();
  EXPECT_TRUE(DayFile().empty());
  EXPECT_TRUE(Logged("観測データなし")) << Log();
}

TEST_F(ConsoleOverPty, AbortEndsTheTransferAfterTheRunningRequest) {
  Start();
  auto w = CableWindow(13, true);
  onRecord = [&] {
    if (records == 1) w->cmdRun->click();  // 中止
  };
  w->cmdRun->click();
  EXPECT_EQ("データ収集中...\r\n6 / 13 (46% 完了)\r\n\r\nデータ収集が中止されました。", Text(w->lblMessage)) << Log();
  EXPECT_EQ(6u, DayFile().size());
  EXPECT_FALSE(w->Running());
  EXPECT_TRUE(w->cmdRun->isEnabled());
}

// The console's port closes at its second salvage request, as a pulled
// USB adapter would: the end names the lost port.
TEST_F(ConsoleOverPty, AVanishedDeviceEndsTheTransfer) {
  Start({"close-port:2@2.5"});
  auto w = CableWindow(13, true);
  w->cmdRun->click();
  EXPECT_EQ(
      "COM通信が切断されました。(COM= 3)\r\n"
      "指定したCOMポートが使用可能か確認してください。\r\nデータ収集が中止されました。",
      Text(w->lblMessage))
      << Log();
  EXPECT_EQ(6u, DayFile().size());
  EXPECT_NE(Log().find(" [MAT]通信ポート切断 COM:3"), std::string::npos) << Log();
  EXPECT_FALSE(w->Running());
  EXPECT_FALSE(w->Console().IsOpen());
}

}  // namespace
}  // namespace orvane
