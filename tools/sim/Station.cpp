/*
 * Builds a station from its spec and decides which record slots it holds, checking its skewed
 * clock and its own gaps merged with the shared ones.
 */
#include "sim/Station.h"

namespace orvane::sim {

Station::Station(int group, const StationSpec& given, const std::vector<TimeSpan>& commonGaps)
    : number_(given.number),
      address_(static_cast<std::uint8_t>((group - 1) * 16 + given.number - 1)),
      route_(given.route),
      offset_(given.skew),
      gaps_(given.gaps) {
  gaps_.insert(gaps_.end(), commonGaps.begin(), commonGaps.end());
}

bool Station::HasRecord(std::int64_t slot, std::int64_t baseNow) const {
  if (slot > Clock(baseNow)) return false;
  for (const TimeSpan& gap : gaps_) {
    if (slot >= gap.from && slot < gap.to) return false;
  }
  return true;
}

}  // namespace orvane::sim
