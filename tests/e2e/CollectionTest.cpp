// The collector end to end: real program, simulated stations, real
// pseudo-terminals, a clock set by faketime.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "E2eHarness.h"
#include "Golden.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

using namespace orvane;
using e2e::Count;
using e2e::Harness;

namespace {

const std::string kJobEnd = "[JobEnd]コマンド処理終了";
const std::string kPortLoss = "[COM Port]通信ポート切断 COM:1";
const std::string kStop = std::string(30, '-') + "サーバ停止";
const std::string kStart = std::string(30, '-') + "サーバ開始";
const std::string kRevival = "[ServerRestart]サーバ再起動...";
// The limit of a wait for what a collection does once the link is up: the
// mark comes within the lead, then the stations answer.
constexpr double kCollectionSeconds = 120;

TEST(Collection, FromAnEmptyDataFolderTheLastSixHours) {
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}, {1, 2, {1, 2}}});
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1) << h.OrvaneStderr();
  h.StopAll();
  // 04:10 to 10:00 of both stations, station 2 through station 1.
  EXPECT_TRUE(test::MatchesGolden(test::ReadFileBytes(h.DataFile("D261212_0101.csv")), "e2e/D261212_0101.csv"));
  EXPECT_TRUE(test::MatchesGolden(test::ReadFileBytes(h.DataFile("M2612_0101.csv")), "e2e/M2612_0101.csv"));
  EXPECT_TRUE(test::MatchesGolden(test::ReadFileBytes(h.DataFile("D261212_0102.csv")), "e2e/D261212_0102.csv"));
  const std::string log = h.GroupLog(1);
  EXPECT_NE(log.find("[ModemInitializeOK]無線モデム初期化完了(COM= 1), オンラインモード"), std::string::npos);
  EXPECT_NE(log.find("[DataRead]データREAD要求 指定時刻=2026/12/12 4:10:00 個数=6"), std::string::npos) << log;
}

TEST(Collection, AcrossMidnightWritesTheTwentyFourHundredRecordAndTheYearFile) {
  Harness h(e2e::Lead{"2026-12-13 00:00:30", 4});
  h.Configure({{1, 1, {1}}});
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1) << h.OrvaneStderr();
  h.StopAll();
  const std::string day = platform::FromCp932(test::ReadFileBytes(h.DataFile("D261212_0101.csv")));
  EXPECT_NE(day.find("\"26/12/12\",\"24:00\""), std::string::npos) << day;
  const std::string month = platform::FromCp932(test::ReadFileBytes(h.DataFile("M2612_0101.csv")));
  EXPECT_NE(month.find("\"26/12/12\",\"24:00\""), std::string::npos) << month;
  EXPECT_TRUE(test::MatchesGolden(test::ReadFileBytes(h.DataFile("Y2026_0101.csv")), "e2e/Y2026_0101.csv"));
}

TEST(Collection, TimeOutResendAndGiveUp) {
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}});
  h.StartSim({"--fault", "drop@1.1"});
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, "[ResponseTimeout]", kCollectionSeconds, 3)) << h.GroupLog(1);
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1);
  const std::string log = h.GroupLog(1);
  // Three sends of the first request, then the station's jobs are dropped.
  size_t sends = 0;
  for (size_t p = log.find("[CommandSend]"); p != std::string::npos; p = log.find("[CommandSend]", p + 1)) ++sends;
  EXPECT_EQ(sends, 3u) << log;
  EXPECT_TRUE(test::ReadFileBytes(h.DataFile("D261212_0101.csv")).empty());
}

TEST(Collection, CrcErrorIsResentAtOnce) {
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}});
  h.StartSim({"--fault", "corrupt-crc:1@1.1"});
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1);
  const std::string log = h.GroupLog(1);
  EXPECT_NE(log.find("[CRC Error]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[ResponseTimeout]"), std::string::npos) << log;
  h.StopAll();
  // Nothing lost: the same file as without the fault.
  EXPECT_TRUE(test::MatchesGolden(test::ReadFileBytes(h.DataFile("D261212_0101.csv")), "e2e/D261212_0101.csv"));
}

TEST(Collection, PortLossIsLoggedAndTheLinkRestarts) {
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}});
  h.StartSim({"--fault", "close-port:2@1.1", "--reopen-after", "500"});
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kPortLoss, kCollectionSeconds)) << h.GroupLog(1);
  ASSERT_TRUE(h.WaitForLog(1, kStart, e2e::kLinkSeconds, 2)) << h.GroupLog(1);
  ASSERT_TRUE(h.WaitForLinkUp(1, 2)) << h.GroupLog(1);
  // The loss stopped the group once and started it once; a start that
  // came before the new port was there is followed by the port revival's.
  const std::string log = h.GroupLog(1);
  const std::string afterLoss = log.substr(log.find(kPortLoss));
  EXPECT_EQ(Count(afterLoss, kStop), 1) << log;
  EXPECT_EQ(Count(afterLoss, kStart), 1 + Count(afterLoss, kRevival)) << log;
}

// A simulator that ends takes its port for good: the device behind the
// program's port vanishes, which the port itself and the watch of removed
// devices both see. The group is stopped once and started once, and from
// then on the port revival tries again.
TEST(Collection, VanishedDeviceStopsAndStartsTheGroupOnce) {
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}});
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1) << h.OrvaneStderr();
  h.sim.Kill();
  ASSERT_TRUE(h.WaitForLog(1, kPortLoss, e2e::kProgramSeconds)) << h.GroupLog(1);
  // The revival runs only while the group is started: its first line comes
  // after everything the loss did.
  ASSERT_TRUE(h.WaitForLog(1, kRevival, e2e::kLinkSeconds)) << h.GroupLog(1);
  const std::string log = h.GroupLog(1);
  const size_t loss = log.find(kPortLoss);
  const std::string ofTheLoss = log.substr(loss, log.find(kRevival, loss) - loss);
  EXPECT_EQ(Count(ofTheLoss, kStop), 1) << log;
  EXPECT_EQ(Count(ofTheLoss, kStart), 1) << log;
  EXPECT_EQ(Count(ofTheLoss, "[Program Version]"), 1) << log;
  EXPECT_EQ(Count(ofTheLoss, "[COM PortNG]COMポートオープンエラー(COM= 1)"), 1) << log;
}

// A collector killed outright (kill -9, or a power cut of the computer but
// not of the modem) leaves its modem online, where the start dialogue's
// "AT" lines are only data on the air. The next start takes the modem out
// of its online mode and collects the next cycle.
TEST(Collection, RestartAfterAKillLeavesTheOnlineModeAndCollects) {
  // The stations' clock, and the restart's: the read of 10:00:30 is the
  // next after the restart.
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}});
  h.StartSim();
  // Before the restart: a first run, killed once its modem is online. Its
  // next read is a minute and a half away: it reads nothing.
  h.beforeStart = [&h] {
    const std::string restart = h.startLocal;
    h.startLocal = "2026-12-12 09:59:00";
    h.Launch();
    EXPECT_TRUE(h.WaitForLinkUp(1)) << h.GroupLog(1) << h.OrvaneStderr();
    ::kill(h.orvane.pid(), SIGKILL);
    EXPECT_EQ(h.orvane.Wait(e2e::kProgramSeconds), 128 + SIGKILL);
    EXPECT_EQ(h.GroupLog(1).find("[CommandSend]"), std::string::npos) << h.GroupLog(1);
    h.startLocal = restart;
  };
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1) << h.OrvaneStderr();
  // Killed again: what was collected is on the disk already.
  ::kill(h.orvane.pid(), SIGKILL);
  ASSERT_EQ(h.orvane.Wait(e2e::kProgramSeconds), 128 + SIGKILL);
  const std::string log = h.GroupLog(1);
  const std::string retry = "[ModemInitializeRetry]無線モデム応答なし, オンラインモードを解除して再初期化(COM= 1)";
  EXPECT_NE(log.find(retry), std::string::npos) << log;
  EXPECT_EQ(log.find("[ModemInitializeNG]"), std::string::npos) << log;
  // The records of 04:10 to 10:00, as a run that was never killed stores them.
  EXPECT_TRUE(test::MatchesGolden(test::ReadFileBytes(h.DataFile("D261212_0101.csv")), "e2e/D261212_0101.csv"));
}

TEST(Collection, SilentModemFailsTheStart) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  h.StartSim({"--fault", "silent-modem"});
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, "[ModemInitializeNG]無線モデム初期化失敗(COM= 1)", e2e::kProgramSeconds))
      << h.GroupLog(1);
}

TEST(Collection, BusyDayFileStopsTheCollection) {
  Harness h(e2e::Lead{"2026-12-12 10:00:30", 4});
  h.Configure({{1, 1, {1}}});
  // The day file exists and another program holds it open.
  std::string path = h.DataFile("D261212_0101.csv");
  platform::MakeDirectories(h.home() + "/Data");
  test::WriteFileBytes(path, platform::ToCp932("年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,"
                                               "最大時風向,日射量,露点温度,地中温度,最大風速起時,DTYPE\r\n"));
  int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  h.StartSim();
  h.StartOrvane();
  bool stopped = h.WaitForLog(1, "[FileBusy]", kCollectionSeconds);
  close(fd);
  ASSERT_TRUE(stopped) << h.GroupLog(1);
  // Every job was dropped: no further request after the stop.
  const std::string log = h.GroupLog(1);
  EXPECT_EQ(log.find("[CommandSend]", log.find("[FileBusy]")), std::string::npos) << log;
}

TEST(Collection, ManualCycleSetsNoClocksOnTheHour) {
  // The clock check of the first group runs at hh:05:00 UTC.
  Harness h(e2e::Lead{"2026-12-12 14:05:00", 2});
  h.Configure({{1, 1, {1}}}, "手動収集");
  h.StartSim();
  h.StartOrvane();
  // A manual cycle never sets clocks on the hour.
  h.WaitPastTheMark(6);
  EXPECT_EQ(h.GroupLog(1).find("WRITE_TIME"), std::string::npos) << h.GroupLog(1);
}

TEST(Collection, HourlyClockSettingIsSavedInTheSettings) {
  Harness h(e2e::Lead{"2026-12-12 14:05:00", 2});
  h.Configure({{1, 1, {1}}});
  // Last set more than a day ago.
  {
    std::string ini = platform::FromCp932(test::ReadFileBytes(h.home() + "/orvane.ini"));
    auto p = ini.find("LastWriteTimeDate=2026/12/12 09:00:00");
    ASSERT_NE(p, std::string::npos);
    ini.replace(p, 37, "LastWriteTimeDate=2026/12/10 09:00:00");
    test::WriteFileBytes(h.home() + "/orvane.ini", platform::ToCp932(ini));
  }
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, kJobEnd, kCollectionSeconds)) << h.GroupLog(1);
  EXPECT_TRUE(e2e::WaitUntil(
      [&] {
        return platform::FromCp932(test::ReadFileBytes(h.home() + "/orvane.ini"))
                   .find("LastWriteTimeDate=2026/12/12 14:05") != std::string::npos;
      },
      e2e::kProgramSeconds))
      << h.GroupLog(1);
}

}  // namespace
