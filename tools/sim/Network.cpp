/*
 * Models a group's stations and the radio links between them, and answers PC requests routed
 * through them. The constructor makes one station per spec and records each route's consecutive
 * hops as unordered links, starting from 0 on the PC side. Handle checks a frame in a fixed order
 * and walks its route over those links. It then builds the answer with the route reversed and
 * fills its data by command. ReadData generates records from the station's record availability and
 * the seeded weather.
 */
#include "sim/Network.h"

#include <algorithm>

#include "sim/Weather.h"

namespace orvane::sim {

// Code 3 gives 1800 seconds, 6 gives 3600, and any other code 600.
int IntervalSeconds(int code) { return code == 3 ? 1800 : code == 6 ? 3600 : 600; }

Network::Network(int group, std::int32_t systemId, std::uint64_t seed, const std::vector<StationSpec>& stations,
                 const std::vector<TimeSpan>& commonGaps)
    : group_(group), systemId_(systemId), seed_(seed) {
  for (const StationSpec& station : stations) {
    stations_.emplace_back(group, station, commonGaps);
    int previous = 0;
    for (int hop : station.route) {
      // Route 3, 5 adds the links {0,3} and {3,5}; pairs are stored low first, so Linked finds
      // either direction.
      links_.insert({std::min(previous, hop), std::max(previous, hop)});
      previous = hop;
    }
  }
}

Station* Network::Find(int number) {
  for (auto& s : stations_) {
    if (s.Number() == number) return &s;
  }
  return nullptr;
}

Station* Network::FindByAddress(std::uint8_t address) {
  for (auto& s : stations_) {
    if (s.Address() == address) return &s;
  }
  return nullptr;
}

std::uint8_t Network::OtherStationAddress(int number) const {
  // The next station number, wrapping 16 to 1, placed in the group's block of 16 addresses: group
  // 2, station 3 gives 19.
  const int other = number % 16 + 1;
  return static_cast<std::uint8_t>((group_ - 1) * 16 + other - 1);
}

bool Network::Linked(int from, int to) const { return links_.count({std::min(from, to), std::max(from, to)}) > 0; }

std::optional<Answer> Network::Handle(const Bytes& payload, std::int64_t baseNow, std::string& why) {
  const auto parsed = Parse(payload);
  if (!parsed) {
    why = "frame shorter than a packet";
    return std::nullopt;
  }
  // A length error is reported before a CRC error when both occur.
  if (!parsed->lengthOk || !parsed->crcOk) {
    why = parsed->lengthOk ? "CRC error" : "data-block length error";
    return std::nullopt;
  }
  const Packet& request = parsed->packet;
  if (request.systemId != systemId_) {
    why = "other system ID";
    return std::nullopt;
  }
  if (request.route[0] != kPcAddress || (request.command & kAnswerBit) != 0) {
    why = "not a request from the PC";
    return std::nullopt;
  }
  const int hops = RouteHops(request.route);
  // A route with no hops, or a receiver other than the first hop, is refused.
  if (hops < 1 || request.receiverId != request.route[1]) {
    why = "receiver is not the route's first hop";
    return std::nullopt;
  }
  int previous = 0;
  Station* station = nullptr;
  for (int h = 1; h <= hops; ++h) {
    station = FindByAddress(request.route[h]);
    // Each hop must be a known station linked to the one before it, the first to 0, so a route
    // that skips a link is refused.
    if (station == nullptr || !Linked(previous, station->Number())) {
      why = "no radio link to address " + std::to_string(request.route[h]);
      return std::nullopt;
    }
    previous = station->Number();
  }

  Answer answer;
  answer.station = station->Number();
  answer.hops = hops;
  answer.request = request;
  Packet& p = answer.packet;
  p.systemId = systemId_;
  p.receiverId = kPcAddress;
  p.senderId = request.route[1];
  p.route.fill(kRouteEnd);
  // The route is reversed and ends with the PC: request PC, a, b, c gives the answer route c, b,
  // a, PC, with kRouteEnd after that.
  for (int h = hops; h >= 1; --h) p.route[hops - h] = request.route[h];
  p.route[hops] = kPcAddress;
  // Requests with the answer bit already set were refused above, so this sets the bit.
  p.command = static_cast<std::uint8_t>(request.command + kAnswerBit);

  switch (request.command) {
    case kReadData10:
    case kReadData30: p.data = ReadData(request, *station, baseNow, p.result); break;
    case kReadTime: PutLe32(p.data, static_cast<std::uint32_t>(station->Clock(baseNow))); break;
    case kReadTime2:
      PutLe32(p.data, static_cast<std::uint32_t>(station->Clock(baseNow)));
      // Both fields hold the same clock value.
      PutLe32(p.data, static_cast<std::uint32_t>(station->Clock(baseNow)));
      break;
    case kWriteTime:
      if (request.data.size() < 4) {
        why = "WRITE_TIME without a clock value";
        return std::nullopt;
      }
      // The answer to a clock write carries no data.
      station->SetClock(static_cast<std::int32_t>(GetLe32(request.data, 0)), baseNow);
      break;
    default: why = "command not played"; return std::nullopt;
  }
  p.dbLen = static_cast<std::uint8_t>(p.data.size());
  return answer;
}

Bytes Network::ReadData(const Packet& request, const Station& station, std::int64_t baseNow,
                        std::uint8_t& result) const {
  // Every read answer starts with the first eight request bytes, padded with zeros to ten.
  Bytes block(request.data.begin(), request.data.begin() + std::min<std::size_t>(request.data.size(), 8));
  block.resize(10, 0);  // echo of the request, not read by the PC
  if (request.data.size() < 8) {
    result = kResultNoData;
    PutLe32(block, 0);
    block.resize(18, 0);
    return block;
  }
  const std::int64_t start = static_cast<std::int32_t>(GetLe32(request.data, 0));
  // The count is read as signed 16-bit and clamped to 0..6, so a negative count reads nothing.
  const int count = std::clamp<int>(static_cast<std::int16_t>(GetLe16(request.data, 4)), 0, 6);
  const int code = request.data[6];
  const int interval = IntervalSeconds(code);
  Bytes records;
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const std::int64_t slot = start + static_cast<std::int64_t>(k) * interval;
    if (!station.HasRecord(slot, baseNow)) continue;
    const auto bytes = EncodeRecord(StationWeather(seed_, group_, station.Number(), slot, code));
    records.insert(records.end(), bytes.begin(), bytes.end());
    ++n;
  }
  // No record at all, including count 0, gives the no-data result: the echo, the requested start,
  // then zeros up to 18 bytes.
  if (n == 0) {
    result = kResultNoData;
    PutLe32(block, static_cast<std::uint32_t>(start));
    block.resize(18, 0);
    return block;
  }
  result = 0;
  // On success the record count follows the echo, then the encoded records.
  PutLe16(block, static_cast<std::uint16_t>(n));
  block.insert(block.end(), records.begin(), records.end());
  return block;
}

}  // namespace orvane::sim
