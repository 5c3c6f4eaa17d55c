#pragma once
// A settings-window test: the program folder and registry in a temporary
// folder, a collector on fake ports and timers, every message box and help
// request recorded, and the hooks to the main window, the notification
// icon and the end of the program counted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "FakeSerialPort.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "app/WizardMode.h"
#include "platform/FakeTimers.h"
#include "platform/Help.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"
#include "server/Collector.h"
#include "setup/qt/SetupWindows.h"

namespace orvane::test {

struct HostCalls {
  int reloadTop = 0;
  int refreshView = 0;
  int showIntervalAndCycle = 0;
  std::vector<bool> lockedControls;  // each call's argument
  std::vector<bool> showMainItem;
  int startAfterFirstRun = 0;
  int endProgram = 0;
};

class SetupTest : public ::testing::Test {
 protected:
  SetupTest() : clock(JstToUtc(2026, 12, 12, 10, 0, 0)), timers(clock.clock()) {}

  void SetUp() override {
    TimeZoneBias = -540;
    setenv("ORVANE_HOME", dir.path().c_str(), 1);
    platform::SetEventPump(&timers);
    platform::ResetRegistry(dir.file("registry.conf"));
    platform::SetHelpResponder([this](int context) { helpTopics.push_back(context); });
    Setting.DataFolder = dir.file("Data");
    Setting.LogFolder = dir.file("Log");
    Setting.ServerName = "本社サーバ";
    Setting.ReadCycle = "手動収集";
    Setting.Interval = "0";
    Setting.Retry = "5";
    Setting.LogCollection = -1;
    Setting.Locale = "00000";
    collector = std::make_unique<Collector>(ports, timers);
    windows = std::make_unique<SetupWindows>(MakeHost());
  }

  void TearDown() override {
    windows.reset();
    collector.reset();
    // Pages closed by code go at the next turn of the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::SetHelpResponder({});
    platform::SetEventPump(nullptr);
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }

  SetupHost MakeHost() {
    SetupHost host;
    host.collector = collector.get();
    host.reloadTop = [this] { ++calls.reloadTop; };
    host.refreshView = [this] { ++calls.refreshView; };
    host.showIntervalAndCycle = [this] { ++calls.showIntervalAndCycle; };
    host.setLockedControls = [this](bool on) { calls.lockedControls.push_back(on); };
    host.enableShowMainItem = [this](bool on) { calls.showMainItem.push_back(on); };
    host.startAfterFirstRun = [this] {
      ++calls.startAfterFirstRun;
      collector->StartServer();
    };
    host.endProgram = [this] { ++calls.endProgram; };
    return host;
  }

  // A named group in use with its port on.
  static void AddGroup(int g, const std::string& name, int channel, int port) {
    GroupInfo& group = Setting.Groups[g];
    group.Name = name;
    group.Enable = -1;
    group.Channel = static_cast<uint8_t>(channel);
    group.ComPort = static_cast<uint8_t>(port);
    group.ComEnable = -1;
  }
  // A station in use at 35°41′22″ N 139°41′30″ E, on its direct route.
  static void AddStation(int g, int s, const std::string& name) {
    PluvetInfo& p = Setting.Groups[g].Pluvets[s];
    p.Name = name;
    p.Enable = -1;
    p.Collect = -1;
    p.LatitudeDegrees = 35, p.LatitudeMinutes = 41, p.LatitudeSecond = 22;
    p.LongitudeDegrees = 139, p.LongitudeMinutes = 41, p.LongitudeSecond = 30;
    p.Latitude = 35.69f;
    p.Longitude = 139.69f;
    p.Route[1].fill(0);
    p.Route[1][1] = static_cast<uint8_t>(s);
    p.Used_route = 1;
    p.Revise = ReviseData{9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999,
                          9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
  }
  // Two groups of three stations, as a small network is set up.
  static void RealisticNetwork() {
    Setting.RunFirst = 0;
    AddGroup(1, "本庁舎", 7, 1);
    AddGroup(2, "北部観測網", 8, 2);
    const char* first[] = {"本庁舎屋上", "中央公園", "東浄水場"};
    const char* second[] = {"北小学校", "山口ダム", "峠観測所"};
    for (int s = 1; s <= 3; ++s) {
      AddStation(1, s, first[s - 1]);
      AddStation(2, s, second[s - 1]);
    }
    // Station 3 of group 2 is reached through station 2.
    Setting.Groups[2].Pluvets[3].Route[1][1] = 2;
    Setting.Groups[2].Pluvets[3].Route[1][2] = 3;
  }

  // The texts of the boxes shown so far.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : boxes.boxes) texts.push_back(b.text);
    return texts;
  }
  // The settings file as saved, in UTF-8.
  std::string SavedSettings() const { return platform::FromCp932(ReadFileBytes(dir.file("orvane.ini"))); }

  ScopedProgramState state;
  TempDir dir;
  ScopedFakeClock clock;
  platform::FakeTimerFactory timers;
  FakeSerialPortFactory ports;
  MessageRecorder boxes;
  std::vector<int> helpTopics;
  HostCalls calls;
  std::unique_ptr<Collector> collector;
  std::unique_ptr<SetupWindows> windows;
};

}  // namespace orvane::test
