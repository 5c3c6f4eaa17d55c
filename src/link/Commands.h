#pragma once
// The command vocabulary of the radio protocol: command codes, their names
// and answers, the accepted lengths of the minor answers, the station-clock
// rule of the two clock answers and the clock-setting job it queues.
#include <cstdint>
#include <memory>
#include <string>

#include "link/JobGroup.h"
#include "link/Packet.h"

namespace orvane {

// Request codes; an answer carries the code plus kAnswerBit.
constexpr uint8_t kCmdActionChangeProg = 0x13;
constexpr uint8_t kCmdActionReset = 0x14;
constexpr uint8_t kCmdActionMemClear = 0x15;
constexpr uint8_t kCmdReadData = 0x21;  // 10-minute records
constexpr uint8_t kCmdReadTime = 0x22;
constexpr uint8_t kCmdReadStatus = 0x23;
constexpr uint8_t kCmdReadVer = 0x24;
constexpr uint8_t kCmdReadTraffic = 0x25;
constexpr uint8_t kCmdReadWave = 0x26;
constexpr uint8_t kCmdReadError = 0x27;
constexpr uint8_t kCmdReadDataLong = 0x2C;  // 30- and 60-minute records
constexpr uint8_t kCmdReadTime2 = 0x2F;
constexpr uint8_t kCmdClearTraffic = 0x31;
constexpr uint8_t kCmdClearWave = 0x32;
constexpr uint8_t kCmdClearError = 0x33;
constexpr uint8_t kCmdWriteTime = 0x42;
constexpr uint8_t kAnswerBit = 0x80;

// Job-set modes of the queues the system builds (the command code).
constexpr int32_t kModeReadData = kCmdReadData;          // 33
constexpr int32_t kModeReadDataLong = kCmdReadDataLong;  // 44
constexpr int32_t kModeReadTime2 = kCmdReadTime2;        // 47
constexpr int32_t kModeWriteTime = kCmdWriteTime;        // 66

// What the answer checks do with a good answer of each code.
enum class AnswerHandling {
  EndJob,    // no data block read; the job ends
  Records,   // observation records
  ReadTime,  // minor answers: length check (and the clock rule for the two clocks)
  ReadStatus,
  ReadVer,
  ReadTraffic,
  ReadWave,
  ReadError,
  ReadTime2,
  ClockWritten,  // the station's clock counts as set
};

struct CommandInfo {
  uint8_t code;
  const char* name;        // the job name shown in the log
  int requestBlockLength;  // bytes of the request's data block
  AnswerHandling handling;
};

// The entry of a request code, or nullptr for a code outside the protocol.
const CommandInfo* FindCommand(uint8_t code);
// The entry whose answer code (code + 0x80) this is, or nullptr.
const CommandInfo* FindAnswer(uint8_t answerCode);
// The command's name, "" for an unknown code.
std::string CommandName(uint8_t code);
constexpr uint8_t AnswerCode(uint8_t requestCode) { return static_cast<uint8_t>(requestCode + kAnswerBit); }

// Logged when a minor answer's data block has a length its handler refuses.
inline constexpr const char* kBlockLengthErrorLog = "[BlockLengthError]受信データブロック長エラー";

// Whether a minor answer (0xA2-0xA7, 0xAF) of `dbLen` bytes is well-formed.
// Answers of other codes are not judged here and pass.
bool IsMinorAnswerLengthAccepted(uint8_t answerCode, int32_t dbLen);

// The verdict on one minor answer.
struct MinorAnswerCheck {
  bool wellFormed = true;  // false: log kBlockLengthErrorLog, have the job sent again
  bool setClock = false;   // true: queue a clock setting for `station`
  int32_t station = 0;     // index 0 to 15 of the answering station
};

// Length check of every minor answer and, for READ_TIME and READ_TIME2, the
// station-clock rule: the clock needs setting when it is off the PC's clock
// `nowUtc` by more than the answer route's time-out in whole seconds, or
// when the two clocks of READ_TIME2 disagree by 3 s or more.
MinorAnswerCheck CheckMinorAnswer(const clsCore_Packet& answer, int64_t nowUtc);

// A request packet for `groupNo` over `route` (from GetRoute): template for
// the first hop, the route, the command code and no preamble flag. nullptr
// when the route has no first hop or gives no positive response time-out.
std::shared_ptr<clsCore_Packet> MakeRequestPacket(int32_t groupNo, const PacketRoute& route, uint8_t command);

// Queues the clock setting that a clock answer asks for: one WRITE_TIME job
// (at most five sends, giving up drops only it) in a queue of its own,
// added with mode 66 and priority 0 unless a mode-66 queue is waiting.
// The clock value itself is written at each send. Returns false when the
// station has no usable route (nothing is queued and nothing is to be sent;
// the caller tells its owner when the route is unset); true means the
// caller sends (SendJob), also when the queue was refused.
bool EnqueueClockSetting(clsCore_JobGroup& jobs, int32_t groupNo, int32_t station);

}  // namespace orvane
