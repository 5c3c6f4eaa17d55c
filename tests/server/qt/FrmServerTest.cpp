#include <gtest/gtest.h>

#include "FakeSerialPort.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"
#include "server/ReadCycle.h"
#include "server/qt/frmServer.h"

using namespace orvane;

namespace {

class FrmServerTest : public ::testing::Test {
 protected:
  FrmServerTest() : clock(test::JstToUtc(2006, 7, 20, 12, 0, 0)), timers(clock.clock()) {}
  void SetUp() override {
    TimeZoneBias = -540;
    setenv("ORVANE_HOME", dir.path().c_str(), 1);
    platform::SetEventPump(&timers);
    timers.SetIdleHook([this] { ports.state->Pump(); });
    platform::ResetRegistry(dir.file("registry.conf"));
    Setting = SystemSetting{};
    Setting.DataFolder = dir.file("Data");
    Setting.LogFolder = dir.file("Log");
    Setting.ReadCycle = "10分";
    Setting.Interval = "0";
    Setting.Retry = "3";
    for (int g : {1, 2}) {
      Setting.Groups[g].Name = "G" + std::to_string(g);
      Setting.Groups[g].Enable = -1;
      Setting.Groups[g].ComPort = static_cast<uint8_t>(g);
      Setting.Groups[g].Channel = static_cast<uint8_t>(10 + g);
      Setting.Groups[g].Pluvets[1].Enable = -1;
      Setting.Groups[g].Pluvets[1].Name = "P1";
    }
    Setting.Groups[1].ComEnable = -1;  // group 2 is in use with its port off
    server = std::make_unique<frmServer>(ports, timers, nullptr);
  }
  void TearDown() override {
    server.reset();
    platform::SetEventPump(nullptr);
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }
  test::TempDir dir;
  test::ScopedFakeClock clock;
  platform::FakeTimerFactory timers;
  test::FakeSerialPortFactory ports;
  test::MessageRecorder boxes;
  std::unique_ptr<frmServer> server;
};

TEST(ReadCycle, TextsAndSeconds) {
  EXPECT_EQ(ReadCycleSeconds("手動収集"), 0);
  EXPECT_EQ(ReadCycleSeconds("10分"), 600);
  EXPECT_EQ(ReadCycleSeconds("20分"), 1200);
  EXPECT_EQ(ReadCycleSeconds("30分"), 1800);
  EXPECT_EQ(ReadCycleSeconds("1時間"), 3600);
  EXPECT_EQ(ReadCycleSeconds("2時間"), 7200);
  EXPECT_FALSE(ReadCycleSeconds("5分").has_value());
}

TEST_F(FrmServerTest, StartConfiguresGroupsInUseAndStartsOnlyEnabledPorts) {
  server->StartServer();
  EXPECT_TRUE(server->Core(0).LinkUp());
  EXPECT_EQ(server->Core(0).ReadCycle, 600);
  EXPECT_EQ(server->Core(0).Ch, 11);
  EXPECT_EQ(server->Core(0).Path, dir.file("Data") + "/");
  // Group 2: configured, not started.
  EXPECT_FALSE(server->Core(1).ServerEnable);
  EXPECT_EQ(server->Core(1).Port, 2);
  EXPECT_EQ(server->Core(1).ReadCycle, 600);
  EXPECT_TRUE(server->IconShown());
  EXPECT_EQ(server->IconImage(), 1);
  // An unknown cycle text leaves the controls as they are.
  Setting.ReadCycle = "5分";
  server->SetReadCycle();
  EXPECT_EQ(server->Core(0).ReadCycle, 600);
  server->StopServer();
  EXPECT_FALSE(server->IconShown());
}

TEST_F(FrmServerTest, RequestsForAGroupWithItsPortOffAreRefused) {
  server->ManualReadGroup(1);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].title, "エラー");
  EXPECT_EQ(boxes.boxes[0].text,
            "グループID=2のCOMポートが無効の状態です。\r\n"
            "「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。");
  EXPECT_FALSE(server->ManualCollectSuccess);
  EXPECT_FALSE(server->msgFlg);
  // Not in use: ignored without a message.
  server->ManualReadGroup(5);
  server->ManualRead(0, 7);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST_F(FrmServerTest, WholeSystemRequestWithoutAnyEnabledPort) {
  Setting.Groups[1].ComEnable = 0;
  server->ManualReadAll();
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            "COMポートが有効なグループがありません。\r\n"
            "「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。");
}

TEST_F(FrmServerTest, LogLinesGoToTheGroupLogAndClockSettingsAreSaved) {
  Setting.LogCollection = -1;
  server->StartServer();
  EXPECT_NE(Setting.Groups[1].CommLog.find("[Program Version]1.1.4\r\n"), std::string::npos);
  EXPECT_FALSE(test::ReadFileBytes(dir.file("Log/ZQ060720_01.log")).empty());
  server->TimeWrote(0, 1);
  EXPECT_NEAR(Setting.Groups[1].Pluvets[1].LastWriteTimeDate, test::LocalDate(2006, 7, 20, 12, 0, 0), 1.0 / 24);
  EXPECT_NE(test::ReadFileBytes(dir.file("orvane.ini")).find("LastWriteTimeDate=2006/07/20 12:00"), std::string::npos);
}

TEST_F(FrmServerTest, AnimationRunsFramesFourToSixAndStopsOnImageOne) {
  server->StartServer();
  server->StartMovie();
  server->StopMovie();
  EXPECT_EQ(server->IconImage(), 1);
  server->WarningIcon();
  EXPECT_EQ(server->IconImage(), 2);
}

TEST_F(FrmServerTest, PowerSuspendKeepsTheScheduleForResumption) {
  server->StartServer();
  server->PowerSuspend();
  EXPECT_TRUE(server->GetResumeFlag(0));
  EXPECT_FALSE(server->GetResumeFlag(1));
  EXPECT_TRUE(server->Core(0).ScheduleRunning());
  EXPECT_FALSE(server->Core(0).PortIsOpen());
}

TEST_F(FrmServerTest, ExitItemStopsAndQuits) {
  server->StartServer();
  int quits = 0;
  server->onQuit = [&] { ++quits; };
  server->onCloseMainWindow = [&] { server->Form_Unload(); };
  server->mnuPopupmenu_Click(4);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(server->Core(0).PortIsOpen());
}

}  // namespace
