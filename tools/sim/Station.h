#pragma once
// One simulated station: its clock (base clock + skew, reset by WRITE_TIME)
// and which records it holds.
#include <cstdint>
#include <vector>

#include "sim/Config.h"

namespace orvane::sim {

class Station {
 public:
  Station(int group, const StationSpec& given, const std::vector<TimeSpan>& commonGaps);

  int Number() const { return number_; }
  // PluvetAddress on the air: group index x 16 + station index.
  std::uint8_t Address() const { return address_; }
  const std::vector<int>& Route() const { return route_; }

  std::int64_t Clock(std::int64_t baseNow) const { return baseNow + offset_; }
  void SetClock(std::int64_t value, std::int64_t baseNow) { offset_ = value - baseNow; }

  // A record stamped `slot` exists once the station's clock has reached it,
  // unless the stamp lies in a gap.
  bool HasRecord(std::int64_t slot, std::int64_t baseNow) const;

 private:
  int number_;
  std::uint8_t address_;
  std::vector<int> route_;
  std::int64_t offset_;
  std::vector<TimeSpan> gaps_;
};

}  // namespace orvane::sim
