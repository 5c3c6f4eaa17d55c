// The collector without any window: links, request routing and refusals,
// recovery, and the state of the collection, over fake ports and timers.
#include <gtest/gtest.h>

#include <filesystem>

#include "CollectorFixture.h"
#include "FakeSerialPort.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"
#include "server/Collector.h"

using namespace orvane;

namespace {

// Records what the windows would hear.
struct RecordingListener : CollectorListener {
  // Event names are kept in the order heard, so tests can compare whole sequences. The record
  // events keep only the group and station, as "g.s", and drop the time value.
  std::vector<std::string> events;
  // Each status callback pushes to statusTexts and statusKinds together, so the same index pairs a
  // text with its kind.
  std::vector<std::string> statusTexts;
  std::vector<StatusKind> statusKinds;
  std::vector<std::string> logLines;
  // Each line is prefixed with the group value passed and a colon. The values are core indexes, so
  // a line from the first group's link starts with "0:".
  void LogLine(int32_t g, const std::string& line) override { logLines.push_back(std::to_string(g) + ":" + line); }
  void StatusText(const std::string& text, StatusKind kind) override {
    statusTexts.push_back(text);
    statusKinds.push_back(kind);
  }
  void RecordWritten(int32_t g, int32_t s, double) override {
    events.push_back("RecordWritten:" + std::to_string(g) + "." + std::to_string(s));
  }
  void RecordStored(int32_t g, int32_t s, double) override {
    events.push_back("RecordStored:" + std::to_string(g) + "." + std::to_string(s));
  }
  void CollectingChanged(bool on) override { events.push_back(on ? "Collecting" : "NotCollecting"); }
  void Animation(bool on) override { events.push_back(on ? "AnimationOn" : "AnimationOff"); }
  void ServerStarting() override { events.push_back("ServerStarting"); }
  void ServerStarted() override { events.push_back("ServerStarted"); }
  void ServerStopped() override { events.push_back("ServerStopped"); }
  // "+" marks a passed test and "-" a failed one, after the group value.
  void TestResult(int32_t g, bool ok) override {
    events.push_back("TestResult:" + std::to_string(g) + (ok ? "+" : "-"));
  }
  void NextTest(int32_t g) override { events.push_back("NextTest:" + std::to_string(g)); }
  // Searches the whole list, so it is true if the event was heard at least once, in any position.
  bool Heard(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

class CollectorTest : public test::CollectorFixture {
 protected:
  // The collector's clock is fixed at 12:00:00 JST on 2006-07-20, converted to UTC. That is one
  // hour after the date given to every group in SetUp.
  CollectorTest() : CollectorFixture(test::JstToUtc(2006, 7, 20, 12, 0, 0)) {}
  void SetUp() override {
    CollectorFixture::SetUp();
    // Pumps the shared fake-port state each time the fake timers go idle, so port traffic can move
    // on while the collector waits on a timer.
    timers.SetIdleHook([this] { ports.state->Pump(); });
    // Group 2 is in use with its port off.
    for (int g : {1, 2}) AddGroup(g, g == 1, {1}, test::LocalDate(2006, 7, 20, 11, 0));
    for (int g : {1, 2}) Setting.Groups[g].Channel = static_cast<uint8_t>(10 + g);
    // The collector is built only after the groups and channels are in Setting. The recorder is
    // added here, so every test hears events from the first call on.
    collector = std::make_unique<Collector>(ports, timers);
    collector->AddListener(&heard);
  }
  // The READ_DATA requests written to the ports so far.
  int ReadRequestsSent() const {
    int n = 0;
    // A write of exactly 550 bytes counts as one READ_DATA request. Shorter writes, such as the
    // dial string "ATD20\r", are not counted.
    for (const std::string& w : ports.state->writes) n += w.size() == 550 ? 1 : 0;  // one preamble per send
    return n;
  }

  // Tests change ports.state (exists, modemAnswers) before StartServer to make a port fail to open
  // or a modem stay silent.
  test::FakeSerialPortFactory ports;
  RecordingListener heard;
};

TEST_F(CollectorTest, StartConfiguresGroupsInUseAndStartsOnlyEnabledPorts) {
  collector->StartServer();
  EXPECT_TRUE(collector->Core(0).LinkUp());
  EXPECT_EQ(collector->Core(0).ReadCycle, 600);
  EXPECT_EQ(collector->Core(0).Ch, 11);
  // Group 2: configured, not started.
  EXPECT_FALSE(collector->Core(1).ServerEnable);
  EXPECT_EQ(collector->Core(1).Port, 2);
  EXPECT_EQ(collector->Core(1).ReadCycle, 600);
  EXPECT_EQ(heard.events.front(), "ServerStarting");
  EXPECT_EQ(heard.events.back(), "ServerStarted");
  // An unknown cycle text leaves the controls as they are.
  Setting.ReadCycle = "5分";
  // "5分" is not a cycle text the collector knows, so Core(0) keeps the 600 it was given at start.
  collector->SetReadCycle();
  EXPECT_EQ(collector->Core(0).ReadCycle, 600);
  collector->StopServer();
  EXPECT_FALSE(collector->Core(0).PortIsOpen());
  EXPECT_EQ(heard.events.back(), "ServerStopped");
}

// Every control in use, started or not, holds the data folder, and a
// started one hands it on to its sequence; a new folder is made and reaches
// the controls without restarting a link.
TEST_F(CollectorTest, TheDataFolderReachesEveryControlInUse) {
  collector->StartServer();
  // The folder is expected with a trailing backslash, as AddBackslash gives it.
  const std::string folder = AddBackslash(dir.file("Data"));
  EXPECT_EQ(collector->Core(0).Path, folder);
  EXPECT_EQ(collector->Core(0).Sequence().Path, folder);
  EXPECT_EQ(collector->Core(1).Path, folder);  // port off: configured only
  EXPECT_EQ(collector->Core(2).Path, "");      // not in use

  Setting.DataFolder = dir.file("Other/Data");
  // The link stays up through ResetDataFolder, which makes the new folder. Core(2) is not in use
  // and keeps an empty path.
  collector->ResetDataFolder();
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("Other/Data")));
  EXPECT_EQ(collector->Core(0).Path, AddBackslash(dir.file("Other/Data")));
  EXPECT_EQ(collector->Core(1).Path, AddBackslash(dir.file("Other/Data")));
  EXPECT_EQ(collector->Core(2).Path, "");
  EXPECT_TRUE(collector->Core(0).LinkUp());
}

TEST_F(CollectorTest, RequestsForAGroupWithItsPortOffAreRefused) {
  // Index 1 is the second group, so the message names グループID=2. Each refused request adds one box,
  // and ignored ones add none.
  EXPECT_EQ(collector->ManualReadGroup(1), RequestResult::kRefused);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "エラー");
  EXPECT_EQ(boxes.boxes[0].text,
            "グループID=2のCOMポートが無効の状態です。\r\n"
            "「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。");
  EXPECT_EQ(collector->ComTest(1, 0, true), RequestResult::kRefused);
  EXPECT_EQ(boxes.boxes.size(), 2u);
  // Not in use: ignored without a message.
  EXPECT_EQ(collector->ManualReadGroup(5), RequestResult::kIgnored);
  EXPECT_EQ(collector->ManualRead(0, 7), RequestResult::kIgnored);
  EXPECT_EQ(boxes.boxes.size(), 2u);
}

TEST_F(CollectorTest, WholeSystemRequestWithoutAnyEnabledPort) {
  // Group 1 was the only group with its port enabled, so the whole-system read has no port to use
  // and is refused with a single box.
  Setting.Groups[1].ComEnable = 0;
  EXPECT_EQ(collector->ManualReadAll(), RequestResult::kRefused);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            "COMポートが有効なグループがありません。\r\n"
            "「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。");
}

TEST_F(CollectorTest, GroupWhosePortFailedToOpenIsRefusedWithThePortMessage) {
  // With no port present, StartServer cannot open COM1. Later requests are refused with the port
  // message, and no job is queued.
  ports.state->exists = false;
  collector->StartServer();
  EXPECT_EQ(collector->LastDataReadAll(), RequestResult::kRefused);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "COMポートエラー");
  EXPECT_EQ(boxes.boxes[0].text,
            "COMポートのオープンに失敗しました。(COM= 1)\r\n\r\n"
            "「設定」－「接続設定」－「グループ情報設定」メニューで    \r\n"
            "指定したCOMポートが使用可能か確認してください。");
  EXPECT_FALSE(collector->Core(0).Sequence().IsExistQueue());
}

// The link only reports a station it cannot ask; the collector says it, at
// the moment the request would have been queued, in every mode.
TEST_F(CollectorTest, StationWithoutARouteIsNamedInAMessage) {
  // Clearing station 1's standard route makes the request report kAsked, but the box is shown
  // instead of a queued job.
  Setting.Groups[1].Pluvets[1].Route[1][1] = 0;
  collector->StartServer();
  EXPECT_EQ(collector->LastDataRead(0, 0), RequestResult::kAsked);  // one request
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "グループID: 1, プルベットID: 1の標準通信ルートが未設定です。");
  EXPECT_EQ(boxes.boxes[0].title, "実行エラー");
  EXPECT_EQ(boxes.boxes[0].icon, platform::MsgIcon::Exclamation);
  EXPECT_EQ(boxes.boxes[0].buttons, platform::MsgButtons::Ok);
  EXPECT_FALSE(collector->Core(0).Sequence().IsExistQueue());
}

TEST_F(CollectorTest, SilentModemRefusesTheFirstTestStepOnly) {
  // With the modem silent, only a test started as a first step (true) is refused with the modem
  // box. A later step (false) is asked without another box.
  ports.state->modemAnswers = false;
  collector->StartServer();
  EXPECT_EQ(collector->ComTest(0, 0, true), RequestResult::kRefused);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "無線モデムエラー");
  EXPECT_EQ(boxes.boxes[0].text,
            "無線機との通信(初期化)に失敗しました。(COM= 1)\r\n\r\n"
            "「設定」－「接続設定」－「グループ情報設定」メニューで指定した\r\n"
            "COMポートに、正しく無線機が接続されているか確認してください。");
  EXPECT_EQ(collector->ComTest(0, 0, false), RequestResult::kAsked);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  collector->StopComTest(0);
  EXPECT_FALSE(collector->Core(0).Sequence().TestMode());
}

TEST_F(CollectorTest, ChosenHourReachesTheGroup) {
  collector->StartServer();
  // The chosen hour ends at 12:00, so the log asks for the six ten-minute records 11:10 through
  // 12:00. One READ_DATA request is sent.
  const ChosenHour hour{test::LocalDate(2006, 7, 20, 12), false};
  EXPECT_EQ(collector->SelectRead(0, 0, hour), RequestResult::kAsked);
  EXPECT_EQ(ReadRequestsSent(), 1);
  const std::string log = Setting.Groups[1].CommLog;
  EXPECT_NE(log.find("[DataRead]データREAD要求 指定時刻=2006/07/20 11:10:00 個数=6"), std::string::npos) << log;
}

TEST_F(CollectorTest, LogLinesGoToTheGroupLogAndClockSettingsAreSaved) {
  // With LogCollection at -1, StartServer also writes a collection log file under Log, besides the
  // group's CommLog.
  Setting.LogCollection = -1;
  collector->StartServer();
  EXPECT_NE(Setting.Groups[1].CommLog.find("[Program Version]1.1.4\r\n"), std::string::npos);
  EXPECT_FALSE(test::ReadFileBytes(dir.file("Log/ZQ060720_01.log")).empty());
  ASSERT_FALSE(heard.logLines.empty());
  EXPECT_EQ(heard.logLines.front().rfind("0:", 0), 0u);
  // TimeWrote(1) stores station 1's write time within an hour of the fixed clock and saves it to
  // orvane.ini as text.
  collector->Core(0).TimeWrote(1);
  EXPECT_NEAR(Setting.Groups[1].Pluvets[1].LastWriteTimeDate, test::LocalDate(2006, 7, 20, 12, 0, 0), 1.0 / 24);
  EXPECT_NE(test::ReadFileBytes(dir.file("orvane.ini")).find("LastWriteTimeDate=2006/07/20 12:00"), std::string::npos);
}

TEST_F(CollectorTest, StatusTextsTestResultsAndStoredRecordsReachTheWindows) {
  // These calls go to Core(1), so the events carry 1, the core index, and not the group ID 2.
  collector->Core(1).StatusText("[NoData]観測データ無し", StatusKind::kNoData);
  EXPECT_EQ(heard.statusTexts.back(), "[NoData]観測データ無し");
  EXPECT_EQ(heard.statusKinds.back(), StatusKind::kNoData);
  collector->Core(1).TestLog(true);
  collector->Core(1).NextTest();
  collector->Core(1).RecordWritten(4, test::LocalDate(2006, 7, 20, 12));
  collector->Core(1).RecordStored(4, test::LocalDate(2006, 7, 20, 12));
  EXPECT_EQ(heard.events,
            (std::vector<std::string>{"TestResult:1+", "NextTest:1", "RecordWritten:1.4", "RecordStored:1.4"}));
}

// The collection runs from the first group's send until the last group at
// work is done: a group whose answers come late keeps it running.
TEST_F(CollectorTest, CollectingFromASendUntilTheLastGroupIsDone) {
  // Expected events: Collecting once at the first send, AnimationOn for each group's send, then
  // AnimationOff and NotCollecting when the last queue runs out. ManualRequestMade ends the manual
  // collection because no job was queued.
  collector->SetManualCollecting(true);
  collector->Core(0).JobSending();
  EXPECT_TRUE(collector->Collecting());
  collector->Core(1).JobSending();  // already collecting: no second event
  collector->Core(0).WaitEnded();
  collector->Core(1).QueueRanOut();
  EXPECT_TRUE(collector->Collecting()) << "group 1 still waits for its answer";
  EXPECT_TRUE(collector->ManualCollecting()) << "a group's run-out does not end a manual collection";
  collector->Core(0).QueueRanOut();
  EXPECT_FALSE(collector->Collecting());
  collector->ManualRequestMade();
  EXPECT_FALSE(collector->ManualCollecting()) << "its request queued no job";
  EXPECT_EQ(heard.events,
            (std::vector<std::string>{"Collecting", "AnimationOn", "AnimationOn", "AnimationOff", "NotCollecting"}));
}

// A busy day file met by one group stops the collection of every group.
TEST_F(CollectorTest, BusyDayFileStopsEveryGroup) {
  // Group 2's port is enabled too, so both groups queue work. The events are then cleared so only
  // the stop's own events are compared.
  Setting.Groups[2].ComEnable = -1;
  collector->StartServer();
  collector->ManualReadAll();
  ASSERT_TRUE(collector->Core(0).Sequence().IsExistQueue());
  ASSERT_TRUE(collector->Core(1).Sequence().IsExistQueue());
  ASSERT_TRUE(collector->Collecting());
  collector->SetManualCollecting(true);
  heard.events.clear();

  // One group's busy day file clears both groups' queues, disarms group 1's timeout, and ends both
  // the collection and the manual collection.
  collector->Core(1).StoppedFileBusy(true);
  EXPECT_FALSE(collector->Core(0).Sequence().IsExistQueue());
  EXPECT_FALSE(collector->Core(1).Sequence().IsExistQueue());
  EXPECT_FALSE(collector->Core(0).TimeoutArmed());
  EXPECT_FALSE(collector->Collecting());
  EXPECT_FALSE(collector->ManualCollecting());
  EXPECT_EQ(heard.statusTexts.back(), "収集停止");
  EXPECT_EQ(heard.statusKinds.back(), StatusKind::kDataFile);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"NotCollecting", "AnimationOff"}));

  // Not collecting any more, or not a 10-minute record: no stop text.
  heard.statusTexts.clear();
  // By this point nothing is collecting, and false marks a record other than a 10-minute one.
  // Neither call gives the stop text.
  collector->Core(0).StoppedFileBusy(true);
  collector->Core(0).JobSending();
  collector->Core(0).StoppedFileBusy(false);
  EXPECT_TRUE(heard.statusTexts.empty());
}

TEST_F(CollectorTest, EndlessRetriesOnlyForAManualCollectionWithInfinityChosen) {
  collector->StartServer();
  // Infinity alone does not give endless retries. The first read, made with the collect window
  // closed, logs no 無限 count.
  CollectSet.Infinity = -1;
  collector->ManualReadGroup(0);
  EXPECT_EQ(Setting.Groups[1].CommLog.find("リトライ残り回数=無限"), std::string::npos);
  // Drops the first read's job before the window is opened and the group is asked again.
  collector->RemoveJobAll();
  collector->SetCollectWindowOpen(true);
  collector->ManualReadGroup(0);
  EXPECT_NE(Setting.Groups[1].CommLog.find("リトライ残り回数=無限"), std::string::npos);
}

TEST_F(CollectorTest, PowerSuspendHoldsTheGroupUntilItsNextSend) {
  collector->StartServer();
  // Only group 1 (index 0) was started, so only it gets the resume flag. Its port closes but its
  // schedule keeps running.
  collector->PowerSuspend();
  EXPECT_TRUE(collector->GetResumeFlag(0));
  EXPECT_FALSE(collector->GetResumeFlag(1));
  EXPECT_TRUE(collector->Core(0).ScheduleRunning());
  EXPECT_FALSE(collector->Core(0).PortIsOpen());
  collector->ManualReadGroup(0);  // the send reopens the port first
  EXPECT_FALSE(collector->GetResumeFlag(0));
  EXPECT_TRUE(collector->Core(0).PortIsOpen());
  EXPECT_EQ(ReadRequestsSent(), 1);
}

TEST_F(CollectorTest, DeviceRemovalRestartsTheGroupOnThatPort) {
  collector->StartServer();
  const size_t before = ports.state->writes.size();
  // Group 2's port is off, so removing COM2 writes nothing. Removing COM1 logs a server-stop line
  // after 30 dashes and brings group 1's link back up.
  collector->DeviceRemoveComplete("COM2");  // group 2's port is off
  EXPECT_EQ(ports.state->writes.size(), before);
  collector->DeviceRemoveComplete("COM1");
  EXPECT_NE(Setting.Groups[1].CommLog.rfind(std::string(30, '-') + "サーバ停止"), std::string::npos);
  EXPECT_TRUE(collector->Core(0).LinkUp());
}

TEST_F(CollectorTest, PortSettingChangesStopOrRestartOnlyTheGroupsConcerned) {
  collector->StartServer();
  Setting.Groups[1].Channel = 20;
  // The channel change redials with "ATD20\r" and keeps the link up. Disabling the port later
  // stops the group and drops its queued job.
  collector->CheckPortCh();
  EXPECT_EQ(collector->Core(0).Ch, 20);
  EXPECT_TRUE(collector->Core(0).LinkUp());
  EXPECT_EQ(ports.state->writes.back(), "ATD20\r");

  collector->ManualReadGroup(0);
  Setting.Groups[1].ComEnable = 0;
  collector->CheckPortCh();
  EXPECT_FALSE(collector->Core(0).ServerEnable);
  EXPECT_FALSE(collector->Core(0).Sequence().IsExistQueue());
}

TEST_F(CollectorTest, ListenerRemovedDuringAnEventHearsNoMore) {
  RecordingListener other;
  struct Closer : CollectorListener {
    Collector* c;
    CollectorListener* other;
    void Animation(bool) override { c->RemoveListener(other); }
  } closer;
  closer.c = collector.get();
  closer.other = &other;
  // Closer is added before other. When StartMovie's Animation event reaches Closer, other is
  // removed and never hears it, while heard, added in SetUp, still gets AnimationOn.
  collector->AddListener(&closer);
  collector->AddListener(&other);
  collector->StartMovie();
  EXPECT_TRUE(other.events.empty());
  EXPECT_TRUE(heard.Heard("AnimationOn"));
}

}  // namespace
