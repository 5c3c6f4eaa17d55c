#pragma once
// A station of the collection benchmarks' networks: in use and collected,
// reached over its direct route, at 35 N 135 E, its clock last set at
// `clockSet` (a local date-time).
#include <string>

#include "app/Settings.h"

namespace orvane::bench {

inline void SetUpDirectStation(PluvetInfo& p, int station, double clockSet) {
  p.Name = "P" + std::to_string(station);
  p.Enable = -1;
  p.Collect = -1;
  p.Used_route = 1;
  p.Hop[1] = 1;
  p.Route[1][1] = static_cast<uint8_t>(station);
  p.Latitude = 35;
  p.Longitude = 135;
  p.LastWriteTimeDate = clockSet;
}

}  // namespace orvane::bench
