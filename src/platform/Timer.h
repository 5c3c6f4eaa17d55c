#pragma once
// Timers and waits. Engines get timers from a TimerFactory and wait through
// Wait(), so that a test can run minutes of schedule in an instant with a
// clock and timers of its own.
#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::platform {

class Timer {
 public:
  virtual ~Timer() = default;
  // (Re)starts with the interval; fires every interval until stopped.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  virtual int Interval() const = 0;
  std::function<void()> onTimeout;
};

class TimerFactory {
 public:
  virtual ~TimerFactory() = default;
  virtual std::unique_ptr<Timer> Create() = 0;
};

// The event loop as waits see it: run pending events, then sleep a while.
class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessPendingEvents() = 0;
  virtual void Sleep(int ms) = 0;
};

// The pump in use (default: no events, real sleep). Not owned.
EventPump& CurrentEventPump();
void SetEventPump(EventPump* pump);

// Waits `ms` milliseconds of the current clock's tick while processing
// pending events, in turns of 100 ms.
void WaitMilliseconds(int ms);

// Waits until `done` holds or `limitMs` have passed; processes events and
// sleeps 100 ms per turn. Returns whether `done` held.
bool WaitUntil(const std::function<bool()>& done, int limitMs);

}  // namespace orvane::platform
