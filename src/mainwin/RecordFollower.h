#pragma once
// Automatic scrolling at the pace of an eye: the records the collector
// writes are followed at most once per interval, to the last one's station
// and date (a view shown for a few milliseconds is seen by nobody, and
// each answer arrives in its own turn of the event loop). While the window
// is out of sight (hidden, minimised, or never shown as under -icon)
// nothing is followed; the last record is kept and followed as soon as the
// window is in sight again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Timer.h"

namespace orvane {

// A stored record: group and station indexes (0-based) and its local date.
struct StoredPlace {
  int32_t groupIndex = 0;
  int32_t stationIndex = 0;
  double date = 0;
};

class RecordFollower {
 public:
  // Whether following `place` alone would move the window to another
  // station or day than the one shown now.
  using Moves = std::function<bool(const StoredPlace& place)>;
  // Moves the window to `place`; `moved` is whether any record followed
  // here would have moved it (the view then needs a rebuild).
  using Follow = std::function<void(const StoredPlace& place, bool moved)>;

  static constexpr int kIntervalMs = 200;

  RecordFollower(platform::TimerFactory& timers, Moves moves, Follow follow);

  // A record was stored: followed within the interval, with the records
  // stored after it, or once the window is in sight.
  void Stored(const StoredPlace& place);
  // The window came into sight (shown, restored) or went out of it.
  void SetInSight(bool inSight);
  // Forgets what is waiting (automatic scrolling was turned off).
  void Drop();

  bool InSight() const { return inSight_; }
  bool Waiting() const { return last_.has_value(); }

 private:
  void Run();

  std::unique_ptr<platform::Timer> timer_;
  Moves moves_;
  Follow follow_;
  std::optional<StoredPlace> last_;
  bool moved_ = false;
  bool inSight_ = false;
};

}  // namespace orvane
