/*
 * Drives one station's maintenance console over a serial port. OpenConsole opens the port, starts
 * the line-watch timer, wakes the console and waits for its prompt; the commands then send text
 * and poll the port through WaitPrompt, ReadReply or ReadSalvageReply, each pumping events between
 * reads. The port's events and the line watch share dsr_ and the CableAbort and CableRunning
 * flags. A DSR change while CableRunning, or a lost device, sets CableAbort and closes the port,
 * which ends the wait in progress. Steps are written to a group's log.
 */
#include "maint/ctlMAT.h"

#include <cstdlib>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "link/LinkLogText.h"
#include "maint/CableFlags.h"
#include "maint/SalvageReply.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "store/EventLog.h"

namespace orvane {

namespace {

int64_t Tick() { return platform::CurrentClock().TickMs(); }

// The absolute difference is compared, so a tick that jumps backwards by more than the limit also
// counts as passed.
bool Passed(int64_t start, int limitMs) { return std::llabs(Tick() - start) > limitMs; }

}  // namespace

ctlMAT::ctlMAT(platform::SerialPortFactory& ports, platform::TimerFactory& timers) {
  port_ = ports.Create();
  // Both callbacks capture this; the destructor clears onEvent and stops the timer before it
  // closes the port.
  port_->onEvent = [this](int code) { OnComm(code); };
  lineWatch_ = timers.Create();
  lineWatch_->onTimeout = [this] { WatchLines(); };
}

ctlMAT::~ctlMAT() {
  port_->onEvent = nullptr;
  lineWatch_->Stop();
  port_->Close();
}

std::string ctlMAT::ComText(bool blank) const { return blank ? SignedNumber(Port) : std::to_string(Port); }

bool ctlMAT::IsOpen() const { return port_->IsOpen(); }

void ctlMAT::Send(const std::string& text) {
  // A step whose write fails is passed over; the reply it misses fails the
  // step that waits for it.
  if (port_->IsOpen()) port_->Write(text);
}

void ctlMAT::Turn() {
  // Pending events run first, then a 100 ms sleep, so every wait loop polls the port at most about
  // ten times a second.
  platform::CurrentEventPump().ProcessPendingEvents();
  platform::CurrentEventPump().Sleep(100);
}

// ---- open and close ---------------------------------------------------------

bool ctlMAT::StartComm() { return OpenConsole(0); }

bool ctlMAT::StartCommIDWrite(int32_t groupId) { return OpenConsole(groupId); }

bool ctlMAT::OpenConsole(int32_t group) {
  platform::SerialSettings settings;
  platform::ParseSerialSettings("9600,n,8,2", settings);
  settings.rtsCts = true;
  settings.inputBufferSize = 4096;
  settings.outputBufferSize = 4096;
  const int error = port_->Open(platform::Registry().ComPortDevice(Port), settings);
  // Either a port that stays closed or an invalid-port error counts as a failed open; the close
  // runs in both cases.
  if (!port_->IsOpen() || error == platform::SerialPort::kErrInvalidPort) {
    port_->Close();
    WriteLog(group, "[MAT PortNG]COMポートオープンエラー(COM=" + ComText(true) + ")");
    if (onOpenFailed)
      onOpenFailed("COMポートのオープンに失敗しました。(COM=" + ComText(true) + ")\r\n\r\n" + kCheckComPortText,
                   "COMポートエラー");
    return false;
  }
  // The DSR line is sampled before the watch starts, so the first tick already has a reading to
  // compare against.
  dsr_ = port_->DsrLine();
  lineWatch_->Start(kLineWatchMs);
  for (int i = 0; i < 3; ++i) Send(std::string(kConsoleWakeUp));
  if (WaitPrompt(openPromptLimitMs)) {
    WriteLog(group, "[MAT OK]MAT通信OK(COM=" + ComText(false) + ")");
    // Set only after the prompt came; StartComm passes 0, so its disconnect line reaches no log.
    LogGroupID = group;
    platform::WaitMilliseconds(kAfterOpenMs);
    return true;
  }
  StopComm();
  if (onOpenFailed)
    onOpenFailed("COM通信に失敗しました。(COM=" + ComText(true) + ")\r\n\r\n" + kCheckComPortText, "COM通信エラー");
  WriteLog(group, "[MAT NG]MAT通信NG(COM=" + ComText(false) + ")");
  return false;
}

void ctlMAT::StopComm() {
  lineWatch_->Stop();
  if (port_->IsOpen()) port_->Close();
}

// ---- waits and readers ------------------------------------------------------

bool ctlMAT::WaitPrompt(int limitMs) {
  const int64_t start = Tick();
  std::string collected;
  while (true) {
    // The whole collected text is searched, so a prompt split across two reads is still found.
    if (collected.find(kConsolePrompt) != std::string::npos) return true;
    if (!port_->IsOpen()) return false;
    collected += port_->ReadAll();
    // A prompt that came with this last read is too late.
    if (Passed(start, limitMs)) return false;
    Turn();
    Send(std::string(kConsoleWakeUp));
  }
}

bool ctlMAT::ReadReply(std::vector<std::string>& parts) {
  const int64_t start = Tick();
  std::string collected;
  while (!HasReplyEnd(collected)) {
    if (!port_->IsOpen()) return false;
    collected += port_->ReadAll();
    // Only the total time is limited here; a reply completed by the read that passed the limit is
    // dropped.
    if (Passed(start, replyLimitMs)) return false;
    Turn();
  }
  parts = ReplyParts(collected);
  return true;
}

SalvageRead ctlMAT::ReadSalvageReply(std::string& text) {
  const int64_t start = Tick();
  int64_t lastByte = start;
  std::string collected;
  while (!HasReplyEnd(collected)) {
    if (!port_->IsOpen()) return SalvageRead::kPortClosed;
    // The closed port is checked first, so a disconnect, which sets CableAbort and closes the
    // port, ends as kPortClosed.
    if (CableAbort) return SalvageRead::kAborted;
    const std::string bytes = port_->ReadAll();
    // lastByte moves only when bytes arrive, so the idle limit counts silence: with the defaults,
    // 10 s without a byte ends the wait, while a steady stream ends only at 60 s.
    if (!bytes.empty()) lastByte = Tick();
    collected += bytes;
    // Breaking before the limit check keeps a reply that ended with this read even when a limit
    // has passed.
    if (HasReplyEnd(collected)) break;
    if (Passed(lastByte, salvageIdleLimitMs) || Passed(start, salvageTotalLimitMs)) return SalvageRead::kTimedOut;
    Turn();
  }
  text = SalvageReplyText(collected);
  return SalvageRead::kReply;
}

// ---- commands -----------------------------------------------------------------

bool ctlMAT::WriteID(int32_t sysid, int32_t termId) {
  // The group and station come from termId, 16 to a group: termId 18 logs to group 2 as station 3.
  WriteLog(termId / 16 + 1, "[MAT IDWrite]ID書き込み, グループID=" + std::to_string(termId / 16 + 1) +
                                ", プルベットID=" + std::to_string(termId % 16 + 1));
  std::vector<std::string> parts;
  Send(WriteSysIdCommand(sysid));
  // Each step runs only when the one before succeeded: system ID, then terminal ID, then the reset
  // and its prompt.
  bool ok = ReadReply(parts) && !IsWriteRefused(parts);
  if (ok) {
    parts.clear();
    Send(WriteTermIdCommand(termId));
    ok = ReadReply(parts) && !IsWriteRefused(parts);
  }
  if (ok) {
    Send(ResetAllCommand());
    ok = WaitPrompt(kResetPromptMs);
  }
  if (ok) platform::WaitMilliseconds(kAfterResetMs);
  return ok;
}

bool ctlMAT::ReadID(ConsoleIds& ids) {
  // Cleared first, so a failed second read leaves at most the system ID set.
  ids = ConsoleIds{};
  std::vector<std::string> parts;
  Send(ReadSysIdCommand());
  if (!ReadReply(parts)) return false;
  ids.systemId = SystemIdOfReply(parts);
  parts.clear();
  Send(ReadTermIdCommand());
  if (!ReadReply(parts)) return false;
  ids.terminalId = TerminalIdOfReply(parts);
  return true;
}

SalvageRead ctlMAT::ReadSalvage(int32_t groupId, const std::string& time, const std::string& num,
                                const std::string& interval, std::string& data) {
  Send(SalvageCommand(time, num, interval));
  std::string reply;
  const SalvageRead read = ReadSalvageReply(reply);
  // The request's time and count are read back for the log; a text that does not read shows as 0.
  const std::string asked = "指定時刻=" + GeneralDateText(UnixTimeToDate(ReadConsoleHex(time).value_or(0))) +
                            ", 個数=" + std::to_string(DigitsValue(num, 9).value_or(0));
  if (read != SalvageRead::kReply) {
    const char* reason = read == SalvageRead::kAborted    ? "中止"
                         : read == SalvageRead::kTimedOut ? "応答タイムアウト"
                                                          : "通信ポート切断";
    WriteLog(groupId, std::string("[MAT NG]有線収集 ") + reason + " " + asked);
    return read;
  }
  data = reply;
  // The last two characters are left out of the logged reply; a shorter reply is not logged.
  if (data.size() >= 2) WriteLog(groupId, "[MAT Collect]有線収集 " + asked + "\r\n" + data.substr(0, data.size() - 2));
  // rfind at position 0 tests for a prefix: a reply starting with "00F1" adds the no-data line.
  if (data.rfind(kSalvageNoRecords, 0) == 0) WriteLog(groupId, "観測データなし");
  return read;
}

// ---- log ------------------------------------------------------------------------

void ctlMAT::WriteLog(int32_t groupNo, const std::string& text) {
  if (groupNo < 1 || groupNo > 8) return;
  AppendGroupLog(groupNo, LogTimestamp(platform::NowLocalDate()) + " " + text);
}

void ctlMAT::WriteEventLog(const std::string& text) {
  if (onEventLog) onEventLog(DatedLogLine(platform::NowLocalDate(), text));
}

// ---- events of the port and the desktop ------------------------------------------

void ctlMAT::OnComm(int eventCode) {
  // A DSR event is a disconnect only while CableRunning; a lost device always is, and logs
  // kErrDevice.
  if (eventCode == platform::SerialPort::kEventDsr && CableRunning) {
    Disconnected(0);
  } else if (eventCode == platform::SerialPort::kEventDeviceLost) {
    Disconnected(platform::SerialPort::kErrDevice);
  }
}

void ctlMAT::Disconnected(int error) {
  CableAbort = true;
  StopComm();
  WriteLog(LogGroupID, "[MAT]通信ポート切断 COM:" + ComText(false) + "(Err:" + SignedNumber(error) + ")");
}

// A cable whose DSR line changes was pulled or its station switched off. A
// port that cannot report its lines (a pseudo-terminal) never changes.
void ctlMAT::WatchLines() {
  if (!port_->IsOpen()) return;
  const std::optional<bool> now = port_->DsrLine();
  // A change needs both looks to have read the line: true then false counts, no reading then false
  // does not.
  const bool changed = dsr_ && now && *dsr_ != *now;
  dsr_ = now;
  if (changed) OnComm(platform::SerialPort::kEventDsr);
}

void ctlMAT::DeviceRemoveComplete() { StopComm(); }

}  // namespace orvane
