#pragma once
// The maintenance windows against the simulator's console on COM3 (see
// ConsoleFixture), with a collector whose links are counted as they stop
// and start and a desktop whose device removals a test raises.
#include <memory>

#include "../ConsoleFixture.h"
#include "FakeSerialPort.h"
#include "platform/DesktopEvents.h"
#include "server/Collector.h"

namespace orvane::test {

class ServerCounter final : public CollectorListener {
 public:
  void ServerStarted() override { ++started; }
  void ServerStopped() override { ++stopped; }
  int started = 0;
  int stopped = 0;
};

class MaintWindowFixture : public ConsoleFixture {
 protected:
  explicit MaintWindowFixture(std::vector<std::string> faults = {}, int64_t utc = JstToUtc(2026, 12, 12, 14, 35))
      : ConsoleFixture(std::move(faults), utc) {
    collector_ = std::make_unique<Collector>(radioPorts_, timers_);
    collector_->AddListener(&server_);
  }
  ~MaintWindowFixture() override { collector_->RemoveListener(&server_); }

  FakeSerialPortFactory radioPorts_;
  std::unique_ptr<Collector> collector_;
  ServerCounter server_;
  platform::DesktopEvents desktop_;
};

}  // namespace orvane::test
