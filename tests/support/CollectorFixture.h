#pragma once
// A collector without windows on fake timers and a clock the test moves:
// the program folder and the registry in a temporary folder, the settings
// of a collecting installation (system ID 4660, a 10-minute cycle, three
// retries, data and log folders in the temporary folder) and the groups a
// test adds. The derived fixture brings the ports (fake ones, or the
// simulator's stations) and makes the collector on them. Header-only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"
#include "server/Collector.h"

namespace orvane::test {

class CollectorFixture : public ::testing::Test {
 protected:
  explicit CollectorFixture(int64_t startUtc) : clock(startUtc), timers(clock.clock()) {}

  void SetUp() override {
    TimeZoneBias = -540;
    setenv("ORVANE_HOME", dir.path().c_str(), 1);
    platform::SetEventPump(&timers);
    platform::ResetRegistry(dir.file("registry.conf"));
    Setting.SystemID = 4660;
    Setting.ServerAllowed = -1;
    Setting.DataFolder = dir.file("Data");
    Setting.LogFolder = dir.file("Log");
    Setting.ReadCycle = "10分";
    Setting.Interval = "0";
    Setting.Retry = "3";
  }
  void TearDown() override {
    collector.reset();
    platform::SetEventPump(nullptr);
    unsetenv("ORVANE_HOME");
    platform::ResetRegistry(dir.file("none.conf"));
  }

  // Group g ("Gg") in use on port COMg, its port on or off; each of
  // `stations` ("Pn") collected over its direct route, its clock last set
  // at `clockSet` (a local date-time).
  static void AddGroup(int g, bool portOn, std::initializer_list<int> stations, double clockSet) {
    GroupInfo& group = Setting.Groups[g];
    group.Name = "G" + std::to_string(g);
    group.Enable = -1;
    group.ComEnable = portOn ? -1 : 0;
    group.ComPort = static_cast<uint8_t>(g);
    for (int s : stations) {
      PluvetInfo& p = group.Pluvets[s];
      p.Name = "P" + std::to_string(s);
      p.Enable = -1;
      p.Collect = -1;
      p.Used_route = 1;
      p.Hop[1] = 1;
      p.Route[1][1] = static_cast<uint8_t>(s);
      p.LastWriteTimeDate = clockSet;
    }
  }

  ScopedProgramState state;
  TempDir dir;
  ScopedFakeClock clock;
  platform::FakeTimerFactory timers;
  MessageRecorder boxes;
  std::unique_ptr<Collector> collector;
};

}  // namespace orvane::test
