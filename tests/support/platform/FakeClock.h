#pragma once
// A clock that only moves when told to, for tests and benchmarks: install
// it with platform::SetCurrentClock (or test::ScopedFakeClock).
#include <cstdint>

#include "platform/Clock.h"

namespace orvane::platform {

class FakeClock final : public Clock {
 public:
  explicit FakeClock(int64_t utcMs = 0, int biasMinutes = -540) : utcMs_(utcMs), bias_(biasMinutes) {}
  int64_t UtcSeconds() const override { return utcMs_ >= 0 ? utcMs_ / 1000 : -((-utcMs_ + 999) / 1000); }
  int64_t UtcMilliseconds() const override { return utcMs_; }
  int64_t TickMs() const override { return tickMs_; }
  int TimeZoneBias() const override { return bias_; }

  void SetUtcSeconds(int64_t s) { utcMs_ = s * 1000; }
  void SetUtcMilliseconds(int64_t ms) { utcMs_ = ms; }
  void SetBias(int minutes) { bias_ = minutes; }
  // Moves wall clock and tick together.
  void AdvanceMs(int64_t ms) {
    utcMs_ += ms;
    tickMs_ += ms;
  }

 private:
  int64_t utcMs_;
  int64_t tickMs_ = 1000000;
  int bias_;
};

}  // namespace orvane::platform
