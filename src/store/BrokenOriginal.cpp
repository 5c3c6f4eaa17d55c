/*
 * Keeps a copy of a data file's bytes under a side name that is not yet taken, before the file is
 * rewritten. The name is built from the path and the clock's local time. A counter suffix is added
 * until an unused name turns up.
 */
#include "store/BrokenOriginal.h"

#include <cstdio>

#include "app/LocalTime.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace orvane {
namespace {
// Enough side names for any number of rewrites within one second.
constexpr int kMaxAttempts = 100;
}  // namespace

std::string BrokenSideName(const std::string& path, double localDate, int attempt) {
  const CivilDateTime c = SplitLocalDate(localDate);
  char stamp[48];
  // Fourteen digits, year first, e.g. 2006-07-20 12:05:00 gives 20060720120500.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
  std::string name = path + "." + stamp;
  if (attempt > 0) name += "-" + std::to_string(attempt);
  return name + ".broken";
}

std::optional<std::string> KeepOriginalAside(const std::string& path) {
  // The clock is read once, so every attempt shares one stamp and the attempts differ only in the
  // counter.
  const double now = platform::NowLocalDate();
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    const std::string side = BrokenSideName(path, now, attempt);
    if (platform::FileExists(side)) continue;
    // A failed copy ends the search at once instead of moving on to the next name.
    if (!platform::CopyFileAtomic(path, side)) return std::nullopt;
    return side;
  }
  return std::nullopt;
}

}  // namespace orvane
