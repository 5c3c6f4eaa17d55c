// The maintenance console control on a cable whose station answers what
// the fuzzer writes: after every command a piece of bytes arrives, and a
// chattering console sends more on any turn of the control's waits and may
// change the cable's DSR line. The control opens the console, writes and
// reads back the IDs and asks for a salvage, or a whole wired collection
// runs over it, down to the station's day files. However the console talks
// (silent, chattering without end, prompts cut in two), every wait ends
// within its own limit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FakeSerialPort.h"
#include "FuzzInput.h"
#include "app/Settings.h"
#include "link/ReportFileDayFiles.h"
#include "maint/CableFlags.h"
#include "maint/CableTransfer.h"
#include "maint/ConsoleText.h"
#include "maint/SalvageReply.h"
#include "maint/ctlMAT.h"
#include "platform/FakeTimers.h"
#include "platform/Registry.h"
#include "platform/Timer.h"

using namespace orvane;

namespace {

constexpr int64_t kNowUtc = 1153380000;  // 2006-07-20 16:20 JST
constexpr int kGroupNo = 2;
constexpr int kStationNo = 6;  // terminal ID 0x15
// A step's wait may overrun its limit by one turn of the control's loop
// (100 ms) and the line watch; a whole second of slack is plenty.
constexpr int64_t kSlackMs = 1000;

// Fake milliseconds a step took.
template <typename Step>
int64_t Timed(platform::FakeClock& clock, Step step) {
  const int64_t start = clock.TickMs();
  step();
  return clock.TickMs() - start;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::FakeClock& clock = fuzz::Scene(kNowUtc);
  static const bool registry = [] {
    platform::ResetRegistry(fuzz::ScratchPath("registry.conf"));
    return true;
  }();
  (void)registry;
  Setting = SystemSetting{};
  Setting.SystemID = 26;
  Setting.LogCollection = 0;  // the log stays in memory
  Setting.Interval = "0";
  Setting.DataFolder = fuzz::ScratchFolder();
  Setting.Groups[kGroupNo].Name = "G2";
  Setting.Groups[kGroupNo].Enable = -1;
  Setting.Groups[kGroupNo].Pluvets[kStationNo].Name = "P6";
  Setting.Groups[kGroupNo].Pluvets[kStationNo].Enable = -1;
  fuzz::ClearScratchFolder();
  CableRunning = false;
  CableAbort = false;

  fuzz::FuzzInput in(data, size);
  const uint8_t steps = in.Byte();
  const bool chatty = steps & 8;

  platform::FakeTimerFactory timers(clock);
  platform::SetEventPump(&timers);
  test::FakeSerialPortFactory ports;
  test::FakePortState& line = *ports.state;
  line.modemAnswers = false;
  line.dsr = true;
  line.onWrite = [&](const std::string&) { line.Feed(std::string(in.Piece())); };
  timers.SetIdleHook([&] {
    if (!chatty) return;
    const uint8_t turn = in.Byte();
    if (turn & 1) line.Feed(std::string(in.Piece()));
    if (turn & 2 && line.dsr) line.dsr = !*line.dsr;
    line.Pump();
  });

  if (steps & 16) {
    // A wired collection of the hour that ends at the chosen block, or of
    // the newest ten minutes: a request or two.
    ctlMAT mat(ports, timers);
    CableChoice choice;
    choice.range = (steps & 32) ? SalvageRange::Latest : SalvageRange::ChosenBlock;
    choice.year = 2006;
    choice.month = 7;
    choice.day = 20;
    choice.blockHour = in.Pick(1, 17);
    ReportFileDayFiles files;
    CableTransferResult result;
    Check(Timed(clock, [&] { result = ReadCable(mat, 3, choice, {}, files); }) <=
          ctlMAT::kOpenPromptMs + ctlMAT::kAfterOpenMs + 2 * ctlMAT::kReplyMs +
              2 * (mat.salvageTotalLimitMs + kSlackMs) + kSlackMs);
    // A transfer that started names its station; only a port lost while
    // the IDs were read ends one before that.
    const bool beforeIds = result.end == CableTransferResult::End::kPortLost && result.groupNo == 0;
    if (result.end != CableTransferResult::End::kNotStarted && !beforeIds)
      Check(result.groupNo == kGroupNo && result.stationNo == kStationNo);
    Check(!line.open && !CableRunning);
  } else {
    ctlMAT mat(ports, timers);
    mat.Port = 3;
    bool open = false;
    Check(Timed(clock, [&] { open = mat.StartCommIDWrite(kGroupNo); }) <=
          ctlMAT::kOpenPromptMs + ctlMAT::kAfterOpenMs + kSlackMs);
    if (open && (steps & 1)) {
      Check(Timed(clock, [&] { (void)mat.WriteID(26, 0x15); }) <=
            2 * ctlMAT::kReplyMs + ctlMAT::kResetPromptMs + ctlMAT::kAfterResetMs + kSlackMs);
    }
    if (open && (steps & 2)) {
      ConsoleIds ids;
      bool read = false;
      Check(Timed(clock, [&] { read = mat.ReadID(ids); }) <= 2 * ctlMAT::kReplyMs + kSlackMs);
      if (!read) Check(!ids.terminalId);
    }
    if (open && (steps & 4)) {
      CableRunning = true;
      std::string reply;
      SalvageRead read = SalvageRead::kAborted;
      Check(Timed(clock, [&] { read = mat.ReadSalvage(kGroupNo, "44BF2A60", "6", "1", reply); }) <=
            mat.salvageTotalLimitMs + kSlackMs);
      if (read == SalvageRead::kReply) {
        const SalvageReply parsed = ParseSalvageReply(reply);
        Check(parsed.status == kSalvageOk || parsed.records.empty());
      } else {
        Check(reply.empty());
      }
      CableRunning = false;
    }
    mat.StopComm();
    Check(!line.open);
  }
  platform::SetEventPump(nullptr);
  CableAbort = false;
  return 0;
}
