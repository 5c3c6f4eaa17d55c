#pragma once
// Timers driven by a FakeClock, for tests and simulations: advancing the
// clock fires every timer that falls due, in time order. Also an event pump
// whose Sleep advances the same clock, so waits finish instantly.
#include <functional>
#include <memory>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/Timer.h"

namespace orvane::platform {

class FakeTimerFactory final : public TimerFactory, public EventPump {
 public:
  explicit FakeTimerFactory(FakeClock& clock) : clock_(clock) {}
  std::unique_ptr<Timer> Create() override;

  // Moves the clock forward by `ms`, firing due timers on the way.
  void Advance(int64_t ms);
  // Runs `poll` (e.g. feeding fake port bytes) before timers at each step.
  void SetIdleHook(std::function<void()> hook) { idle_ = std::move(hook); }

  // EventPump: pending events are the idle hook; Sleep advances the clock.
  void ProcessPendingEvents() override;
  void Sleep(int ms) override { Advance(ms); }

  FakeClock& clock() { return clock_; }

 private:
  class FakeTimer;
  friend class FakeTimer;
  FakeClock& clock_;
  std::vector<FakeTimer*> timers_;
  std::function<void()> idle_;
  int depth_ = 0;
};

}  // namespace orvane::platform
