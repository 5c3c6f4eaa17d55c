/*
 * Runs one group's port. In command mode bytes go to the modem; online they go through the
 * deframer to the network, while an EscapeGuard watches for "+++" between frames to return to
 * command mode. Each answered frame advances the group's fault counts. These decide whether the
 * answer is replaced by a port loss, dropped, reshaped by Shape, or sent with a bad CRC, after
 * noise, twice or split. Modem text gathered before a frame is flushed ahead of the answer, so
 * writes stay in delay order.
 */
#include "sim/GroupSim.h"

#include <cstdio>

namespace orvane::sim {
namespace {

std::string Hex(std::uint8_t v) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", v);
  return text;
}

// Alternating filler bytes, none of them DLE, so the Deframer skips them.
Bytes Preamble(int size) {
  Bytes out;
  for (int i = 0; i < size; ++i) out.push_back(i % 2 == 0 ? 0xA5 : 0x80);
  return out;
}

}  // namespace

GroupSim::GroupSim(const SimConfig& config, const GroupSpec& group)
    : config_(config),
      network_(group.number, config.systemId, config.seed, group.stations, config.gaps),
      faults_(group.number, config.faults),
      modem_(ModemOptions{group.number, group.channel, faults_.Has(FaultKind::SilentModem),
                          faults_.Has(FaultKind::LowercaseOk)}),
      escape_(config.escapeGuardMs),
      noiseState_(static_cast<std::uint32_t>(config.seed * 2654435761U + static_cast<unsigned>(group.number))) {}

// Stations and fault counts are kept, so fault ranges keep counting after a port loss.
void GroupSim::PortReset() {
  heardBytes_ = 0;
  modem_.Reset();
  deframer_.Reset();
  escape_.Reset();
}

void GroupSim::LeaveOnline(Bytes& reply, std::vector<std::string>& events) {
  // A half-received frame is discarded, so the bytes after the escape start afresh.
  deframer_.Reset();
  escape_.Reset();
  modem_.Escape(reply, events);
}

GroupOutput GroupSim::Tick(std::int64_t nowMs) {
  GroupOutput out;
  Bytes reply;
  // Lets an escape take effect when no byte follows the guard time; Feed makes the same check
  // before each byte.
  if (modem_.Online() && escape_.Due(nowMs)) LeaveOnline(reply, out.events);
  if (!reply.empty()) out.writes.push_back(Emission{reply, 0});
  return out;
}

GroupOutput GroupSim::Feed(const std::uint8_t* data, std::size_t size, std::int64_t baseNow, std::int64_t nowMs) {
  GroupOutput out;
  Bytes reply;
  // Stops at a port loss, so the rest of the input is lost.
  for (std::size_t i = 0; i < size && !out.closePort; ++i) {
    const std::uint8_t b = data[i];
    // The guard time after "+++" ran out before this byte came.
    if (modem_.Online() && escape_.Due(nowMs)) LeaveOnline(reply, out.events);
    if (!modem_.Online()) {
      // Command-mode bytes still pass the guard with mayEscape false, so they reset the plus run
      // and mark the last byte before the pause.
      escape_.Byte(b, false, nowMs);
      modem_.CommandByte(b, reply, out.events);
      continue;
    }
    // Taken before Push, so a byte inside a frame or the DLE ETX ending one never counts as a
    // plus.
    const bool wasInside = deframer_.InsideFrame();
    ++heardBytes_;
    auto payload = deframer_.Push(b);
    const bool betweenFrames = !payload && !wasInside && !deframer_.InsideFrame();
    // True only with guard time 0; the third plus then leaves online and is not passed on.
    if (escape_.Byte(b, betweenFrames, nowMs)) {
      LeaveOnline(reply, out.events);
      continue;
    }
    if (payload) {
      // Modem text gathered earlier goes out first, ahead of the answer's delayed writes.
      if (!reply.empty()) {
        out.writes.push_back(Emission{reply, 0});
        reply.clear();
      }
      OnFrame(*payload, baseNow, out);
      // The next request's air time is counted from here.
      heardBytes_ = 0;
    }
  }
  if (!reply.empty()) out.writes.push_back(Emission{reply, 0});
  return out;
}

void GroupSim::OnFrame(const Bytes& payload, std::int64_t baseNow, GroupOutput& out) {
  std::string why;
  auto answer = network_.Handle(payload, baseNow, why);
  if (!answer) {
    out.trace.push_back("group " + std::to_string(GroupNumber()) + ": frame of " + std::to_string(payload.size()) +
                        " bytes not answered: " + why);
    return;
  }
  // Only answered frames advance the fault counts; rejected frames are traced and leave them
  // unchanged.
  const std::set<FaultKind> hit = faults_.NextAnswer(answer->station);
  const std::string tag = std::to_string(GroupNumber()) + " " + std::to_string(answer->station) + " " +
                          Hex(answer->packet.command) + " " + Hex(answer->packet.result);
  std::string faultList;
  for (FaultKind k : hit) faultList += std::string(" ") + FaultName(k);
  // A port loss wins over every other fault: nothing is sent and the caller closes the port.
  if (hit.count(FaultKind::ClosePort)) {
    out.closePort = true;
    out.events.push_back("PORTLOSS " + std::to_string(GroupNumber()));
    out.trace.push_back("answer " + tag + " replaced by a port loss");
    return;
  }
  if (hit.count(FaultKind::Drop)) {
    out.events.push_back("DROP " + tag);
    out.trace.push_back("answer " + tag + " dropped");
    return;
  }
  Shape(*answer, hit);
  Bytes packet = *Serialise(answer->packet);
  // Flips the first of the last four bytes after serialising but before framing, so the frame
  // stays intact and only the CRC check fails.
  if (hit.count(FaultKind::CorruptCrc)) packet[packet.size() - 4] ^= 0xFF;
  Bytes frame = Preamble(config_.answerPreamble);
  const Bytes framed = Frame(packet);
  frame.insert(frame.end(), framed.begin(), framed.end());

  // Two hops at hopDelayMs 100 give 200 ms. Paced, with 40 heard bytes, 40*11*1000/4800 adds 91
  // more, giving 291 ms.
  int at = answer->hops * config_.hopDelayMs;
  // Paced, a station cannot answer before the request has finished arriving
  // over the air, preamble included, which on a pseudo-terminal came at once.
  if (config_.pace) at += static_cast<int>(heardBytes_ * 11 * 1000 / 4800);
  const int gap = config_.splitGapMs;
  if (hit.count(FaultKind::Noise)) {
    Bytes noise;
    for (int i = 0; i < config_.noiseBytes; ++i) {
      // Linear congruential step with bits 16 to 23 as the byte; the state carries over, so each
      // noisy answer gets fresh bytes.
      noiseState_ = noiseState_ * 1103515245U + 12345U;
      std::uint8_t b = static_cast<std::uint8_t>(noiseState_ >> 16);
      if (b == kDle) b = 0x11;  // noise that could open a frame would be a different fault
      noise.push_back(b);
    }
    out.writes.push_back(Emission{noise, at});
    at += gap;
  }
  // With Twice and Split together, the four halves go out at at, at+gap, at+2*gap and at+3*gap.
  const int copies = hit.count(FaultKind::Twice) ? 2 : 1;
  for (int c = 0; c < copies; ++c) {
    if (c > 0) at += gap;
    if (hit.count(FaultKind::Split)) {
      const std::size_t half = frame.size() / 2;
      out.writes.push_back(Emission{Bytes(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(half)), at});
      at += gap;
      out.writes.push_back(Emission{Bytes(frame.begin() + static_cast<std::ptrdiff_t>(half), frame.end()), at});
    } else {
      out.writes.push_back(Emission{frame, at});
    }
  }
  out.events.push_back("ANSWER " + tag + faultList);
  out.trace.push_back("answer " + tag + (faultList.empty() ? "" : " with" + faultList));
}

void GroupSim::Shape(Answer& answer, const std::set<FaultKind>& faults) const {
  Packet& p = answer.packet;
  if (faults.count(FaultKind::OtherSystem))
    p.systemId = static_cast<std::int32_t>(static_cast<std::uint32_t>(p.systemId) + 1U);
  // The answer route begins with the answering station, so this changes who seems to answer.
  if (faults.count(FaultKind::OtherStation)) p.route[0] = network_.OtherStationAddress(answer.station);
  const bool readData = p.command == (kReadData10 | kAnswerBit) || p.command == (kReadData30 | kAnswerBit);
  // Only read-data answers whose request holds the interval code at byte 6 are reshaped further.
  if (!readData || answer.request.data.size() < 8) return;
  const std::uint32_t interval = static_cast<std::uint32_t>(IntervalSeconds(answer.request.data[6]));
  // Records are 32 bytes from offset 12, after a 16-bit count at 10. With three records the last
  // is cut and the count becomes 2; a single record turns into the no-data form holding the
  // requested start.
  if (faults.count(FaultKind::Fewer) && p.result == 0) {
    const int n = GetLe16(p.data, 10);
    if (n > 1) {
      p.data.resize(p.data.size() - 32);
      p.data[10] = static_cast<std::uint8_t>(n - 1);
      p.data[11] = 0;
    } else {
      const std::uint32_t start = GetLe32(answer.request.data, 0);
      p.result = kResultNoData;
      p.data.resize(10);
      PutLe32(p.data, start);
      p.data.resize(18, 0);
    }
  }
  // Runs after Fewer, so it sees the cut data. Each record time, or the no-data start at offset
  // 10, moves back one interval, e.g. 600 seconds for code 1.
  if (faults.count(FaultKind::OutOfPeriod)) {
    if (p.result == 0) {
      const int n = GetLe16(p.data, 10);
      for (int i = 0; i < n; ++i) SetLe32(p.data, 12 + 32 * i, GetLe32(p.data, 12 + 32 * i) - interval);
    } else if (p.data.size() >= 14) {
      SetLe32(p.data, 10, GetLe32(p.data, 10) - interval);
    }
  }
  // Recomputed because Fewer may have shrunk the data.
  p.dbLen = static_cast<std::uint8_t>(p.data.size());
}

}  // namespace orvane::sim
