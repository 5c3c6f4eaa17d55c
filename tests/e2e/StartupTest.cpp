// Start-up of the real program: the system ID and the single copy.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "E2eHarness.h"

using namespace orvane;
using e2e::Harness;

TEST(Startup, MissingSystemIdEndsWithTheCriticalMessage) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  std::string reg = test::ReadFileBytes(h.home() + "/registry.conf");
  auto p = reg.find("SYSTEM_ID=4660\n");
  ASSERT_NE(p, std::string::npos);
  reg.erase(p, 15);
  test::WriteFileBytes(h.home() + "/registry.conf", reg);
  h.StartOrvane();
  EXPECT_EQ(h.orvane.Wait(20), 1);
  EXPECT_NE(h.OrvaneStderr().find("[クリティカルエラー]"), std::string::npos) << h.OrvaneStderr();
}

TEST(Startup, SecondCopyEndsAndTheFirstKeepsRunning) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, "[ModemInitializeOK]", 30)) << h.GroupLog(1);
  e2e::Child second;
  ASSERT_TRUE(second.Start({ORVANE_BIN, "-icon"},
                           {{"ORVANE_HOME", h.home()},
                            {"ORVANE_REGISTRY", h.home() + "/registry.conf"},
                            {"QT_QPA_PLATFORM", "offscreen"},
                            {"XDG_RUNTIME_DIR", h.home()}},
                           h.home() + "/second.out", h.home() + "/second.err"));
  EXPECT_EQ(second.Wait(20), 0);
  EXPECT_TRUE(h.orvane.Running());
  // The second start never opened the port: one start in the log.
  EXPECT_FALSE(h.WaitForLog(1, std::string(30, '-') + "サーバ開始", 1, 2));
}

namespace orvane::e2e {
namespace {

// The end of the session (SIGTERM) takes every link down as the exit item
// does: the modem goes offline and the stop is logged.
TEST(Startup, SessionEndStopsEveryLink) {
  Harness h("2026-12-12 10:00:26");
  h.Configure({{1, 1, {1}}, {2, 1, {1}}});
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, "[ModemInitializeOK]", 30)) << h.GroupLog(1);
  ASSERT_TRUE(h.WaitForLog(2, "[ModemInitializeOK]", 30)) << h.GroupLog(2);
  usleep(1500 * 1000);  // past the start, into the running program
  ::kill(h.orvane.pid(), SIGTERM);
  EXPECT_EQ(h.orvane.Wait(20), 0) << h.OrvaneStderr();
  for (int g : {1, 2}) EXPECT_NE(h.GroupLog(g).find(std::string(30, '-') + "サーバ停止"), std::string::npos) << g;
  // "-icon" offscreen: no notification area, and the program says so.
  EXPECT_NE(h.OrvaneStderr().find("-icon: 通知領域がないため、ウィンドウなしで収集を続けます。"), std::string::npos)
      << h.OrvaneStderr();
}

}  // namespace
}  // namespace orvane::e2e
