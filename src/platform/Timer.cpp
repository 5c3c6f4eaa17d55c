/*
 * Holds the program-wide event pump, which defaults to one that only sleeps, and two waits that
 * read the current clock and run events, then sleep 100 ms, per turn.
 */
#include "platform/Timer.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/Clock.h"

namespace orvane::platform {
namespace {
class SleepingPump final : public EventPump {
 public:
  void ProcessPendingEvents() override {}
  void Sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};
SleepingPump g_default;
// Null means the sleeping default, so SetEventPump(nullptr) restores it.
EventPump* g_pump = nullptr;
}  // namespace

EventPump& CurrentEventPump() { return g_pump ? *g_pump : g_default; }
void SetEventPump(EventPump* pump) { g_pump = pump; }

void WaitMilliseconds(int ms) {
  const int64_t start = CurrentClock().TickMs();
  // The difference is taken as an absolute value, so a tick that moves backwards also counts as
  // time passed. While the tick has not moved, even a 0 ms wait takes one turn.
  while (std::llabs(CurrentClock().TickMs() - start) <= ms) {
    CurrentEventPump().ProcessPendingEvents();
    CurrentEventPump().Sleep(100);
  }
}

bool WaitUntil(const std::function<bool()>& done, int limitMs) {
  const int64_t start = CurrentClock().TickMs();
  while (true) {
    // `done` is checked before the limit, so a condition that holds when time is up still returns
    // true.
    if (done()) return true;
    if (std::llabs(CurrentClock().TickMs() - start) > limitMs) return false;
    CurrentEventPump().ProcessPendingEvents();
    CurrentEventPump().Sleep(100);
  }
}

}  // namespace orvane::platform
