#pragma once
// A station's maintenance console on COM3, played by the simulator in
// process on a fake clock whose waits pass at once: station 5 of group 2
// (terminal ID 0x14) of a network whose system ID is 26, groups 1 and 2 in
// use, the logs written to a temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramState.h"
#include "SimConsole.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "maint/CableFlags.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"

namespace orvane::test {

// Settings of the console's network: system ID 26, groups 1 and 2 in use
// with stations 1 to 5 each, data and logs (log collection on) in `dir`.
constexpr int32_t kConsoleSystemId = 26;
inline void UseConsoleNetwork(const TempDir& dir) {
  Setting = SystemSetting{};
  Setting.SystemID = kConsoleSystemId;
  Setting.DataFolder = dir.file("Data");
  Setting.LogFolder = dir.file("Log");
  Setting.LogCollection = -1;
  Setting.Interval = "0";
  for (int g = 1; g <= 2; ++g) {
    GroupInfo& group = Setting.Groups[g];
    group.Name = "グループ" + std::to_string(g);
    group.Enable = -1;
    for (int s = 1; s <= 5; ++s) {
      group.Pluvets[s].Name = "地点" + std::to_string(g) + "-" + std::to_string(s);
      group.Pluvets[s].Enable = -1;
    }
  }
}

class ConsoleFixture : public ::testing::Test {
 protected:
  static constexpr int kGroup = 2;
  static constexpr int kStation = 5;
  static constexpr int32_t kSystemId = kConsoleSystemId;
  static constexpr int kSeed = 7;

  // `faults` as pluvet-sim's --fault values, `extra` further options.
  explicit ConsoleFixture(std::vector<std::string> faults = {}, int64_t utc = JstToUtc(2026, 12, 12, 14, 35),
                          std::vector<std::string> extra = {})
      : clock_(utc), timers_(clock_.clock()) {
    std::vector<std::string> options = {
        "--system-id", std::to_string(kSystemId), "--seed", std::to_string(kSeed), "--stations", "2=1-5"};
    for (const std::string& f : faults) {
      options.push_back("--fault");
      options.push_back(f);
    }
    options.insert(options.end(), extra.begin(), extra.end());
    console_ = std::make_unique<SimConsole>(options, kGroup, kStation);
    TimeZoneBias = -540;
    platform::SetEventPump(&timers_);
    timers_.SetIdleHook([this] {
      console_->Pump();
      if (onIdle) onIdle();
    });
    platform::ResetRegistry(dir_.file("registry.conf"));
    platform::Registry().Set("COM3", SimConsole::Device());
    UseConsoleNetwork(dir_);
  }
  ~ConsoleFixture() override {
    platform::SetEventPump(nullptr);
    platform::ResetRegistry(dir_.file("none.conf"));
  }

  // Every command line the console received, wake-ups left out.
  std::vector<std::string> Commands() const {
    std::vector<std::string> lines;
    const std::string& w = console_->Written();
    size_t from = 0;
    for (size_t at = w.find("\r\n"); at != std::string::npos; at = w.find("\r\n", from)) {
      if (at > from) lines.push_back(w.substr(from, at - from));
      from = at + 2;
    }
    return lines;
  }
  static const std::string& Log(int group) { return Setting.Groups[group].CommLog; }
  // How often `text` stands in group `group`'s log.
  static int LogCount(int group, const std::string& text) {
    int n = 0;
    for (size_t at = Log(group).find(text); at != std::string::npos; at = Log(group).find(text, at + 1)) ++n;
    return n;
  }

  ScopedProgramState state_;
  TempDir dir_;
  ScopedFakeClock clock_;
  platform::FakeTimerFactory timers_;
  std::unique_ptr<SimConsole> console_;
  std::function<void()> onIdle;  // runs on every pending-events turn
  MessageRecorder boxes_;
};

}  // namespace orvane::test
