#pragma once
// The stations of one group behind their modem: takes a request packet off
// the air, delivers it along its route when every radio link of the route
// exists, and builds the destination station's answer.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim/Config.h"
#include "sim/Packet.h"
#include "sim/Station.h"

namespace orvane::sim {

struct Answer {
  Packet packet;
  int station = 0;  // number 1..16 of the answering station
  int hops = 0;     // hops between the PC and the station
  Packet request;   // what it answers
};

class Network {
 public:
  Network(int group, std::int32_t systemId, std::uint64_t seed, const std::vector<StationSpec>& stations,
          const std::vector<TimeSpan>& commonGaps);

  int GroupNumber() const { return group_; }
  std::int32_t SystemId() const { return systemId_; }

  // The answer to a received payload, or nothing when no station would
  // answer; `why` then says what stopped it.
  std::optional<Answer> Handle(const Bytes& payload, std::int64_t baseNow, std::string& why);

  Station* Find(int number);
  // Address of the station after `number` (wrapping 16 to 1), declared or not.
  std::uint8_t OtherStationAddress(int number) const;

 private:
  Station* FindByAddress(std::uint8_t address);
  bool Linked(int from, int to) const;  // station numbers, 0 = the PC
  Bytes ReadData(const Packet& request, const Station& station, std::int64_t baseNow, std::uint8_t& result) const;

  int group_;
  std::int32_t systemId_;
  std::uint64_t seed_;
  std::vector<Station> stations_;
  std::set<std::pair<int, int>> links_;
};

// Seconds between records for an interval code: 3 -> 1800, 6 -> 3600, else 600.
int IntervalSeconds(int code);

}  // namespace orvane::sim
