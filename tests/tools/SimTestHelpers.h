#pragma once
// Requests as the PC would send them, and the frames a group answers with.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Framing.h"
#include "sim/GroupSim.h"
#include "sim/Packet.h"

namespace orvane::sim::testing {

// A request along `hops` (station numbers within `group`), as the PC builds it.
inline Packet Request(int group, std::vector<int> hops, std::uint8_t command, std::int32_t systemId = 1) {
  Packet p;
  p.systemId = systemId;
  p.route.fill(kRouteEnd);
  p.route[0] = kPcAddress;
  for (std::size_t i = 0; i < hops.size(); ++i) {
    p.route[i + 1] = static_cast<std::uint8_t>((group - 1) * 16 + hops[i] - 1);
  }
  p.receiverId = p.route[1];
  p.senderId = kPcAddress;
  p.command = command;
  return p;
}

inline Packet ReadDataRequest(int group, std::vector<int> hops, std::int32_t start, int count, int code,
                              std::int32_t systemId = 1) {
  Packet p = Request(group, std::move(hops), code == 1 ? kReadData10 : kReadData30, systemId);
  PutLe32(p.data, static_cast<std::uint32_t>(start));
  PutLe16(p.data, static_cast<std::uint16_t>(count));
  PutLe16(p.data, static_cast<std::uint16_t>(code));
  p.dbLen = 8;
  return p;
}

inline Bytes OnAir(const Packet& p) {
  Bytes line(10, 0xA5);  // a bit of preamble, as the PC sends
  const Bytes framed = Frame(*Serialise(p));
  line.insert(line.end(), framed.begin(), framed.end());
  return line;
}

// `now` the stations' clock, `nowMs` the modem's millisecond clock.
inline GroupOutput Feed(GroupSim& sim, const Bytes& bytes, std::int64_t now, std::int64_t nowMs = 0) {
  return sim.Feed(bytes.data(), bytes.size(), now, nowMs);
}

inline GroupOutput Feed(GroupSim& sim, const std::string& text, std::int64_t now, std::int64_t nowMs = 0) {
  return sim.Feed(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), now, nowMs);
}

// Dials so that the group's modem is online (at 0 on the modem's clock).
inline void GoOnline(GroupSim& sim) { Feed(sim, std::string("ATE0\rATD1\r"), 0); }

// All bytes written, concatenated.
inline Bytes Written(const GroupOutput& out) {
  Bytes all;
  for (const auto& e : out.writes) all.insert(all.end(), e.bytes.begin(), e.bytes.end());
  return all;
}

// Every complete frame in the written bytes, unframed.
inline std::vector<Bytes> Frames(const GroupOutput& out) {
  Deframer d;
  std::vector<Bytes> frames;
  for (std::uint8_t b : Written(out)) {
    if (auto f = d.Push(b)) frames.push_back(*f);
  }
  return frames;
}

inline SimConfig OneGroup(std::vector<StationSpec> stations, std::int32_t systemId = 1) {
  SimConfig c;
  c.systemId = systemId;
  c.seed = 42;
  GroupSpec g;
  g.number = 1;
  g.stations = std::move(stations);
  c.groups.push_back(g);
  return c;
}

inline StationSpec Direct(int number) {
  StationSpec s;
  s.number = number;
  s.route = {number};
  return s;
}

inline StationSpec Via(std::vector<int> route) {
  StationSpec s;
  s.number = route.back();
  s.route = std::move(route);
  return s;
}

}  // namespace orvane::sim::testing
