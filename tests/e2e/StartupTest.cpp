// Start-up of the real program: the system ID, the single copy, the end of
// the session, and settings it cannot use.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "E2eHarness.h"
#include "platform/TextCodec.h"

using namespace orvane;
using e2e::Count;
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
  EXPECT_EQ(h.orvane.Wait(e2e::kProgramSeconds), 1);
  EXPECT_NE(h.OrvaneStderr().find("[クリティカルエラー]"), std::string::npos) << h.OrvaneStderr();
}

TEST(Startup, SecondCopyEndsAndTheFirstKeepsRunning) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLinkUp(1)) << h.GroupLog(1);
  // Starts of the link so far: a failed modem dialogue is tried again.
  const std::string start = std::string(30, '-') + "サーバ開始";
  const int starts = Count(h.GroupLog(1), start);
  e2e::Child second;
  ASSERT_TRUE(second.Start({ORVANE_BIN, "-icon"},
                           {{"ORVANE_HOME", h.home()},
                            {"ORVANE_REGISTRY", h.home() + "/registry.conf"},
                            {"QT_QPA_PLATFORM", "offscreen"},
                            {"XDG_RUNTIME_DIR", h.home()}},
                           h.home() + "/second.out", h.home() + "/second.err"));
  EXPECT_EQ(second.Wait(e2e::kProgramSeconds), 0);
  EXPECT_TRUE(h.orvane.Running());
  // The second start never started a link.
  EXPECT_EQ(Count(h.GroupLog(1), start), starts) << h.GroupLog(1);
}

// No answer reaches the program while the start's modem dialogue lasts
// (here the simulator is held up): the dialogue fails, and the port
// revival 30 s after the start brings the link up.
TEST(Startup, LinkComesUpWithTheRevivalAfterASilentModem) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  h.StartSim();
  ::kill(h.sim.pid(), SIGSTOP);
  h.StartOrvane();
  // The simulator goes on once the dialogue has failed; the wait for the
  // link counts from the start, as every test's does.
  bool held = true;
  const bool up = e2e::WaitUntil(
      [&] {
        const std::string log = h.GroupLog(1);
        if (held && log.find("[ModemInitializeNG]") != std::string::npos) held = ::kill(h.sim.pid(), SIGCONT) != 0;
        return log.find("[ModemInitializeOK]") != std::string::npos;
      },
      e2e::kLinkSeconds);
  if (held) ::kill(h.sim.pid(), SIGCONT);
  ASSERT_TRUE(up) << h.GroupLog(1);
  const std::string log = h.GroupLog(1);
  const size_t revival = log.find("[ServerRestart]サーバ再起動...");
  EXPECT_LT(log.find("[ModemInitializeNG]"), revival) << log;
  EXPECT_LT(revival, log.find("[ModemInitializeOK]")) << log;
}

// Where Qt tries its X11 platform first, Qt takes "-icon" (and the
// argument after it) for its own window-icon option out of the command
// line: the program reads its switches before that. Without a display the
// platform falls back to offscreen, so the line of the offscreen "-icon"
// shows that the switch arrived (with a display, the main-window line).
TEST(Startup, IconSwitchArrivesWhereQtTriesX11First) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  e2e::Child orvane;
  const std::string err = h.home() + "/x11.err";
  ASSERT_TRUE(orvane.Start({ORVANE_BIN, "-icon"},
                           {{"ORVANE_HOME", h.home()},
                            {"ORVANE_REGISTRY", h.home() + "/registry.conf"},
                            {"QT_QPA_PLATFORM", "xcb;offscreen"},
                            {"DISPLAY", ""},
                            {"XDG_RUNTIME_DIR", h.home()}},
                           h.home() + "/x11.out", err));
  const std::string line = "orvane: -icon: 通知領域がないため、ウィンドウなしで収集を続けます。\n";
  EXPECT_TRUE(
      e2e::WaitUntil([&] { return test::ReadFileBytes(err).find(line) != std::string::npos; }, e2e::kProgramSeconds))
      << test::ReadFileBytes(err);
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
  ASSERT_TRUE(h.WaitForLinkUp(1)) << h.GroupLog(1);
  ASSERT_TRUE(h.WaitForLinkUp(2)) << h.GroupLog(2);
  usleep(static_cast<useconds_t>(e2e::Scaled(1.5) * 1e6));  // past the start, into the running program
  ::kill(h.orvane.pid(), SIGTERM);
  EXPECT_EQ(h.orvane.Wait(kProgramSeconds), 0) << h.OrvaneStderr();
  for (int g : {1, 2}) EXPECT_NE(h.GroupLog(g).find(std::string(30, '-') + "サーバ停止"), std::string::npos) << g;
  // "-icon" offscreen: no notification area, and the program says so.
  EXPECT_NE(h.OrvaneStderr().find("-icon: 通知領域がないため、ウィンドウなしで収集を続けます。"), std::string::npos)
      << h.OrvaneStderr();
}

}  // namespace
}  // namespace orvane::e2e

namespace orvane::e2e {
namespace {

// Settings saved as UTF-8: the cycle reads as other characters, and the
// schedule would collect nothing without a word. The group's log names the
// file and the value, and the box says it once.
TEST(Startup, SettingsSavedAsUtf8SayThatNothingIsCollected) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  const std::string ini = h.home() + "/orvane.ini";
  test::WriteFileBytes(ini, platform::FromCp932(test::ReadFileBytes(ini)));
  h.StartSim();
  h.StartOrvane();
  ASSERT_TRUE(h.WaitForLog(1, "[SettingError]収集周期を読めません: " + ini + " の ReadCycle=", kProgramSeconds))
      << h.GroupLog(1) << h.OrvaneStderr();
  EXPECT_NE(h.GroupLog(1).find("(UTF-8 で保存されています) 自動収集は行いません"), std::string::npos) << h.GroupLog(1);
  ASSERT_TRUE(WaitUntil([&] { return Count(h.OrvaneStderr(), "[設定エラー]") > 0; }, kProgramSeconds))
      << h.OrvaneStderr();
  EXPECT_NE(h.OrvaneStderr().find("[設定エラー] 設定ファイルの収集周期を読めないため、自動収集を行いません。"),
            std::string::npos)
      << h.OrvaneStderr();
  h.StopAll();
  EXPECT_EQ(Count(h.OrvaneStderr(), "[設定エラー]"), 1) << h.OrvaneStderr();
  EXPECT_EQ(Count(h.GroupLog(1), "[SettingError]"), 1) << h.GroupLog(1);
}

// A settings file with LF line ends gives no settings at all: the first-run
// wizard opens, and a line names the file and why (no group is set up, so
// no group's log can take it: standard error).
TEST(Startup, SettingsThatCannotBeReadAreNamedBeforeTheWizard) {
  Harness h;
  h.Configure({{1, 1, {1}}});
  const std::string ini = h.home() + "/orvane.ini";
  std::string bytes = test::ReadFileBytes(ini);
  for (size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p)) bytes.erase(p, 1);
  test::WriteFileBytes(ini, bytes);
  h.StartOrvane();
  const std::string line = "orvane: [SettingError]設定ファイルを読み込めません: " + ini +
                           " (行の終わりが CR LF ではなく LF だけです) 初期設定で起動します\n";
  ASSERT_TRUE(WaitUntil([&] { return h.OrvaneStderr().find(line) != std::string::npos; }, kProgramSeconds))
      << h.OrvaneStderr();
  EXPECT_TRUE(h.orvane.Running()) << "the first-run wizard is open";
  EXPECT_EQ(h.GroupLog(1), "") << "no link was started";
}

}  // namespace
}  // namespace orvane::e2e
