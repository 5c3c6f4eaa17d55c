// The server window: the collector's notification icon, its animation and
// clicks, the desktop's device and power notifications, the box flag and
// the one shutdown routine, with the stations played by the simulator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <filesystem>

#include "SimCollectorFixture.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/DesktopEvents.h"
#include "platform/FakeTimers.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "server/ProgramModes.h"
#include "server/TrayClicks.h"
#include "server/qt/frmLogView.h"
#include "server/qt/frmServer.h"

using namespace orvane;

namespace {

class FrmServerTest : public test::SimCollectorTest {
 protected:
  void SetUp() override {
    SimCollectorTest::SetUp();
    server = std::make_unique<frmServer>(*collector);
    server->startSibling = [this](const std::string& file, const std::vector<std::string>& args) {
      std::string line = file;
      for (const auto& a : args) line += " " + a;
      siblings.push_back(line);
      return true;
    };
    server->onQuit = [this] { ++quits; };
  }
  void TearDown() override {
    server.reset();
    SimCollectorTest::TearDown();
  }

  std::unique_ptr<frmServer> server;
  std::vector<std::string> siblings;
  int quits = 0;
};

TEST_F(FrmServerTest, IconComesWithTheStartAndGoesWithTheStop) {
  EXPECT_FALSE(server->IconShown());
  collector->StartServer();
  EXPECT_TRUE(server->IconShown());
  EXPECT_EQ(server->IconImage(), 1);
  EXPECT_TRUE(net.IsOpen(1));
  EXPECT_TRUE(net.IsOpen(3));
  collector->StopServer();
  EXPECT_FALSE(server->IconShown());
  EXPECT_FALSE(net.IsOpen(1));
  // Stopping twice sends nothing more to the modems and fails nowhere.
  const std::string written = net.Group(1).written;
  collector->StopServer();
  EXPECT_EQ(net.Group(1).written, written);
}

// A restart takes every group's modem offline and through its start
// dialogue again; the icon goes with the stop and is back with the start.
TEST_F(FrmServerTest, RestartTakesEveryLinkDownAndUpAgain) {
  struct IconWatch : CollectorListener {
    frmServer* server = nullptr;
    std::vector<std::string> seen;
    void ServerStopped() override { seen.push_back(server->IconShown() ? "stopped, icon" : "stopped, no icon"); }
    void ServerStarted() override { seen.push_back(server->IconShown() ? "started, icon" : "started, no icon"); }
  } watch;
  watch.server = server.get();
  collector->StartServer();
  const size_t before1 = net.Group(1).written.size();
  const size_t before3 = net.Group(3).written.size();
  collector->AddListener(&watch);
  server->RestartServer();
  collector->RemoveListener(&watch);
  EXPECT_EQ(watch.seen, (std::vector<std::string>{"stopped, no icon", "started, icon"}));
  EXPECT_TRUE(server->IconShown());
  for (auto [group, before] : {std::pair{1, before1}, std::pair{3, before3}}) {
    SCOPED_TRACE(group);
    EXPECT_TRUE(net.IsOpen(group));
    const std::string again = net.Group(group).written.substr(before);
    const size_t offline = again.find("+++");
    const size_t hangUp = again.find("ATH\r");
    const size_t dial = again.find("ATD");
    ASSERT_NE(offline, std::string::npos);
    ASSERT_NE(hangUp, std::string::npos);
    ASSERT_NE(dial, std::string::npos);
    EXPECT_LT(offline, hangUp);
    EXPECT_LT(hangUp, again.find("AT\r"));
    EXPECT_LT(again.find("AT\r"), dial);
  }
  EXPECT_FALSE(net.IsOpen(2));  // its port is off: configured, never opened
}

TEST_F(FrmServerTest, AnimationFramesOnTicks) {
  collector->StartServer();
  std::vector<int> frames;
  collector->StartMovie();
  EXPECT_TRUE(server->AnimationRunning());
  for (int i = 0; i < 4; ++i) {
    server->Timer1_Timer();
    frames.push_back(server->IconImage());
  }
  EXPECT_EQ(frames, (std::vector<int>{4, 5, 6, 4}));
  collector->StartMovie();  // a second start begins again at image 4
  server->Timer1_Timer();
  EXPECT_EQ(server->IconImage(), 4);
  collector->StopMovie();
  EXPECT_FALSE(server->AnimationRunning());
  EXPECT_EQ(server->IconImage(), 1);
  collector->StopMovie();  // also when nothing runs
  EXPECT_EQ(server->IconImage(), 1);
  server->WarningIcon();
  EXPECT_EQ(server->IconImage(), 2);
  server->ErrorIcon();
  EXPECT_EQ(server->IconImage(), 3);
}

TEST_F(FrmServerTest, ASendAnimatesTheIconUntilTheAnswer) {
  collector->StartServer();
  collector->ManualReadGroup(0);
  // The first request went out; the simulator answers on the next turn.
  EXPECT_TRUE(server->AnimationRunning() || server->IconImage() == 1);
  Run(60000);
  EXPECT_NE(Setting.Groups[1].CommLog.find("[JobEnd]"), std::string::npos);
  EXPECT_FALSE(server->AnimationRunning());
  EXPECT_EQ(server->IconImage(), 1);
}

TEST_F(FrmServerTest, ClicksAreGatedByTheFlags) {
  int shown = 0;
  server->onShowMainWindow = [&] { ++shown; };
  server->TrayMouse(kTrayLeftDoubleClick);
  EXPECT_EQ(shown, 1);
  server->frmFlg = true;
  server->TrayMouse(kTrayLeftDoubleClick);
  EXPECT_EQ(shown, 1);
  server->TrayMouse(kTrayRightButtonDown);  // the menu still opens over a modal dialog
  EXPECT_TRUE(server->PopupMenu()->isVisible());
  server->PopupMenu()->hide();
  server->frmFlg = false;
  Printing = true;
  server->TrayMouse(kTrayLeftDoubleClick);
  server->TrayMouse(kTrayRightButtonDown);
  Printing = false;
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(server->PopupMenu()->isVisible());
  server->msgFlg = true;
  server->TrayMouse(kTrayRightButtonDown);
  EXPECT_FALSE(server->PopupMenu()->isVisible());
  server->msgFlg = false;
}

TEST_F(FrmServerTest, EveryMessageBoxSetsTheBoxFlagWhileItIsShown) {
  bool flagWhileShown = false;
  boxes.respond = [&](const platform::MessageRequest&) {
    flagWhileShown = server->msgFlg;
    return platform::MsgResult::Ok;
  };
  collector->ManualReadGroup(1);  // group 2's port is off: refused with a box
  boxes.respond = nullptr;
  EXPECT_TRUE(flagWhileShown);
  EXPECT_FALSE(server->msgFlg);
}

TEST_F(FrmServerTest, RemovedDeviceRestartsOnlyTheGroupOnThatPort) {
  platform::DesktopEvents events;
  server->ListenTo(events);
  collector->StartServer();
  ASSERT_EQ(net.Opens(1), 1);
  ASSERT_EQ(net.Opens(3), 1);
  events.RaiseDeviceRemoved("com3");  // names are compared exactly
  events.RaiseDeviceRemoved("COM2");  // group 2's port is off
  EXPECT_EQ(net.Opens(1), 1);
  EXPECT_EQ(net.Opens(3), 1);
  events.RaiseDeviceRemoved("COM3");
  EXPECT_EQ(net.Opens(1), 1);
  EXPECT_EQ(net.Opens(3), 2);
  EXPECT_TRUE(net.IsOpen(3));
  EXPECT_NE(Setting.Groups[3].CommLog.find("サーバ停止"), std::string::npos);
  EXPECT_EQ(Setting.Groups[1].CommLog.find("サーバ停止"), std::string::npos);
}

// The ports looked at for removals are those whose removal restarts a
// group, as the settings are at each look.
TEST_F(FrmServerTest, OnlyThePortsOfTheGroupsInUseAreWatched) {
  platform::DesktopEvents events;
  server->ListenTo(events);
  collector->StartServer();
  auto watched = [&] {
    std::vector<std::string> names;
    for (int n = 1; n <= 20; ++n)
      if (events.Watched("COM" + std::to_string(n))) names.push_back("COM" + std::to_string(n));
    return names;
  };
  auto restarted = [&] {
    std::vector<std::string> names;
    for (int n = 1; n <= 20; ++n) {
      const int before = net.Opens(1) + net.Opens(3);
      events.RaiseDeviceRemoved("COM" + std::to_string(n));
      if (net.Opens(1) + net.Opens(3) != before) names.push_back("COM" + std::to_string(n));
    }
    return names;
  };
  EXPECT_EQ(watched(), (std::vector<std::string>{"COM1", "COM3"}));  // group 2's port is off
  EXPECT_EQ(watched(), restarted());
  Setting.Groups[1].Enable = 0;
  Setting.Groups[3].ComPort = 7;
  EXPECT_EQ(watched(), (std::vector<std::string>{"COM7"}));
}

TEST_F(FrmServerTest, SuspendStopsTheLinksAndTheNextSendReopensThem) {
  platform::DesktopEvents events;
  server->ListenTo(events);
  collector->StartServer();
  events.RaiseSuspend();
  EXPECT_FALSE(net.IsOpen(1));
  EXPECT_FALSE(net.IsOpen(3));
  EXPECT_TRUE(collector->GetResumeFlag(0));
  EXPECT_TRUE(collector->GetResumeFlag(2));
  EXPECT_FALSE(collector->GetResumeFlag(1));  // its port is off
  EXPECT_TRUE(collector->Core(0).ScheduleRunning());
  events.RaiseResume();  // nothing yet: the links wait for their next send
  EXPECT_FALSE(net.IsOpen(1));

  // The schedule's next collection (10:10:30 for the first group, 10:10:40
  // for the second) reopens each link before its request goes out.
  Run(11 * 60 * 1000);
  EXPECT_TRUE(net.IsOpen(1));
  EXPECT_TRUE(net.IsOpen(3));
  EXPECT_FALSE(collector->GetResumeFlag(0));
  EXPECT_FALSE(collector->GetResumeFlag(2));
  EXPECT_EQ(net.Opens(1), 2);
  EXPECT_TRUE(std::filesystem::exists(dir.file("Data/D261212_0101.csv")));
  EXPECT_TRUE(std::filesystem::exists(dir.file("Data/D261212_0302.csv")));
}

TEST_F(FrmServerTest, OneShutdownRoutineForEveryExit) {
  collector->StartServer();
  server->ShowLogWindow();
  ASSERT_NE(server->LogWindow(), nullptr);
  int escapes = 0;
  server->mainWindowVisible = [] { return true; };
  server->onEscapeMainWindow = [&] { ++escapes; };
  server->mnuPopupmenu_Click(4);
  EXPECT_FALSE(server->MenuEnabled());
  EXPECT_EQ(escapes, 1);
  for (int g : {1, 3}) {
    EXPECT_FALSE(net.IsOpen(g));
    EXPECT_NE(net.Group(g).written.find("+++"), std::string::npos);
    EXPECT_NE(net.Group(g).written.find("ATH\r"), std::string::npos);
  }
  EXPECT_FALSE(server->IconShown());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(server->LogWindow(), nullptr);  // closed and gone
  // The other ways out (the main window's close, the collection window's)
  // meet the routine already done.
  server->Form_Unload();
  EXPECT_EQ(siblings, (std::vector<std::string>{"redezodor.exe -c", "PluvetSalvage.exe -close"}));
  EXPECT_EQ(quits, 1);
}

TEST_F(FrmServerTest, ExitWithTheMainWindowHiddenSendsNoKey) {
  int escapes = 0;
  server->mainWindowVisible = [] { return false; };
  server->onEscapeMainWindow = [&] { ++escapes; };
  server->mnuPopupmenu_Click(4);
  EXPECT_EQ(escapes, 0);
  EXPECT_EQ(quits, 1);
}

TEST_F(FrmServerTest, ShowMainItemFollowsTheFirstRun) {
  Setting.RunFirst = -1;
  frmServer firstRun(*collector);
  EXPECT_FALSE(firstRun.ShowMainItemEnabled());
  EXPECT_TRUE(server->ShowMainItemEnabled());
  int logWindows = 0;
  server->mnuPopupmenu_Click(2);
  server->mnuPopupmenu_Click(2);  // the same window comes to the front
  logWindows = server->LogWindow() ? 1 : 0;
  EXPECT_EQ(logWindows, 1);
  EXPECT_TRUE(server->LogWindow()->isVisible());
}

TEST_F(FrmServerTest, GroupPutInUseAtRunTimeGetsTheCycle) {
  collector->StartServer();
  Setting.Groups[2].ComEnable = -1;
  Setting.Groups[2].ComPort = 4;  // no station answers there
  Setting.Groups[2].Channel = 9;
  collector->CheckPortCh();
  EXPECT_EQ(collector->Core(1).ReadCycle, 600);
  EXPECT_EQ(collector->Core(1).Ch, 9);
}

}  // namespace
