#pragma once
// A collector whose groups 1 and 3 (ports COM1 and COM3) reach the
// simulator's stations 1 and 2 in process, on a fake clock that the test
// moves; group 2 is in use with its port switched off. The links are not
// started: a test calls StartServer when it wants them. `moreOptions` go to
// the simulator after its own ("--fault", "drop@1.2": station 2 of group 1
// never answers). Header-only: link pluvet_sim_core.
#include <string>
#include <utility>
#include <vector>

#include "CollectorFixture.h"
#include "SimNetwork.h"

namespace orvane::test {

class SimCollectorTest : public CollectorFixture {
 protected:
  explicit SimCollectorTest(int64_t startUtc = JstToUtc(2026, 12, 12, 10, 0, 5),
                            std::vector<std::string> moreOptions = {})
      : CollectorFixture(startUtc), net(Options(std::move(moreOptions))) {}
  void SetUp() override {
    CollectorFixture::SetUp();
    timers.SetIdleHook([this] { net.Pump(); });
    platform::Registry().Set("COM1", SimNetwork::Device(1));
    platform::Registry().Set("COM3", SimNetwork::Device(3));
    for (int g : {1, 3}) AddGroup(g, true, {1, 2}, NowLocal() - 1.0 / 24);
    Setting.Groups[2].Name = "G2";
    Setting.Groups[2].Enable = -1;  // in use, its port off
    collector = std::make_unique<Collector>(net, timers);
  }
  void TearDown() override { CollectorFixture::TearDown(); }
  static double NowLocal() { return platform::NowLocalDate(); }
  // Runs the program's timers and the simulator for `ms`.
  void Run(int ms) { timers.Advance(ms); }

  static std::vector<std::string> Options(std::vector<std::string> more) {
    std::vector<std::string> options = {"--system-id", "4660", "--stations", "1=1-2", "--stations", "3=1-2"};
    options.insert(options.end(), more.begin(), more.end());
    return options;
  }

  SimNetwork net;
};

}  // namespace orvane::test
