#pragma once
// A collector whose groups 1 and 3 (ports COM1 and COM3) reach the
// simulator's stations 1 and 2 in process, on a fake clock that the test
// moves; group 2 is in use with its port switched off. The links are not
// started: a test calls StartServer when it wants them. Header-only: link
// pluvet_sim_core.
#include <gtest/gtest.h>

#include <memory>

#include "SimNetwork.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"
#include "server/Collector.h"

namespace orvane::test {

class SimCollectorTest : public ::testing::Test {
 protected:
  explicit SimCollectorTest(int64_t startUtc = JstToUtc(2026, 12, 12, 10, 0, 5))
      : clock(startUtc), timers(clock.clock()),
        net({"--system-id", "4660", "--stations", "1=1-2", "--stations", "3=1-2"}) {}
  void SetUp() override {
    TimeZoneBias = -540;
    setenv("ORVANE_HOME", dir.path().c_str(), 1);
    platform::SetEventPump(&timers);
    timers.SetIdleHook([this] { net.Pump(); });
    platform::ResetRegistry(dir.file("registry.conf"));
    platform::Registry().Set("COM1", SimNetwork::Device(1));
    platform::Registry().Set("COM3", SimNetwork::Device(3));
    Setting = SystemSetting{};
    CollectSet = CollectSetting{};
    Setting.SystemID = 4660;
    Setting.ServerAllowed = -1;
    Setting.DataFolder = dir.file("Data");
    Setting.LogFolder = dir.file("Log");
    Setting.ReadCycle = "10分";
    Setting.Interval = "0";
    Setting.Retry = "3";
    for (int g : {1, 3}) {
      GroupInfo& group = Setting.Groups[g];
      group.Name = "G" + std::to_string(g);
      group.Enable = -1;
      group.ComEnable = -1;
      group.ComPort = static_cast<uint8_t>(g);
      for (int s : {1, 2}) {
        PluvetInfo& p = group.Pluvets[s];
        p.Name = "P" + std::to_string(s);
        p.Enable = -1;
        p.Collect = -1;
        p.Used_route = 1;
        p.Hop[1] = 1;
        p.Route[1][1] = static_cast<uint8_t>(s);
        p.LastWriteTimeDate = NowLocal() - 1.0 / 24;
      }
    }
    Setting.Groups[2].Name = "G2";
    Setting.Groups[2].Enable = -1;  // in use, its port off
    collector = std::make_unique<Collector>(net, timers);
  }
  void TearDown() override {
    collector.reset();
    platform::SetEventPump(nullptr);
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }
  static double NowLocal() { return platform::NowLocalDate(); }
  // Runs the program's timers and the simulator for `ms`.
  void Run(int ms) { timers.Advance(ms); }

  TempDir dir;
  ScopedFakeClock clock;
  platform::FakeTimerFactory timers;
  SimNetwork net;
  MessageRecorder boxes;
  std::unique_ptr<Collector> collector;
};

}  // namespace orvane::test
