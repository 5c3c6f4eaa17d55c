#pragma once
// Everything on one group's port, without the port: the modem, the frame
// receiver, the stations and the fault switches. Bytes from the PC go in,
// timed writes (and a port closure) come out, so tests can drive it
// directly.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/Config.h"
#include "sim/EscapeGuard.h"
#include "sim/FaultPlan.h"
#include "sim/Framing.h"
#include "sim/Modem.h"
#include "sim/Network.h"

namespace orvane::sim {

struct Emission {
  Bytes bytes;
  int delayMs = 0;  // after the bytes that caused it arrived
};

struct GroupOutput {
  std::vector<Emission> writes;     // in order of their delays
  bool closePort = false;           // port loss: close instead of answering
  std::vector<std::string> events;  // ONLINE/OFFLINE/HANGUP/ANSWER/DROP lines
  std::vector<std::string> trace;   // human-readable notes
};

class GroupSim {
 public:
  GroupSim(const SimConfig& config, const GroupSpec& group);

  // `baseNow` is the stations' base clock; `nowMs` a millisecond clock on
  // which the modem times the guard times of its escape (see Tick).
  GroupOutput Feed(const std::uint8_t* data, std::size_t size, std::int64_t baseNow, std::int64_t nowMs = 0);
  // The modem's own time passing: an escape whose guard time after "+++"
  // has run out takes effect ("OK", back to command mode). Call it by
  // NextDueMs at the latest.
  GroupOutput Tick(std::int64_t nowMs);
  std::optional<std::int64_t> NextDueMs() const { return escape_.DueMs(); }
  // After a port loss the modem starts again in command mode.
  void PortReset();

  int GroupNumber() const { return network_.GroupNumber(); }
  bool Online() const { return modem_.Online(); }
  Network& Stations() { return network_; }

 private:
  void OnFrame(const Bytes& payload, std::int64_t baseNow, GroupOutput& out);
  void Shape(Answer& answer, const std::set<FaultKind>& faults) const;
  void LeaveOnline(Bytes& reply, std::vector<std::string>& events);

  SimConfig config_;
  Network network_;
  FaultPlan faults_;
  Modem modem_;
  Deframer deframer_;
  EscapeGuard escape_;
  std::int64_t heardBytes_ = 0;  // online bytes since the last frame: the request's time on the air
  std::uint32_t noiseState_;
};

}  // namespace orvane::sim
