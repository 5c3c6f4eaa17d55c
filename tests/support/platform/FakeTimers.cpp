/*
 * Provides the timers that FakeTimerFactory hands out, all driven by its FakeClock. Each timer
 * adds itself to the factory's list when built and removes itself when destroyed, so the list
 * holds only live timers. Advance repeatedly runs the idle hook, fires the active timer that is
 * due earliest within the target time, and finally moves the clock to that target.
 */
#include "platform/FakeTimers.h"

#include <algorithm>

namespace orvane::platform {

class FakeTimerFactory::FakeTimer final : public Timer {
 public:
  explicit FakeTimer(FakeTimerFactory& owner) : owner_(owner) { owner_.timers_.push_back(this); }
  ~FakeTimer() override {
    auto& v = owner_.timers_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  void Start(int intervalMs) override {
    // A non-positive interval becomes 1 ms, so each firing pushes due_ strictly forward and
    // Advance cannot fire the same timer twice at one instant.
    interval_ = intervalMs > 0 ? intervalMs : 1;
    due_ = owner_.clock_.TickMs() + interval_;
    active_ = true;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }
  int Interval() const override { return interval_; }

  int64_t due_ = 0;
  int interval_ = 0;
  bool active_ = false;

 private:
  FakeTimerFactory& owner_;
};

std::unique_ptr<Timer> FakeTimerFactory::Create() { return std::make_unique<FakeTimer>(*this); }

void FakeTimerFactory::ProcessPendingEvents() {
  if (idle_) idle_();
}

void FakeTimerFactory::Advance(int64_t ms) {
  const int64_t end = clock_.TickMs() + ms;
  ++depth_;
  while (true) {
    if (idle_) idle_();
    FakeTimer* next = nullptr;
    for (FakeTimer* t : timers_)
      if (t->active_ && t->due_ <= end && (!next || t->due_ < next->due_)) next = t;
    if (!next) break;
    // An overdue timer fires at the current time; the clock is never moved backward.
    if (next->due_ > clock_.TickMs()) clock_.AdvanceMs(next->due_ - clock_.TickMs());
    // Rescheduling happens before the callback, so a Start or Stop made inside onTimeout has the
    // last word.
    next->due_ += next->interval_;
    if (next->onTimeout) next->onTimeout();
  }
  if (clock_.TickMs() < end) clock_.AdvanceMs(end - clock_.TickMs());
  --depth_;
}

}  // namespace orvane::platform
