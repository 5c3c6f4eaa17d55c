#pragma once
// Wall clock, millisecond tick and time-zone bias. Everything that needs
// "now" asks CurrentClock(), so a test can install a clock of its own.
#include <cstdint>

namespace orvane::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since 1970-01-01 00:00 UTC.
  virtual int64_t UtcSeconds() const = 0;
  // Milliseconds since 1970-01-01 00:00 UTC (same clock as UtcSeconds).
  virtual int64_t UtcMilliseconds() const = 0;
  // Monotonic millisecond counter for measuring waits and time-outs.
  virtual int64_t TickMs() const = 0;
  // Standard-time bias of the local zone in minutes, without daylight
  // saving: UTC = local + bias (Japan: -540).
  virtual int TimeZoneBias() const = 0;
};

class SystemClock final : public Clock {
 public:
  int64_t UtcSeconds() const override;
  int64_t UtcMilliseconds() const override;
  int64_t TickMs() const override;
  int TimeZoneBias() const override;
};

// The clock in use; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs `clock` (not owned); nullptr restores the system clock.
void SetCurrentClock(Clock* clock);

// Local date-time of the clock as days since 1899-12-30 00:00 local time.
double NowLocalDate();

}  // namespace orvane::platform
