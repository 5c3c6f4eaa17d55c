#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "CaseNames.h"
#include "FakeSerialPort.h"
#include "SequenceFixture.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/Commands.h"
#include "link/FrameScanner.h"
#include "link/LittleEndian.h"
#include "link/ctlCore.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"

using namespace orvane;

namespace {

struct RecordingHost : CoreHost {
  std::vector<std::string> lines;
  std::vector<std::string> statusTexts;
  std::vector<IncompleteReason> incomplete;
  std::vector<bool> testResults;
  std::function<void()> onNextTest;  // what the test window does at the go-ahead
  void EventLog(int32_t, const std::string& line) override { lines.push_back(line); }
  void TestLog(int32_t, bool result) override { testResults.push_back(result); }
  void NextTest(int32_t) override {
    if (onNextTest) onNextTest();
  }
  void StationIncomplete(int32_t, int32_t, double, IncompleteReason why) override { incomplete.push_back(why); }
  void StatusText(int32_t, const std::string& text, StatusKind) override { statusTexts.push_back(text); }
  // The text of each line after its date and time.
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& l : lines) {
      auto first = l.find(' ');
      auto second = l.find(' ', first + 1);
      t.push_back(l.substr(second + 1));
    }
    return t;
  }
};

class CtlCoreTest : public ::testing::Test {
 protected:
  CtlCoreTest() : clock(test::JstToUtc(2006, 7, 20, 9, 59, 0)), timers(clock.clock()) {}

  void SetUp() override {
    TimeZoneBias = -540;
    platform::SetEventPump(&timers);
    timers.SetIdleHook([this] { ports.state->Pump(); });
    platform::ResetRegistry(dir.file("registry.conf"));
    platform::Registry().Set("COM3", "/dev/fake-com3");
    Setting.DataFolder = dir.file("Data");
    Setting.Interval = "0";
    Setting.Retry = "3";
    GroupInfo& g = Setting.Groups[1];
    g.Name = "G1";
    g.Enable = -1;
    g.ComEnable = -1;
    g.ComPort = 3;
    g.Channel = 7;
    core = std::make_unique<ctlCore>(ports, timers, host);
    core->GroupNo = 0;
    core->Port = 3;
    core->Ch = 7;
  }
  void TearDown() override {
    // The hooks may hold a test body's locals; the control's end closes the port.
    ports.state->onClose = nullptr;
    ports.state->onWrite = nullptr;
    core.reset();
    platform::SetEventPump(nullptr);
    platform::ResetRegistry(dir.file("none.conf"));
  }

  test::ScopedProgramState state;
  test::TempDir dir;
  test::ScopedFakeClock clock;
  platform::FakeTimerFactory timers;
  test::FakeSerialPortFactory ports;
  RecordingHost host;
  std::unique_ptr<ctlCore> core;
};

TEST_F(CtlCoreTest, ModemDialogueOfAnAnsweringModem) {
  core->StartServer();
  EXPECT_EQ(ports.state->device, "/dev/fake-com3");
  EXPECT_EQ(ports.state->writes, (std::vector<std::string>{"AT\rAT\r", "ATE0\r", "AT&H0\r", "ATD7\r", "ATD7\r"}));
  EXPECT_TRUE(core->LinkUp());
  EXPECT_TRUE(core->ScheduleRunning());
  EXPECT_TRUE(core->PortOpened(0));
  EXPECT_TRUE(core->ModemReady(0));
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{
                              std::string(30, '-') + "サーバ開始",
                              "[Program Version]1.1.4",
                              "[COM PortOK]通信ポートオープンOK(COM= 3)",
                              "[ModemInitializeOK]無線モデム初期化完了(COM= 3), オンラインモード",
                          }));
}

// A modem left online by a program that ended without its stop (killed, or
// the computer lost power and the modem did not): online it passes
// everything on as data and answers nothing. "+++" with a second without a
// byte before and after it takes it back to its command mode with "OK"; a
// byte within that second makes the pluses data.
class ModemLeftOnline {
 public:
  static constexpr int64_t kGuardMs = 1000;

  ModemLeftOnline(test::FakePortState& port, platform::FakeTimerFactory& timers)
      : port_(port), guard_(timers.Create()) {
    port_.modemAnswers = false;
    port_.onWrite = [this](const std::string& w) { Written(w); };
    guard_->onTimeout = [this] {
      guard_->Stop();
      online_ = false;
      port_.Feed("\r\nOK\r\n");
    };
  }
  bool Online() const { return online_; }
  const std::vector<int64_t>& WriteTicks() const { return writeTicks_; }

 private:
  void Written(const std::string& w) {
    const int64_t now = platform::CurrentClock().TickMs();
    const bool pauseBefore = writeTicks_.empty() || now - writeTicks_.back() >= kGuardMs;
    writeTicks_.push_back(now);
    guard_->Stop();
    if (online_) {
      if (w == "+++" && pauseBefore) guard_->Start(kGuardMs);
      return;
    }
    if (w.rfind("ATD", 0) == 0) {
      online_ = true;
    } else if (w.rfind("AT", 0) == 0) {
      port_.Feed("\r\nOK\r\n");
    }
  }

  test::FakePortState& port_;
  std::unique_ptr<platform::Timer> guard_;
  bool online_ = true;
  std::vector<int64_t> writeTicks_;
};

TEST_F(CtlCoreTest, ModemLeftOnlineIsEscapedHungUpAndSetUpAgain) {
  ModemLeftOnline modem(*ports.state, timers);
  core->StartServer();
  EXPECT_EQ(ports.state->writes, (std::vector<std::string>{"AT\rAT\r", "+++", "ATH\r", "AT\rAT\r", "ATE0\r", "AT&H0\r",
                                                           "ATD7\r", "ATD7\r"}));
  // A second without a byte on either side of the pluses.
  const auto& at = modem.WriteTicks();
  ASSERT_GE(at.size(), 3u);
  EXPECT_GE(at[1] - at[0], ModemLeftOnline::kGuardMs);
  EXPECT_GE(at[2] - at[1], ModemLeftOnline::kGuardMs);
  EXPECT_TRUE(modem.Online());
  EXPECT_TRUE(core->LinkUp());
  EXPECT_TRUE(core->ScheduleRunning());
  EXPECT_TRUE(core->ModemReady(0));
  const std::string retry = "[ModemInitializeRetry]無線モデム応答なし, オンラインモードを解除して再初期化(COM= 3)";
  EXPECT_EQ(host.Texts(), (std::vector<std::string>{
                              std::string(30, '-') + "サーバ開始",
                              "[Program Version]1.1.4",
                              "[COM PortOK]通信ポートオープンOK(COM= 3)",
                              retry,
                              "[ModemInitializeOK]無線モデム初期化完了(COM= 3), オンラインモード",
                          }));
  EXPECT_NE(std::find(host.statusTexts.begin(), host.statusTexts.end(), retry), host.statusTexts.end());
}

// A stop that comes right after a send waits for the modem's guard time
// before its pluses, so the modem leaves its online mode and hangs up
// instead of taking them for data.
TEST_F(CtlCoreTest, StopRightAfterASendStillTakesTheModemOffline) {
  ModemLeftOnline modem(*ports.state, timers);
  core->StartServer();
  ASSERT_TRUE(modem.Online());
  core->SendData(ByteArray{0x10, 0x02, 0x41, 0x10, 0x03}, 0);
  const size_t sent = modem.WriteTicks().size();
  core->StopServer();
  ASSERT_EQ(modem.WriteTicks().size(), sent + 2);
  EXPECT_GE(modem.WriteTicks()[sent] - modem.WriteTicks()[sent - 1], ModemLeftOnline::kGuardMs);
  EXPECT_FALSE(modem.Online());
  EXPECT_EQ(std::vector<std::string>(ports.state->writes.end() - 2, ports.state->writes.end()),
            (std::vector<std::string>{"+++", "ATH\r"}));
}

// A modem that answers nothing useful is escaped and asked once more, then
// given up until the revival timer's next start.
TEST_F(CtlCoreTest, SilentOrLowerCaseModemFailsAndIsRevivedEvery30Seconds) {
  for (const char* answer : {"", "\r\nok\r\n"}) {
    SCOPED_TRACE(answer);
    host.lines.clear();
    ports.state->writes.clear();
    ports.state->answer = answer;
    const int64_t start = clock->TickMs();
    core->StartServer();
    EXPECT_EQ(ports.state->writes, (std::vector<std::string>{"AT\rAT\r", "+++", "ATH\r", "AT\rAT\r"}));
    // Each wait for "OK" (four) and the pause after the pluses last a
    // little over a second.
    EXPECT_GE(clock->TickMs() - start, 5000);
    EXPECT_LE(clock->TickMs() - start, 6000);
    const auto texts = host.Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind("[ModemInitializeRetry]", 0) == 0; }),
              1);
    EXPECT_FALSE(core->PortIsOpen());
    EXPECT_FALSE(core->ScheduleRunning());
    EXPECT_TRUE(core->PortOpened(0));
    EXPECT_FALSE(core->ModemReady(0));
    EXPECT_EQ(host.Texts().back(), "[ModemInitializeNG]無線モデム初期化失敗(COM= 3)");
    core->StopServer();
  }
  // Down: the revival timer restarts the group.
  core->ServerEnable = true;
  ports.state->answer = "\r\nOK\r\n";
  host.lines.clear();
  timers.Advance(31000);
  auto texts = host.Texts();
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "[ServerRestart]サーバ再起動...");
  EXPECT_TRUE(core->LinkUp());
}

TEST_F(CtlCoreTest, MissingPortIsLoggedAndRequestsAreRefused) {
  ports.state->exists = false;
  core->Port = 5;
  core->StartServer();
  EXPECT_EQ(host.Texts().back(), "[COM PortNG]COMポートオープンエラー(COM= 5)");
  EXPECT_EQ(host.statusTexts.back(), "[COM PortNG]COMポートオープンエラー(COM= 5)");
  EXPECT_FALSE(core->ScheduleRunning());
  EXPECT_EQ(core->ManualReadAll(0), LinkCheck::kPortNotOpened);
  EXPECT_EQ(core->SelectRead(0, 0, 0, test::LocalDate(2006, 7, 20, 10)), LinkCheck::kPortNotOpened);
  EXPECT_FALSE(core->Sequence().IsExistQueue());
}

TEST_F(CtlCoreTest, ModemFailureRefusesReadsAndOnlyTheFirstTestStep) {
  PluvetInfo& station = Setting.Groups[1].Pluvets[1];  // reached directly
  station.Enable = -1;
  station.Route[1][1] = 1;
  station.Used_route = 1;
  ports.state->modemAnswers = false;
  core->StartServer();
  EXPECT_EQ(core->LastDataRead(0, 0), LinkCheck::kModemNotReady);
  EXPECT_EQ(core->ComTest(0, 0, true), LinkCheck::kModemNotReady);
  EXPECT_FALSE(core->Sequence().TestMode());
  // Later steps of a test reach the sequence without the check.
  EXPECT_EQ(core->ComTest(0, 0, false), LinkCheck::kReady);
  EXPECT_TRUE(core->Sequence().TestMode());
  core->StopComTest();
  EXPECT_FALSE(core->Sequence().TestMode());
}

TEST_F(CtlCoreTest, LostPortIsHandledOncePerSecondAndRestarts) {
  core->StartServer();
  host.lines.clear();
  // A second loss event arrives inside the first one's handling, in the
  // same clock second.
  bool again = true;
  ports.state->onClose = [&] {
    if (again) {
      again = false;
      ports.state->pendingEvents.push_back(platform::SerialPort::kEventDeviceLost);
    }
  };
  // The port met a failure with the loss: the line names it.
  ports.state->lastError = platform::SerialPort::kErrDevice;
  ports.state->pendingEvents = {platform::SerialPort::kEventDeviceLost};
  ports.state->Pump();
  auto texts = host.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "[COM Port]通信ポート切断 COM:3(Event: 1011)(Err: 8021)");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "[COM Port]通信ポート切断 COM:3(Event: 1011)(Err: 8021)"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(30, '-') + "サーバ停止"), 1);
  EXPECT_TRUE(core->LinkUp());
}

// The device vanished (a USB adapter pulled): its port is closed at once,
// before anything else, so its lock goes with it; the stop says nothing to
// the modem that is gone, and the restart finds no device.
TEST_F(CtlCoreTest, VanishedDeviceClosesItsPortAtOnce) {
  core->StartServer();
  ports.state->writes.clear();
  host.lines.clear();
  ports.state->exists = false;
  std::vector<std::string> linesAtClose;
  ports.state->onClose = [&] { linesAtClose = host.Texts(); };
  ports.state->pendingEvents = {platform::SerialPort::kEventDeviceLost};
  ports.state->Pump();

  EXPECT_TRUE(linesAtClose.empty()) << "closed before the loss was handled: " << linesAtClose.size() << " lines";
  EXPECT_TRUE(ports.state->writes.empty()) << ports.state->AllWritten();
  EXPECT_FALSE(core->PortIsOpen());
  const auto texts = host.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "[COM PortNG]COMポートオープンエラー(COM= 3)"), texts.end());
}

// A modem that lost power changes the DSR line while the port stays open:
// the line is looked at once a second, and a change restarts the link. The
// loss line names no failed operation (the failed writes of the control's
// own sends are not carried into it).
TEST_F(CtlCoreTest, DsrChangeWhileRunningRestartsTheLink) {
  ports.state->dsr = true;
  core->StartServer();
  ports.state->writeError = platform::SerialPort::kErrPortNotOpen;
  core->SendData(ByteArray{1, 2, 3}, 0);
  ports.state->writeError = 0;
  timers.Advance(3000);  // a steady line is no change
  host.lines.clear();
  ports.state->dsr = false;
  timers.Advance(1000);
  const auto texts = host.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "[COM Port]通信ポート切断 COM:3(Event: 4)(Err: 0)");
  EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(30, '-') + "サーバ開始"), texts.end());
  EXPECT_TRUE(core->LinkUp());
  // The new state of the line is the starting point of the restarted link.
  host.lines.clear();
  timers.Advance(3000);
  for (const auto& t : host.Texts()) EXPECT_EQ(t.find("[COM Port]"), std::string::npos) << t;
}

TEST_F(CtlCoreTest, DsrChangeDuringTheDialogueIsNotALoss) {
  ports.state->onWrite = [this](const std::string& w) {
    if (w == "ATE0\r") ports.state->pendingEvents.push_back(platform::SerialPort::kEventDsr);
  };
  core->StartServer();
  for (const auto& t : host.Texts()) EXPECT_EQ(t.find("[COM Port]"), std::string::npos) << t;
  EXPECT_TRUE(core->LinkUp());
}

TEST_F(CtlCoreTest, StopTakesTheModemOffline) {
  core->StartServer();
  ports.state->writes.clear();
  core->StopServer();
  EXPECT_EQ(ports.state->writes, (std::vector<std::string>{"+++", "ATH\r"}));
  EXPECT_FALSE(core->PortIsOpen());
  EXPECT_FALSE(core->ScheduleRunning());
  EXPECT_EQ(host.Texts().back(), std::string(30, '-') + "サーバ停止");
  // The flags describe the last start, not the port.
  EXPECT_TRUE(core->PortOpened(0));
  // Stopping a closed port writes nothing.
  ports.state->writes.clear();
  core->StopServer();
  EXPECT_TRUE(ports.state->writes.empty());
}

}  // namespace

namespace {

class CtlCoreScheduleTest : public CtlCoreTest {
 protected:
  void AddStation(int group, int station) {
    PluvetInfo& p = Setting.Groups[group].Pluvets[station];
    p.Name = "P" + std::to_string(station);
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = 1;
    p.Route[1][1] = static_cast<uint8_t>(station);
    p.Hop[1] = 1;
    p.LastWriteTimeDate = test::LocalDate(2006, 7, 20, 9, 0);  // its clock is set: none due
  }
  // Local times (seconds of the day) at which a preamble was written.
  std::vector<int> PreambleTimes() {
    std::vector<int> t;
    for (size_t i = 0; i < sent.size(); ++i) t.push_back(sent[i]);
    return t;
  }
  void WatchPreambles() {
    ports.state->onWrite = [this](const std::string& w) {
      if (w.size() == 550 && static_cast<unsigned char>(w[0]) == 0xA5) {
        int64_t local = clock->UtcSeconds() + 9 * 3600;
        sent.push_back(static_cast<int>(local % 86400));
      }
    };
  }
  std::vector<int> sent;
};

TEST_F(CtlCoreScheduleTest, ReadsStartThirtySecondsAfterEachCycleBoundaryByPosition) {
  AddStation(1, 1);
  WatchPreambles();
  core->ReadCycle = 600;
  core->StartServer();
  timers.Advance(90 * 1000);  // to about 10:00:31
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], 10 * 3600 + 30);
}

// The link comes up within the second of a mark; the first tick comes a
// second later and still runs it.
TEST_F(CtlCoreScheduleTest, MarkInTheSecondTheLinkComesUpIsNotLost) {
  AddStation(1, 1);
  WatchPreambles();
  core->ReadCycle = 600;
  clock->SetUtcMilliseconds(test::JstToUtc(2006, 7, 20, 10, 0, 29) * 1000 + 900);
  core->StartServer();
  ASSERT_EQ(clock->UtcSeconds(), test::JstToUtc(2006, 7, 20, 10, 0, 30)) << "the link is up within :30";
  EXPECT_TRUE(sent.empty());
  timers.Advance(1500);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], 10 * 3600 + 31);
}

// A start that is slow (a modem that answers late, a busy machine: the
// dialogue waits while seconds pass) still runs the marks that fell due
// during it, once the link is up: the hourly clock setting at 10:05:00
// (hh:05:00 UTC) and a read at 10:10:30. Each command to the modem takes
// `commandMs` of the clock.
struct SlowStartCase {
  const char* what;
  int startHms;     // local start, seconds of the day
  int startMs;      // and milliseconds
  int commandMs;    // each modem command's time
  uint8_t command;  // the request that must go out, once
};

class ScheduleAfterASlowStart : public CtlCoreScheduleTest, public ::testing::WithParamInterface<SlowStartCase> {
 protected:
  // The command code and local second of every request sent.
  std::vector<std::pair<uint8_t, int>> requests;
};

TEST_P(ScheduleAfterASlowStart, MarksThatFellDueDuringTheStartAreRun) {
  const SlowStartCase& c = GetParam();
  Setting.SystemID = seqtest::kSystemId;
  AddStation(1, 1);
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = test::LocalDate(2006, 7, 18, 9, 0);  // due
  ports.state->onWrite = [&](const std::string& w) {
    if (w.rfind("AT", 0) == 0) clock->AdvanceMs(c.commandMs);
    if (w.size() < 4 || w[0] != 0x10 || w[1] != 0x02) return;
    clsCore_Packet request;
    request.ByteArrayToPacket(ScanForFrame(ByteArray(w.begin(), w.end())).payload);
    requests.emplace_back(request.CommandResponse(), static_cast<int>((clock->UtcSeconds() + 9 * 3600) % 86400));
  };
  core->ReadCycle = 600;
  clock->SetUtcMilliseconds(test::JstToUtc(2006, 7, 20, 0, 0, 0) * 1000 + c.startHms * 1000LL + c.startMs);
  core->StartServer();
  ASSERT_TRUE(core->LinkUp());
  const int up = static_cast<int>((clock->UtcSeconds() + 9 * 3600) % 86400);
  EXPECT_TRUE(requests.empty());
  timers.Advance(2500);

  std::string seen;
  for (auto [code, at] : requests) seen += std::to_string(code) + "@" + std::to_string(at) + " ";
  ASSERT_EQ(requests.size(), 1u) << c.what << ": " << seen;
  EXPECT_EQ(requests[0].first, c.command) << c.what;
  EXPECT_LE(requests[0].second, up + 2) << c.what << ": at the first tick after the link came up";
}

constexpr int Hms(int h, int m, int s) { return h * 3600 + m * 60 + s; }

INSTANTIATE_TEST_SUITE_P(Starts, ScheduleAfterASlowStart,
                         ::testing::Values(
                             // Up at about 10:05:01.8: the clock setting fell due inside the start.
                             SlowStartCase{"clock setting", Hms(10, 4, 59), 500, 300, kCmdWriteTime},
                             // Up at about 10:10:37.8, after the read and both of its second tries.
                             SlowStartCase{"read", Hms(10, 10, 29), 500, 1500, kCmdReadData},
                             // Up at about 10:05:10.8: a start longer than a late tick may catch up.
                             SlowStartCase{"clock setting, a very slow start", Hms(10, 4, 50), 0, 4000, kCmdWriteTime}),
                         test::NameFrom(&SlowStartCase::what));

TEST_F(CtlCoreScheduleTest, ThirdGroupInUseReadsTwentySecondsLater) {
  for (int g = 1; g <= 3; ++g) {
    Setting.Groups[g].Enable = -1;
    Setting.Groups[g].ComEnable = -1;
  }
  AddStation(3, 1);
  core->GroupNo = 2;
  WatchPreambles();
  core->ReadCycle = 600;
  core->StartServer();
  timers.Advance(120 * 1000);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], 10 * 3600 + 50);
}

TEST_F(CtlCoreScheduleTest, ManualCycleNeverReads) {
  AddStation(1, 1);
  WatchPreambles();
  core->ReadCycle = 0;
  core->StartServer();
  timers.Advance(700 * 1000);
  EXPECT_TRUE(sent.empty());
}

// A station given up while its group's port is gone (the device vanished
// and could not be opened again) was not asked at all: it is reported as
// such, not as a station that gave no answer.
TEST_F(CtlCoreScheduleTest, StationGivenUpWhileThePortIsGoneIsReportedAsPortLost) {
  for (const bool portGone : {false, true}) {
    SCOPED_TRACE(portGone ? "port gone" : "port there");
    AddStation(1, 1);
    Setting.Retry = "1";
    host.incomplete.clear();
    core->StartServer();
    ASSERT_EQ(core->ManualReadAll(0), LinkCheck::kReady);
    if (portGone) {
      ports.state->exists = false;
      ports.state->pendingEvents = {platform::SerialPort::kEventDeviceLost};
      ports.state->Pump();
      ASSERT_FALSE(core->LinkUp());
    }
    timers.Advance(11000);  // the response time-out of the only send
    ASSERT_EQ(host.incomplete.size(), 1u);
    EXPECT_EQ(host.incomplete[0], portGone ? IncompleteReason::kPortLost : IncompleteReason::kNoAnswer);
    core->StopServer();
    ports.state->exists = true;
  }
}

// Only the cycle 手動収集 puts a stale clock setting ahead of a read (the
// schedule's hourly clock check does not run then). A cycle text the
// program cannot read leaves the control at 0, without scheduled reads,
// and is no manual collection either: a read sets no clock.
TEST_F(CtlCoreScheduleTest, OnlyManualCollectionSetsAStaleClockAheadOfARead) {
  struct Case {
    const char* settingsCycle;
    int32_t cycle;  // as the collector leaves the control
    uint8_t first;
  };
  const Case cases[] = {
      {"手動収集", 0, kCmdWriteTime},
      {"10分", 600, kCmdReadData},
      {"10分 ", 0, kCmdReadData},  // a stray blank: a text the program does not know
  };
  Setting.SystemID = seqtest::kSystemId;
  AddStation(1, 1);
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = test::LocalDate(2006, 7, 18, 9, 0);  // stale
  std::vector<uint8_t> commands;
  ports.state->onWrite = [&](const std::string& w) {
    if (w.size() < 4 || w[0] != 0x10 || w[1] != 0x02) return;
    clsCore_Packet request;
    request.ByteArrayToPacket(ScanForFrame(ByteArray(w.begin(), w.end())).payload);
    commands.push_back(request.CommandResponse());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settingsCycle);
    commands.clear();
    Setting.ReadCycle = c.settingsCycle;
    core->ReadCycle = c.cycle;
    core->StartServer();
    ASSERT_EQ(core->ManualReadAll(0), LinkCheck::kReady);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0], c.first);
    core->RemoveJob();
    core->StopServer();
  }
}

// A station answers the communication test's READ_TIME2 with a data block
// of the wrong length (its two clocks take 8 bytes). The test sends each
// step's request once, whatever the retry count of the reads (3 here): the
// answer is logged once as a block-length error, the step is reported
// failed, its job is given up without a resend (nor one at its time-out),
// and the test window gets the go-ahead to its next test, once.
struct WrongLengthCase {
  const char* what;
  size_t length;
};

class WrongLengthTestAnswer : public CtlCoreScheduleTest, public ::testing::WithParamInterface<WrongLengthCase> {};

TEST_P(WrongLengthTestAnswer, FailsTheStepWithoutAResendAndGoesOnToTheNextTest) {
  const WrongLengthCase& c = GetParam();
  Setting.SystemID = seqtest::kSystemId;
  AddStation(1, 1);
  std::vector<uint8_t> commands;
  ports.state->onWrite = [&](const std::string& w) {
    if (w.size() < 4 || w[0] != 0x10 || w[1] != 0x02) return;
    clsCore_Packet request;
    request.ByteArrayToPacket(ScanForFrame(ByteArray(w.begin(), w.end())).payload);
    commands.push_back(request.CommandResponse());
    if (request.CommandResponse() != kCmdReadTime2) return;
    // Both clocks at the PC's time (no clock setting is due), in a block
    // of the case's length.
    ByteArray clocks(8);
    const auto now = static_cast<uint32_t>(clock->UtcSeconds());
    for (size_t i = 0; i < 4; ++i) clocks[i] = clocks[4 + i] = static_cast<uint8_t>(now >> (8 * i));
    clocks.resize(c.length);
    const ByteArray answer = seqtest::OnTheLine(seqtest::AnswerTo(request, 0, clocks));
    ports.state->Feed(std::string(answer.begin(), answer.end()));
  };
  int goAheads = 0;
  host.onNextTest = [&] { ++goAheads; };
  core->StartServer();
  host.lines.clear();
  ASSERT_EQ(core->ComTest(0, 0, true), LinkCheck::kReady);
  while (ports.state->Pump()) {
  }
  timers.Advance(60 * 1000);  // well past the request's time-out
  const std::vector<std::string> texts = host.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), kBlockLengthErrorLog), 1) << ::testing::PrintToString(texts);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "[ResponseTimeout]レスポンスタイムアウト"), 0)
      << ::testing::PrintToString(texts);
  EXPECT_EQ(commands, std::vector<uint8_t>{kCmdReadTime2}) << "sent once";
  ASSERT_FALSE(host.testResults.empty());
  EXPECT_EQ(std::count(host.testResults.begin(), host.testResults.end(), true), 0) << "the step failed";
  EXPECT_EQ(goAheads, 1);
  core->StopComTest();
}

INSTANTIATE_TEST_SUITE_P(Lengths, WrongLengthTestAnswer,
                         ::testing::Values(WrongLengthCase{"no block", 0}, WrongLengthCase{"one clock", 4},
                                           WrongLengthCase{"twelve bytes", 12}),
                         test::NameFrom(&WrongLengthCase::what));

TEST_F(CtlCoreScheduleTest, TimeOutEmptiesTheBufferAndResends) {
  AddStation(1, 1);
  WatchPreambles();
  core->StartServer();
  core->ManualReadAll(0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(core->TimeoutArmed());
  ports.state->Feed(std::string("\x10\x02\x01\x02", 4));  // a frame that never ends
  ports.state->Pump();
  EXPECT_FALSE(core->RecvBuffer().empty());
  timers.Advance(10100);
  EXPECT_TRUE(core->RecvBuffer().empty());
  EXPECT_EQ(sent.size(), 2u);
}

// A fault while an answer is handled (here the day files fail in a way
// they do not report) empties the receive buffer and is logged.
TEST_F(CtlCoreScheduleTest, FaultWhileHandlingAnAnswerIsLoggedAndTheBufferEmptied) {
  struct Case {
    const char* what;
    std::function<void()> fault;
    const char* line;
  };
  const Case cases[] = {
      {"a standard exception", [] { throw std::runtime_error("disk driver gone"); },
       "[ReceiveError]受信データ処理エラー(disk driver gone)"},
      {"anything else", [] { throw 42; }, "[ReceiveError]受信データ処理エラー(不明な例外)"},
  };
  Setting.SystemID = seqtest::kSystemId;
  AddStation(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seqtest::FakeDayFiles files;
    files.last.date = test::LocalDate(2006, 7, 20, 9, 0);  // one request of the last hour
    files.onWrite = c.fault;
    core = std::make_unique<ctlCore>(ports, timers, host, SequenceServices{&files});
    core->GroupNo = 0;
    core->Port = 3;
    core->Ch = 7;
    ports.state->onWrite = [this](const std::string& w) {
      if (w.size() < 4 || w[0] != 0x10 || w[1] != 0x02) return;
      clsCore_Packet request;
      request.ByteArrayToPacket(ScanForFrame(ByteArray(w.begin(), w.end())).payload);
      if (request.CommandResponse() != kCmdReadData) return;
      seqtest::RawValues record;
      record.time = Int32At(request.DBlock(), 0);
      const ByteArray answer = seqtest::OnTheLine(seqtest::AnswerTo(request, 0, seqtest::ReadDataBlock({record})));
      ports.state->Feed(std::string(answer.begin(), answer.end()));
    };
    core->StartServer();
    host.lines.clear();
    ASSERT_EQ(core->ManualReadAll(0), LinkCheck::kReady);
    ports.state->Pump();
    ASSERT_FALSE(files.written.empty()) << "the answer reached the day files";
    EXPECT_TRUE(core->RecvBuffer().empty());
    EXPECT_EQ(host.Texts().back(), c.line);
    ports.state->onWrite = nullptr;
    core.reset();
  }
}

}  // namespace

namespace {

// The schedule after the PC clock was set: a station answers every request
// at once, and the test notes the local second of each read. With hourly
// records and nothing stored, a read is one request of the last six hours.
struct StepCase {
  const char* what;
  int64_t stepSeconds;
  std::vector<int> reads;  // local seconds of the day, within 2 s
};

class ScheduleAfterAClockStep : public CtlCoreScheduleTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  void AnswerEveryRequest() {
    ports.state->onWrite = [this](const std::string& w) {
      if (w.size() < 4 || w[0] != 0x10 || w[1] != 0x02) return;
      const FrameScan scan = ScanForFrame(ByteArray(w.begin(), w.end()));
      clsCore_Packet request;
      request.ByteArrayToPacket(scan.payload);
      if (request.CommandResponse() == 0x2C)
        reads.push_back(static_cast<int>((clock->UtcSeconds() + 9 * 3600) % 86400));
      const ByteArray answer = seqtest::OnTheLine(seqtest::AnswerTo(request, 0xF1, {}));
      ports.state->Feed(std::string(answer.begin(), answer.end()));
    };
  }
  std::vector<int> reads;
};

TEST_P(ScheduleAfterAClockStep, ReadsGoOnFromTheNewTime) {
  const StepCase& c = GetParam();
  Setting.SystemID = seqtest::kSystemId;
  Setting.Interval = "2";
  AddStation(1, 1);
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = test::LocalDate(2006, 7, 20, 9, 0);
  AnswerEveryRequest();
  core->ReadCycle = 600;
  core->StartServer();
  timers.Advance(91 * 1000);  // past 10:00:30
  clock->SetUtcMilliseconds(clock->UtcMilliseconds() + c.stepSeconds * 1000);
  timers.Advance(21 * 60 * 1000);
  std::string seen;
  for (int r : reads)
    seen += std::to_string(r / 3600) + ":" + std::to_string(r / 60 % 60) + ":" + std::to_string(r % 60) + " ";
  ASSERT_EQ(reads.size(), c.reads.size()) << c.what << ": " << seen;
  for (size_t i = 0; i < reads.size(); ++i) EXPECT_NEAR(reads[i], c.reads[i], 1) << c.what << " read " << i;
}

constexpr int At(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// Each cycle reads at :30 and, with nothing stored, tries again at :33 and
// :36. Set back an hour, the group reads on the new time at once (it used
// to wait an hour for the clock to pass the last second it had handled);
// set ahead, the tick after the step still runs the :30 mark it skipped.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScheduleAfterAClockStep,
    ::testing::Values(StepCase{"an hour back",
                               -3600,
                               {At(10, 0, 30), At(9, 0, 33), At(9, 0, 36), At(9, 10, 30), At(9, 10, 33), At(9, 10, 36),
                                At(9, 20, 30), At(9, 20, 33), At(9, 20, 36)}},
                      StepCase{"a second back",
                               -1,
                               {At(10, 0, 30), At(10, 0, 33), At(10, 0, 36), At(10, 10, 30), At(10, 10, 33),
                                At(10, 10, 36), At(10, 20, 30), At(10, 20, 33), At(10, 20, 36)}},
                      StepCase{"an hour ahead",
                               3600,
                               {At(10, 0, 30), At(11, 0, 31), At(11, 0, 33), At(11, 0, 36), At(11, 10, 30),
                                At(11, 10, 33), At(11, 10, 36), At(11, 20, 30), At(11, 20, 33), At(11, 20, 36)}}),
    test::NameFrom(&StepCase::what));

}  // namespace
