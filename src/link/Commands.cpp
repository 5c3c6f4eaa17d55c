/*
 * Tables the protocol's commands and the accepted lengths of minor answers, and builds on those
 * tables. It looks entries up by request or answer code, checks a received minor answer's length
 * and, for the two time answers, its little-endian clock values. It also makes request packets,
 * which EnqueueClockSetting wraps as a WRITE_TIME job in a queue of its own.
 */
#include "link/Commands.h"

#include <array>
#include <cstdlib>

#include "link/Queue.h"
#include "link/Routes.h"

namespace orvane {
namespace {

using H = AnswerHandling;

// FindCommand searches this linearly. 0x21 and 0x2C share the name READ_DATA, so the name alone
// does not tell them apart.
constexpr std::array<CommandInfo, 16> kCommands{{
    {kCmdActionChangeProg, "ACTION_CHANGEPROG", 4, H::EndJob},
    {kCmdActionReset, "ACTION_RESET", 0, H::EndJob},
    {kCmdActionMemClear, "ACTION_MEMCLEAR", 0, H::EndJob},
    {kCmdReadData, "READ_DATA", 8, H::Records},
    {kCmdReadTime, "READ_TIME", 0, H::ReadTime},
    {kCmdReadStatus, "READ_STATUS", 0, H::ReadStatus},
    {kCmdReadVer, "READ_VER", 0, H::ReadVer},
    {kCmdReadTraffic, "READ_TRAFFIC", 0, H::ReadTraffic},
    {kCmdReadWave, "READ_WAVE", 0, H::ReadWave},
    {kCmdReadError, "READ_ERROR", 0, H::ReadError},
    {kCmdReadDataLong, "READ_DATA", 8, H::Records},
    {kCmdReadTime2, "READ_TIME2", 0, H::ReadTime2},
    {kCmdClearTraffic, "CLEAR_TRAFFIC", 0, H::EndJob},
    {kCmdClearWave, "CLEAR_WAVE", 0, H::EndJob},
    {kCmdClearError, "CLEAR_ERROR", 0, H::EndJob},
    {kCmdWriteTime, "WRITE_TIME", 4, H::ClockWritten},
}};

// Accepted data-block lengths of the minor answers; kEven = any even length.
constexpr int32_t kEven = -1;
struct LengthRule {
  AnswerHandling handling;
  int32_t length;
};
// Only handlings listed here are length-checked; any other handling, such as Records, passes
// IsMinorAnswerLengthAccepted.
constexpr std::array<LengthRule, 7> kLengthRules{{
    {H::ReadTime, 4},
    {H::ReadStatus, 4},
    {H::ReadVer, 8},
    {H::ReadTraffic, kEven},
    {H::ReadWave, 68},
    {H::ReadError, 8},
    {H::ReadTime2, 8},
}};

constexpr int32_t kClockSetSends = 5;
constexpr int32_t kJobFlag = 3;
constexpr int32_t kClockAnswerPriority = 0;
constexpr int64_t kTime2Disagreement = 3;

// Reads four bytes lowest first and reinterprets them as signed 32-bit, so FF FF FF FF gives -1.
// The caller must make sure that at + 3 is inside the block.
int64_t ClockAt(const ByteArray& block, size_t at) {
  const uint32_t raw = static_cast<uint32_t>(block[at]) | (static_cast<uint32_t>(block[at + 1]) << 8) |
                       (static_cast<uint32_t>(block[at + 2]) << 16) | (static_cast<uint32_t>(block[at + 3]) << 24);
  return static_cast<int32_t>(raw);
}

// The station's clock is off when | |t| - now | exceeds the limit.
bool ClockIsOff(int64_t t, int64_t nowUtc, int64_t limit) { return std::llabs(std::llabs(t) - nowUtc) > limit; }

}  // namespace

const CommandInfo* FindCommand(uint8_t code) {
  for (const CommandInfo& c : kCommands)
    if (c.code == code) return &c;
  return nullptr;
}

const CommandInfo* FindAnswer(uint8_t answerCode) {
  // A code without the answer bit is a request. Otherwise, 0xA2 minus 0x80 finds the READ_TIME
  // entry.
  if ((answerCode & kAnswerBit) == 0) return nullptr;
  return FindCommand(static_cast<uint8_t>(answerCode - kAnswerBit));
}

std::string CommandName(uint8_t code) {
  const CommandInfo* c = FindCommand(code);
  return c ? c->name : "";
}

bool IsMinorAnswerLengthAccepted(uint8_t answerCode, int32_t dbLen) {
  const CommandInfo* c = FindAnswer(answerCode);
  if (!c) return true;
  for (const LengthRule& rule : kLengthRules) {
    if (rule.handling != c->handling) continue;
    // For example, READ_TRAFFIC accepts 6 but refuses 7 and -2, while READ_WAVE accepts only 68.
    return rule.length == kEven ? dbLen >= 0 && dbLen % 2 == 0 : dbLen == rule.length;
  }
  return true;
}

MinorAnswerCheck CheckMinorAnswer(const clsCore_Packet& answer, int64_t nowUtc) {
  MinorAnswerCheck check;
  // The station is set before any check, so a malformed answer still names it.
  check.station = answer.GetSenderID() % kPluvetsPerGroup;
  if (!IsMinorAnswerLengthAccepted(answer.CommandResponse(), answer.DBLen())) {
    check.wellFormed = false;
    return check;
  }
  const CommandInfo* c = FindAnswer(answer.CommandResponse());
  // Minor answers other than the two time answers end here, after their length check, with
  // setClock false.
  if (!c || (c->handling != H::ReadTime && c->handling != H::ReadTime2)) return check;

  const ByteArray block = answer.DBlock();
  // DBLen is what was checked; the block itself must hold the clocks too.
  const size_t needed = c->handling == H::ReadTime ? 4 : 8;
  if (block.size() < needed) {
    check.wellFormed = false;
    return check;
  }
  // Integer division truncates, so a time-out of 2500 gives a limit of 2.
  const int64_t limit = answer.CalcTimeOutTime() / 1000;
  if (c->handling == H::ReadTime) {
    check.setClock = ClockIsOff(ClockAt(block, 0), nowUtc, limit);
  } else {
    const int64_t t1 = ClockAt(block, 0);
    const int64_t t2 = ClockAt(block, 4);
    // For example, t1 100 and t2 103 differ by 3, which meets kTime2Disagreement, so the clock is
    // set even if t1 agrees with the PC.
    check.setClock = std::llabs(t1 - t2) >= kTime2Disagreement || ClockIsOff(t1, nowUtc, limit);
  }
  return check;
}

std::shared_ptr<clsCore_Packet> MakeRequestPacket(int32_t groupNo, const PacketRoute& route, uint8_t command) {
  // Needs both a first hop and a second entry; route[1] also picks the addressed station below.
  if (route[0] == kRouteEnd || route[1] == kRouteEnd) return nullptr;
  auto packet = std::make_shared<clsCore_Packet>();
  packet->SetRouteID(route);
  // A request whose route grants no time-out would arm nothing and hang
  // its group busy.
  if (packet->CalcTimeOutTime() <= 0) return nullptr;
  if (!packet->MakePacketTemplate(groupNo, route[1] % kPluvetsPerGroup, GetSystemID())) return nullptr;
  packet->SetCommandResponse(command);
  packet->SetFlag_PreambleOn(false);
  return packet;
}

bool EnqueueClockSetting(clsCore_JobGroup& jobs, int32_t groupNo, int32_t station) {
  const PacketRoute route = GetRoute(groupNo, station);
  if (route[0] == kRouteEnd) return false;
  std::shared_ptr<clsCore_Packet> packet = MakeRequestPacket(groupNo, route, kCmdWriteTime);
  if (!packet) return false;
  auto queue = std::make_shared<clsCore_Queue>();
  // kFailedDropJob means that giving up after the five sends drops only this job.
  queue->EnQueue(CommandName(kCmdWriteTime), packet, station, kJobFlag, kClockSetSends, kFailedDropJob);
  jobs.AddQueue(kModeWriteTime, kClockAnswerPriority, false, queue);
  return true;
}

}  // namespace orvane
