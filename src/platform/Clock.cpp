/*
 * Implements the clock on the system's clocks and keeps one process-wide pointer a test can set to
 * replace it; NowLocalDate reads whichever clock is current.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace orvane::platform {

int64_t SystemClock::UtcSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UtcMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// steady_clock does not jump when the wall clock is set, so tick differences measure waits.
int64_t SystemClock::TickMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int SystemClock::TimeZoneBias() const {
  // tzset rereads the zone from the environment, so a changed TZ applies at the next call.
  tzset();
  // `timezone` is seconds west of UTC for standard time, which is exactly
  // the bias without any daylight-saving part.
  return static_cast<int>(timezone / 60);
}

namespace {
SystemClock& System() {
  static SystemClock c;
  return c;
}
Clock* g_clock = nullptr;
}  // namespace

Clock& CurrentClock() { return g_clock ? *g_clock : System(); }

void SetCurrentClock(Clock* clock) { g_clock = clock; }

double NowLocalDate() {
  const Clock& c = CurrentClock();
  // Subtracting the bias gives local standard time (Japan's -540 adds 540 minutes); 25569 days lie
  // between 1899-12-30 and 1970-01-01, and the fraction holds the time of day.
  double localMs = static_cast<double>(c.UtcMilliseconds()) - c.TimeZoneBias() * 60000.0;
  return localMs / 86400000.0 + 25569.0;
}

}  // namespace orvane::platform
