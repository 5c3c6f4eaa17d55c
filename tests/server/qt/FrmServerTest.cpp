// The server window: the collector's notification icon, its animation, the
// box flag and the exit item.
#include <gtest/gtest.h>

#include "FakeSerialPort.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeTimers.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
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
    Setting.Groups[1].Name = "G1";
    Setting.Groups[1].Enable = -1;
    Setting.Groups[1].ComEnable = -1;
    Setting.Groups[1].ComPort = 1;
    Setting.Groups[2].Name = "G2";
    Setting.Groups[2].Enable = -1;  // its port is off
    collector = std::make_unique<Collector>(ports, timers);
    server = std::make_unique<frmServer>(*collector);
  }
  void TearDown() override {
    server.reset();
    collector.reset();
    platform::SetEventPump(nullptr);
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }
  test::TempDir dir;
  test::ScopedFakeClock clock;
  platform::FakeTimerFactory timers;
  test::FakeSerialPortFactory ports;
  test::MessageRecorder boxes;
  std::unique_ptr<Collector> collector;
  std::unique_ptr<frmServer> server;
};

TEST_F(FrmServerTest, IconComesWithTheStartAndGoesWithTheStop) {
  EXPECT_FALSE(server->IconShown());
  collector->StartServer();
  EXPECT_TRUE(server->IconShown());
  EXPECT_EQ(server->IconImage(), 1);
  collector->StopServer();
  EXPECT_FALSE(server->IconShown());
}

TEST_F(FrmServerTest, AnimationStopsOnImageOne) {
  collector->StartServer();
  collector->StartMovie();
  collector->StopMovie();
  EXPECT_EQ(server->IconImage(), 1);
  server->WarningIcon();
  EXPECT_EQ(server->IconImage(), 2);
}

TEST_F(FrmServerTest, EveryMessageBoxSetsTheBoxFlagWhileItIsShown) {
  bool flagWhileShown = false;
  platform::SetMessageResponder([&](const platform::MessageRequest&) {
    flagWhileShown = server->msgFlg;
    return platform::MsgResult::Ok;
  });
  collector->ManualReadGroup(1);  // group 2's port is off: refused with a box
  platform::SetMessageResponder({});
  EXPECT_TRUE(flagWhileShown);
  EXPECT_FALSE(server->msgFlg);
}

TEST_F(FrmServerTest, ExitItemStopsAndQuits) {
  collector->StartServer();
  int quits = 0;
  server->onQuit = [&] { ++quits; };
  server->onCloseMainWindow = [&] { server->Form_Unload(); };
  server->mnuPopupmenu_Click(4);
  EXPECT_EQ(quits, 1);
  EXPECT_FALSE(collector->Core(0).PortIsOpen());
  EXPECT_FALSE(server->IconShown());
}

}  // namespace
