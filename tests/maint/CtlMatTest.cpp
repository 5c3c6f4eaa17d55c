// The maintenance console control against the simulator's console: the
// dialogue of an ID write and read, the refusals, a silent console, salvage
// requests and their bounded replies, and the cable's disconnect.
#include "maint/ctlMAT.h"

#include <gtest/gtest.h>

#include "ConsoleFixture.h"
#include "maint/CableFlags.h"

namespace orvane {
namespace {

// onOpenFailed copies group 2's log at the moment it is called, so a test can tell whether the log
// line came before or after the message.
class CtlMatTest : public test::ConsoleFixture {
 protected:
  explicit CtlMatTest(std::vector<std::string> faults = {}) : ConsoleFixture(std::move(faults)) {
    mat.Port = 3;
    mat.onOpenFailed = [this](const std::string& text, const std::string& title) {
      failures.push_back({text, title});
      logAtFailure = Log(2);
    };
  }
  struct Failure {
    std::string text;
    std::string title;
  };
  ctlMAT mat{*console_, timers_};
  std::vector<Failure> failures;  // what the control handed to its window
  std::string logAtFailure;       // group 2's log when it did
};

TEST_F(CtlMatTest, WritesBothIdsResetsAndReadsThemBack) {
  // StartCommIDWrite sets the log group to the given group, and the OK line is written there.
  ASSERT_TRUE(mat.StartCommIDWrite(2));
  EXPECT_EQ(2, mat.LogGroupID);
  ASSERT_TRUE(mat.WriteID(26, 31));
  ConsoleIds ids;
  ASSERT_TRUE(mat.ReadID(ids));
  mat.StopComm();
  EXPECT_FALSE(console_->IsOpen());
  EXPECT_EQ(26, ids.systemId);
  EXPECT_EQ(31, ids.terminalId);
  EXPECT_EQ(26, console_->Console().SystemId());
  EXPECT_EQ(31, console_->Console().TerminalId());
  // The writes come before the reset, and the reads after it, so the read-back shows the values
  // the console keeps.
  EXPECT_EQ((std::vector<std::string>{"wr sysid 0000001A", "wr termid 1F", "resetall", "rd sysid ", "rd termid "}),
            Commands());
  EXPECT_NE(Log(2).find(" [MAT OK]MAT通信OK(COM=3)\r\n"), std::string::npos) << Log(2);
  // Terminal ID 31 is station 16 of group 2.
  EXPECT_NE(Log(2).find(" [MAT IDWrite]ID書き込み, グループID=2, プルベットID=16\r\n"), std::string::npos) << Log(2);
  EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(CtlMatTest, LogsAreDatedLinesInTheGroupsDailyFile) {
  ASSERT_TRUE(mat.StartCommIDWrite(2));
  // Group 0 and group 9 are outside the fixture's groups 1 and 2, and nothing written to them
  // shows up in group 2's log.
  mat.WriteLog(2, "line one\r\nline two");
  mat.WriteLog(0, "nowhere");
  mat.WriteLog(9, "nowhere");
  // Each line starts with the fake clock's date and time. The OK line is the first line of the
  // day's log.
  EXPECT_EQ(0u, Log(2).rfind("2026/12/12 14:35:00 [MAT OK]MAT通信OK(COM=3)\r\n", 0)) << Log(2);
  // Line breaks stay as they are.
  EXPECT_NE(Log(2).find(" line one\r\nline two\r\n"), std::string::npos);
  EXPECT_EQ(std::string::npos, Log(2).find("nowhere"));
  // The log is also saved on disk in the group's daily file under the Log folder.
  EXPECT_FALSE(test::ReadFileBytes(dir_.file("Log/ZQ261212_02.log")).empty());
}

TEST_F(CtlMatTest, StartCommLogsNothingAndNamesNoGroup) {
  mat.LogGroupID = 4;
  ASSERT_TRUE(mat.StartComm());
  // StartComm puts the log group back to 0 even after it was set, and it writes no OK line to any
  // group.
  EXPECT_EQ(0, mat.LogGroupID);
  EXPECT_TRUE(Log(1).empty());
  EXPECT_TRUE(Log(2).empty());
}

// The control shows nothing itself: it hands the message to its window
// after the log line.
TEST_F(CtlMatTest, APortThatDoesNotOpen) {
  // The registry maps only COM3 to the simulator.
  mat.Port = 4;  // no such device
  EXPECT_FALSE(mat.StartCommIDWrite(2));
  ASSERT_EQ(1u, failures.size());
  EXPECT_EQ("COMポートのオープンに失敗しました。(COM= 4)\r\n\r\n指定したCOMポートが使用可能か確認してください。",
            failures[0].text);
  EXPECT_EQ("COMポートエラー", failures[0].title);
  EXPECT_TRUE(boxes_.boxes.empty());
  // The port error is logged before the window gets the message.
  EXPECT_NE(logAtFailure.find(" [MAT PortNG]COMポートオープンエラー(COM= 4)\r\n"), std::string::npos) << Log(2);
}

class SilentConsole : public CtlMatTest {
 protected:
  SilentConsole() : CtlMatTest({"silent-console"}) {}
};

// Here the message comes before the log line.
TEST_F(SilentConsole, IsClosedWithAMessageAndALogLine) {
  EXPECT_FALSE(mat.StartCommIDWrite(2));
  EXPECT_FALSE(console_->IsOpen());
  ASSERT_EQ(1u, failures.size());
  EXPECT_EQ("COM通信に失敗しました。(COM= 3)\r\n\r\n指定したCOMポートが使用可能か確認してください。", failures[0].text);
  EXPECT_EQ("COM通信エラー", failures[0].title);
  EXPECT_TRUE(boxes_.boxes.empty());
  // The copy taken at the failure has no NG line yet, but the log has one afterward, so the NG
  // line is written after the message.
  EXPECT_EQ(logAtFailure.find("[MAT NG]"), std::string::npos) << logAtFailure;
  EXPECT_NE(Log(2).find(" [MAT NG]MAT通信NG(COM=3)\r\n"), std::string::npos) << Log(2);
  EXPECT_EQ(0, mat.LogGroupID);
}

class RefusedWrite : public CtlMatTest {
 protected:
  RefusedWrite() : CtlMatTest({"refuse-write"}) {}
};

TEST_F(RefusedWrite, StopsAfterTheSystemIdAndNeverResets) {
  ASSERT_TRUE(mat.StartCommIDWrite(2));
  // After the console refuses the system ID, neither the terminal ID write nor the reset is sent.
  EXPECT_FALSE(mat.WriteID(26, 31));
  EXPECT_EQ((std::vector<std::string>{"wr sysid 0000001A"}), Commands());
}

class NoReboot : public CtlMatTest {
 protected:
  NoReboot() : CtlMatTest({"no-reboot"}) {}
};

TEST_F(NoReboot, FailsTheWriteWhenNoPromptComesBack) {
  ASSERT_TRUE(mat.StartCommIDWrite(2));
  // The time is measured on the fake clock, so the twenty-second bound costs no real time.
  const int64_t before = clock_->TickMs();
  EXPECT_FALSE(mat.WriteID(26, 31));
  // Twenty seconds of waking the console up, without the pause after a reset.
  EXPECT_GE(clock_->TickMs() - before, 20000);
  EXPECT_LT(clock_->TickMs() - before, 21000);
}

class NoTermid : public CtlMatTest {
 protected:
  NoTermid() : CtlMatTest({"no-termid"}) {}
};

TEST_F(NoTermid, ReportsTheTerminalIdAsUnread) {
  ASSERT_TRUE(mat.StartComm());
  ConsoleIds ids;
  // ReadID succeeds when both replies arrive, even though the terminal ID part did not read.
  EXPECT_TRUE(mat.ReadID(ids));  // both replies came
  EXPECT_EQ(26, ids.systemId);
  EXPECT_FALSE(ids.terminalId.has_value());
  EXPECT_FALSE(ids.Complete());
}

// Station time of 2026-12-12 14:00 JST in the console's hexadecimal.
const std::string kAt1400 = "6B1CD4D0";

TEST_F(CtlMatTest, SalvageReplyIsGatheredAndLogged) {
  ASSERT_TRUE(mat.StartComm());
  std::string data;
  // A request for three records starting at the given time. The reply opens with "0000 0003" and
  // the first record stamped with that time, and it ends in END.
  ASSERT_EQ(SalvageRead::kReply, mat.ReadSalvage(2, kAt1400, "0003", "1", data));
  EXPECT_EQ("salvage 6B1CD4D0 0003 1", Commands().back());
  EXPECT_EQ(0u, data.rfind("0000 0003\r\n6B1CD4D0 ", 0)) << data;
  EXPECT_EQ("\r\nEND\r\n", data.substr(data.size() - 7));
  EXPECT_NE(Log(2).find(" [MAT Collect]有線収集 指定時刻=2026/12/12 14:00:00, 個数=3\r\n0000 0003\r\n6B1CD4D0 "),
            std::string::npos)
      << Log(2);
  EXPECT_NE(Log(2).find("\r\nEND\r\n"), std::string::npos);
}

TEST_F(CtlMatTest, SalvageOfNothingLogsNoRecords) {
  ASSERT_TRUE(mat.StartComm());
  std::string data;
  // Hours after the station's clock.
  ASSERT_EQ(SalvageRead::kReply, mat.ReadSalvage(2, "6B1D3E48", "0001", "1", data));
  // A reply starting with 00F1 is logged as having no observation data.
  EXPECT_EQ(0u, data.rfind("00F1", 0));
  EXPECT_NE(Log(2).find(" [MAT Collect]有線収集 指定時刻=2026/12/12 21:30:00, 個数=1\r\n00F1"), std::string::npos)
      << Log(2);
  EXPECT_EQ(1, LogCount(2, " 観測データなし\r\n"));
}

class SilentSalvage : public CtlMatTest {
 protected:
  // The simulator drops the first salvage request; the next one is answered.
  SilentSalvage() : CtlMatTest({"drop:1@2.5"}) {}
};

TEST_F(SilentSalvage, EndsAtTheIdleLimitAndIsLogged) {
  ASSERT_TRUE(mat.StartComm());
  // A timed-out read leaves data as it was.
  std::string data = "kept";
  const int64_t before = clock_->TickMs();
  EXPECT_EQ(SalvageRead::kTimedOut, mat.ReadSalvage(2, kAt1400, "0003", "1", data));
  EXPECT_EQ("kept", data);
  EXPECT_GE(clock_->TickMs() - before, mat.salvageIdleLimitMs);
  EXPECT_LT(clock_->TickMs() - before, mat.salvageIdleLimitMs + 1000);
  EXPECT_NE(Log(2).find(" [MAT NG]有線収集 応答タイムアウト 指定時刻=2026/12/12 14:00:00, 個数=3\r\n"),
            std::string::npos)
      << Log(2);
  // The console answers the next request.
  EXPECT_EQ(SalvageRead::kReply, mat.ReadSalvage(2, kAt1400, "0003", "1", data));
}

TEST_F(SilentSalvage, EndsOnAbort) {
  ASSERT_TRUE(mat.StartComm());
  const int64_t before = clock_->TickMs();
  // onIdle runs on every pending-events turn, so setting the abort after one second of fake time
  // ends the wait before two seconds.
  onIdle = [&] {
    if (clock_->TickMs() - before >= 1000) CableAbort = true;
  };
  std::string data;
  EXPECT_EQ(SalvageRead::kAborted, mat.ReadSalvage(2, kAt1400, "0003", "1", data));
  EXPECT_LT(clock_->TickMs() - before, 2000);
  EXPECT_NE(Log(2).find(" [MAT NG]有線収集 中止 指定時刻=2026/12/12 14:00:00, 個数=3\r\n"), std::string::npos)
      << Log(2);
}

TEST_F(SilentSalvage, EndsAtTheTotalLimitWhenTheConsoleKeepsTalking) {
  ASSERT_TRUE(mat.StartComm());
  // The line noise keeps the idle limit from ever being reached, so the lowered total limit is
  // what ends the wait.
  mat.salvageTotalLimitMs = 5000;
  const int64_t before = clock_->TickMs();
  // Line noise on every turn: the wait never goes idle, and no reply ends.
  onIdle = [&] { console_->Say("~"); };
  std::string data;
  EXPECT_EQ(SalvageRead::kTimedOut, mat.ReadSalvage(2, kAt1400, "0003", "1", data));
  EXPECT_LT(clock_->TickMs() - before, 6000);
}

class VanishingConsole : public CtlMatTest {
 protected:
  VanishingConsole() : CtlMatTest({"close-port:1@2.5"}) {}
};

TEST_F(VanishingConsole, EndsTheTransferAndIsLogged) {
  ASSERT_TRUE(mat.StartComm());
  mat.LogGroupID = 2;
  CableRunning = true;
  std::string data;
  // A closed port during a transfer sets CableAbort, closes the control, and writes two lines: the
  // disconnect with Err 8021, and the collect NG line.
  EXPECT_EQ(SalvageRead::kPortClosed, mat.ReadSalvage(2, kAt1400, "0003", "1", data));
  EXPECT_TRUE(CableAbort);
  EXPECT_FALSE(mat.IsOpen());
  EXPECT_EQ(1, LogCount(2, " [MAT]通信ポート切断 COM:3(Err: 8021)\r\n")) << Log(2);
  EXPECT_EQ(1, LogCount(2, " [MAT NG]有線収集 通信ポート切断 指定時刻=2026/12/12 14:00:00, 個数=3\r\n")) << Log(2);
}

TEST_F(CtlMatTest, APulledCableChangesItsLineDuringATransferOnly) {
  // dsr starts as true, so the port reports its line state and a change can be seen.
  console_->dsr = true;
  ASSERT_TRUE(mat.StartComm());
  mat.LogGroupID = 2;
  // Outside a transfer a change of the line is no disconnect.
  console_->dsr = false;
  // The wait pumps the fake event loop, and that is when the control notices the line change.
  platform::WaitMilliseconds(500);
  EXPECT_TRUE(mat.IsOpen());
  CableRunning = true;
  console_->dsr = true;
  platform::WaitMilliseconds(500);
  EXPECT_FALSE(mat.IsOpen());
  EXPECT_TRUE(CableAbort);
  EXPECT_EQ(1, LogCount(2, " [MAT]通信ポート切断 COM:3(Err: 0)\r\n")) << Log(2);
}

TEST_F(CtlMatTest, APortThatCannotTellItsLinesNeverDisconnectsByThem) {
  ASSERT_TRUE(mat.StartComm());  // dsr unset: a pseudo-terminal
  CableRunning = true;
  platform::WaitMilliseconds(1000);
  EXPECT_TRUE(mat.IsOpen());
  EXPECT_FALSE(CableAbort);
}

TEST_F(CtlMatTest, ADeviceRemovalClosesTheConsole) {
  ASSERT_TRUE(mat.StartComm());
  // After a device removal the port is closed, so a later ReadID fails.
  mat.DeviceRemoveComplete();
  EXPECT_FALSE(console_->IsOpen());
  ConsoleIds ids;
  EXPECT_FALSE(mat.ReadID(ids));
}

}  // namespace
}  // namespace orvane
