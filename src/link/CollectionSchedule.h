#pragma once
// The once-a-second collection schedule of one group, as pure functions of
// the clock: what a second starts, and which seconds a tick has to run.
#include <cstdint>
#include <optional>

namespace orvane {

// What one second of a group's schedule starts.
struct ScheduleMarks {
  bool read = false;          // the periodic read of the group (ReadData)
  bool readIfIdle = false;    // a second try, only when no job set waits
  bool clockSetting = false;  // the hourly clock setting (WriteTimeAll)
  bool logCleanup = false;    // old log files go (local hour 0)
};

// `local` and `utc`: the second as seconds since 1970-01-01 00:00 local time
// and UTC. `cycle`: the collection cycle in seconds, 0 for manual
// collection only. `position`: the group's place among the groups in use
// with their port on, 0 for the first.
// With a cycle, a read starts 30 s + 10 s per position after each multiple
// of the cycle counted from local midnight (second tries 3 and 6 s later),
// and the clock setting 300 s + 10 s per position after each full UTC hour.
ScheduleMarks ScheduleAt(int64_t local, int64_t utc, int32_t cycle, int32_t position);

// The seconds a tick at `now` runs, `first` to `last` (none when first >
// last). A tick that comes late runs the seconds it missed, at most the
// last `maxCatchUp` of them (so that a clock set forward does not run an
// hour of marks); a second already handled is not run again. When the
// clock has gone back (`now` before the last second handled), the schedule
// starts afresh from `now`.
inline constexpr int64_t kMaxCatchUpSeconds = 10;
struct SecondsToRun {
  int64_t first = 0;
  int64_t last = -1;
};
SecondsToRun SecondsSince(std::optional<int64_t> lastHandled, int64_t now, int64_t maxCatchUp = kMaxCatchUpSeconds);

}  // namespace orvane
