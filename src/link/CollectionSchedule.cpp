/*
 * Works out, from the clock alone, what each second of a group's schedule starts and which seconds
 * a tick must run. Both functions are pure and share no state.
 */
#include "link/CollectionSchedule.h"

namespace orvane {

namespace {

// Keeps the remainder in 0..b-1 for negative `a`, where % alone would give a negative result.
int64_t PositiveMod(int64_t a, int64_t b) {
  const int64_t r = a % b;
  return r < 0 ? r + b : r;
}

}  // namespace

ScheduleMarks ScheduleAt(int64_t local, int64_t utc, int32_t cycle, int32_t position) {
  ScheduleMarks marks;
  if (cycle > 0) {
    // For example, cycle 600, position 2 and local 650 give 630 mod 600 = 30, so a read starts.
    const int64_t r = PositiveMod(local - 10LL * position, cycle);
    marks.read = r == 30;
    marks.readIfIdle = r == 33 || r == 36;
    marks.clockSetting = PositiveMod(utc, 3600) == 300 + 10LL * position;
  }
  marks.logCleanup = PositiveMod(local, 86400) < 3600;
  return marks;
}

SecondsToRun SecondsSince(std::optional<int64_t> lastHandled, int64_t now, int64_t maxCatchUp) {
  if (!lastHandled || now < *lastHandled) return {now, now};
  // With last 100, now 120 and maxCatchUp 10, the gap of 20 exceeds 10, so seconds 111 to 120 run.
  const int64_t first = now - *lastHandled > maxCatchUp ? now - maxCatchUp + 1 : *lastHandled + 1;
  return {first, now};
}

}  // namespace orvane
