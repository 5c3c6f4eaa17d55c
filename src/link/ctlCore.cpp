#include "link/ctlCore.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/ProgramVersion.h"
#include "app/Settings.h"
#include "link/CollectionSchedule.h"
#include "link/LinkLogText.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "store/EventLog.h"

namespace orvane {
namespace {

const std::string kDashes(30, '-');

// The log line of a fault met while a received frame was handled.
std::string ReceiveFaultText(const std::string& what) { return "[ReceiveError]受信データ処理エラー(" + what + ")"; }

std::string TimeOfDayText(double localDate) {
  CivilDateTime t = SplitLocalDate(localDate);
  return FormatTwoDigits(t.Hour) + ":" + FormatTwoDigits(t.Minute) + ":" + FormatTwoDigits(t.Second);
}

}  // namespace

ctlCore::ctlCore(platform::SerialPortFactory& ports, platform::TimerFactory& timers, CoreHost& host,
                 SequenceServices services)
    : host_(host) {
  port_ = ports.Create();
  port_->onEvent = [this](int code) { OnComm(code); };
  tmrEvent_ = timers.Create();
  tmrEvent_->onTimeout = [this] { OnEventTick(); };
  tmrTimeout_ = timers.Create();
  tmrTimeout_->onTimeout = [this] { OnTimeout(); };
  tmrComRevival_ = timers.Create();
  tmrComRevival_->onTimeout = [this] { OnRevival(); };
  tmrComRevival_->Start(30000);
  dsrWatch_ = std::make_unique<platform::DsrWatch>(
      timers.Create(), [this] { return port_->DsrLine(); }, [this] { OnComm(platform::SerialPort::kEventDsr); });
  sequence_ = std::make_unique<clsCore_Sequence>(*this, services);
}

ctlCore::~ctlCore() {
  port_->onEvent = nullptr;
  tmrEvent_->Stop();
  tmrTimeout_->Stop();
  tmrComRevival_->Stop();
  ClosePort();
}

void ctlCore::ClosePort() {
  dsrWatch_->Stop();
  port_->Close();
}

// ---- log and status -------------------------------------------------------

void ctlCore::WriteEventLog(const std::string& text) {
  host_.EventLog(GroupNo, DatedLogLine(platform::NowLocalDate(), text));
}

void ctlCore::ShowStatus(const std::string& text) { host_.StatusText(GroupNo, text, StatusKind::kLink); }

// ---- start and stop -------------------------------------------------------

void ctlCore::StartServer() {
  // Opening the port and the modem dialogue wait while seconds pass (longer
  // on a slow or busy machine): the marks that fall due meanwhile, and in
  // the second the link comes up, are run by the first tick after it.
  const int64_t startSecond = platform::CurrentClock().UtcSeconds();
  const int64_t startTick = platform::CurrentClock().TickMs();
  ServerEnable = true;
  sequence_->GroupNo = GroupNo;
  sequence_->Path = Path;
  WriteEventLog(kDashes + "サーバ開始");
  WriteEventLog(std::string("[Program Version]") + kProgramVersion);
  if (OpenPortAndInitModem()) {
    linkUp_ = true;
    // A new run of the schedule begins with the second the start began. A
    // schedule kept running (a group held after a power suspend) goes on
    // where it was.
    if (!tmrEvent_->IsActive()) {
      lastScheduledSecond_ = startSecond - 1;
      // As long as the start took by the steady tick, so that a clock set
      // forward meanwhile does not count.
      const int64_t startSeconds = (platform::CurrentClock().TickMs() - startTick) / 1000;
      catchUpLimit_ = std::max(kMaxCatchUpSeconds, startSeconds + 2);
    }
    tmrEvent_->Start(1000);
  }
}

bool ctlCore::OpenPortAndInitModem() {
  if (InRange(GroupNo)) {
    portOpened_[GroupNo] = false;
    modemReady_[GroupNo] = false;
  }
  platform::SerialSettings settings;
  platform::ParseSerialSettings("4800,n,8,2", settings);
  settings.rtsCts = true;
  settings.inputBufferSize = 4096;
  settings.outputBufferSize = 4096;
  const std::string device = platform::Registry().ComPortDevice(Port);
  int err = port_->Open(device, settings);
  port_->TakeLastError();  // looked at here
  const std::string com = "(COM=" + SignedNumber(Port) + ")";
  if (!port_->IsOpen() || err == platform::SerialPort::kErrInvalidPort) {
    const std::string text = "[COM PortNG]COMポートオープンエラー" + com;
    WriteEventLog(text);
    ShowStatus(text);
    ClosePort();
    return false;
  }
  dsrWatch_->Start();
  const std::string opened = "[COM PortOK]通信ポートオープンOK" + com;
  WriteEventLog(opened);
  if (InRange(GroupNo)) portOpened_[GroupNo] = true;
  ShowStatus(opened);

  blnModemInit = true;
  bool ok = RunModemDialogue();
  if (!ok) {
    // A modem left online (the program ended without its stop: killed, or
    // the computer lost power and the modem did not) passes the dialogue on
    // as data and never answers. Take it back to its command mode, hang up
    // and try once more.
    const std::string retry = "[ModemInitializeRetry]無線モデム応答なし, オンラインモードを解除して再初期化" + com;
    WriteEventLog(retry);
    ShowStatus(retry);
    LeaveOnlineMode();
    ok = RunModemDialogue();
  }
  if (ok) {
    WriteEventLog("[ModemInitializeOK]無線モデム初期化完了" + com + ", オンラインモード");
    ShowStatus("[ModemInitializeOK]無線モデム初期化完了" + com);
    platform::WaitMilliseconds(500);
    blnModemInit = false;
    if (InRange(GroupNo)) modemReady_[GroupNo] = true;
    return true;
  }
  ClosePort();
  const std::string failed = "[ModemInitializeNG]無線モデム初期化失敗" + com;
  WriteEventLog(failed);
  ShowStatus(failed);
  blnModemInit = false;
  return false;
}

// The set-up dialogue up to the dial lines; true when every command got
// its "OK".
bool ctlCore::RunModemDialogue() {
  PortWrite("AT\rAT\r");
  if (!WaitForOK()) return false;
  PortWrite("ATE0\r");
  if (!WaitForOK()) return false;
  PortWrite("AT&H0\r");
  if (!WaitForOK()) return false;
  const std::string dial = "ATD" + std::to_string(Ch) + "\r";
  PortWrite(dial);
  // Sent twice on purpose: the modem may miss the first line while it is
  // still busy with the previous answer.
  PortWrite(dial);
  return true;
}

// An online modem takes "+++" for its escape only with a pause of its guard
// time (1 s is usual) before and after it; sooner, the pluses are data. Its
// "OK" is read after the second pause, then "ATH" hangs up. The answers are
// not looked at: the dialogue that follows tells.
void ctlCore::LeaveOnlineMode() {
  WaitForQuietLine();
  PortWrite("+++");
  platform::WaitMilliseconds(static_cast<int>(kEscapeGuardMs));
  WaitForOK();
  PortWrite("ATH\r");
  WaitForOK();
}

// Waits until nothing has been written for the modem's guard time, so that
// the "+++" that follows is its escape and not data.
void ctlCore::WaitForQuietLine() {
  if (!lastWriteTick_) return;
  const int64_t quiet = platform::CurrentClock().TickMs() - *lastWriteTick_;
  if (quiet >= 0 && quiet <= kEscapeGuardMs) platform::WaitMilliseconds(static_cast<int>(kEscapeGuardMs - quiet));
}

// A write whose failure the caller looks at (or passes over) at once: the
// port forgets it, so that only failures met outside this control's own
// operations reach the loss line.
int ctlCore::PortWrite(std::string_view bytes) {
  const int err = port_->Write(bytes);
  lastWriteTick_ = platform::CurrentClock().TickMs();
  port_->TakeLastError();
  return err;
}

bool ctlCore::WaitForOK() {
  const int64_t start = platform::CurrentClock().TickMs();
  std::string collected;
  while (true) {
    if (collected.find("OK") != std::string::npos) return true;
    if (port_->IsOpen()) collected += port_->ReadAll();
    if (std::llabs(platform::CurrentClock().TickMs() - start) > 1000) return false;
    platform::CurrentEventPump().ProcessPendingEvents();
    platform::CurrentEventPump().Sleep(100);
  }
}

void ctlCore::StopServer() {
  if (!host_.HeldForResumption(GroupNo)) tmrEvent_->Stop();
  linkUp_ = false;
  if (port_->IsOpen()) {
    // A stop right after a send would otherwise hand the pluses on as data
    // and leave the modem online.
    WaitForQuietLine();
    PortWrite("+++");
    WaitForOK();
  }
  if (port_->IsOpen()) {
    PortWrite("ATH\r");
    WaitForOK();
  }
  dsrWatch_->Stop();
  if (port_->IsOpen()) port_->Close();
  WriteEventLog(kDashes + "サーバ停止");
  ServerEnable = false;
}

void ctlCore::DeviceRemoved() {
  if (port_->IsOpen()) OnComm(platform::SerialPort::kEventDeviceLost);
}

// ---- port events, sending, timers ----------------------------------------

void ctlCore::OnComm(int eventCode) {
  // The port of a vanished device is closed at once, its lock file with it,
  // whatever else follows: nothing is said to a modem that is not there,
  // and the device can be opened again as soon as it is back.
  if (eventCode == platform::SerialPort::kEventDeviceLost && port_->IsOpen()) ClosePort();
  const bool lost = blnModemInit ? (!port_->IsOpen() || eventCode == platform::SerialPort::kEventDeviceLost)
                                 : (!port_->IsOpen() || eventCode == platform::SerialPort::kEventDsr ||
                                    eventCode == platform::SerialPort::kEventDeviceLost);
  if (lost) {
    const std::string now = TimeOfDayText(platform::NowLocalDate());
    if (now == lastLossTime_) return;
    lastLossTime_ = now;
    // The failure that came with the loss, if any (the port forgets it).
    const int err = port_->TakeLastError();
    WriteEventLog("[COM Port]通信ポート切断 COM:" + std::to_string(Port) + "(Event:" + SignedNumber(eventCode) + ")" +
                  "(Err:" + SignedNumber(err) + ")");
    StopServer();
    platform::WaitMilliseconds(1000);
    StartServer();
  }
  if (eventCode == platform::SerialPort::kEventReceive && linkUp_) {
    std::string bytes = port_->ReadAll();
    recvBuffer_.insert(recvBuffer_.end(), bytes.begin(), bytes.end());
    try {
      // The sequence empties the buffer itself, before it handles a frame:
      // bytes appended by events that run meanwhile must stay.
      sequence_->CheckBuffer(recvBuffer_);
    } catch (const std::exception& e) {
      // A fault while handling a frame must not leave the frame to be
      // handled again with the next bytes; the log says what it was.
      recvBuffer_.clear();
      WriteEventLog(ReceiveFaultText(e.what()));
    } catch (...) {
      recvBuffer_.clear();
      WriteEventLog(ReceiveFaultText("不明な例外"));
    }
  }
}

void ctlCore::SendData(const ByteArray& bytes, int32_t timeOutMs) {
  int err = 0;
  if (port_->IsOpen()) err = PortWrite(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  const bool written = port_->IsOpen() && err != platform::SerialPort::kErrPortNotOpen;
  if (written && linkUp_ && err == platform::SerialPort::kErrDevice) {
    WriteEventLog("[COM Port]通信ポート切断 COM:" + std::to_string(Port) + "(Err:" + SignedNumber(err) + ")");
    host_.WaitEnded(GroupNo);
    StopServer();
    StartServer();
  }
  if (timeOutMs > 0) tmrTimeout_->Start(timeOutMs);
}

void ctlCore::DisableTimeoutTimer() { tmrTimeout_->Stop(); }

void ctlCore::OnTimeout() {
  tmrTimeout_->Stop();
  recvBuffer_.clear();
  sequence_->Retry(true);
}

void ctlCore::OnRevival() {
  if (!port_->IsOpen() && ServerEnable) {
    WriteEventLog("[ServerRestart]サーバ再起動...");
    StartServer();
  }
}

// ---- the schedule ---------------------------------------------------------

int32_t ctlCore::GroupPosition() const {
  int32_t k = 0;
  for (int i = 0; i <= GroupNo && i < kGroupCount; ++i) {
    const GroupInfo& g = Setting.Groups[i + 1];
    if (g.Enable && g.ComEnable) ++k;
  }
  return k - 1;
}

void ctlCore::OnEventTick() {
  // Work from the wall clock, not from the number of ticks: a tick that
  // comes late (a long wait, a busy machine) still runs the seconds that
  // passed since the last one, so no 30/33/36 mark is skipped; after the
  // clock was set back the schedule goes on from the new time.
  const SecondsToRun run = SecondsSince(lastScheduledSecond_, platform::CurrentClock().UtcSeconds(), catchUpLimit_);
  catchUpLimit_ = kMaxCatchUpSeconds;
  // Second after second from where the schedule stands: a second that a
  // tick nested in this one has run meanwhile (a send that waits) is not
  // run again.
  lastScheduledSecond_ = run.first - 1;
  while (*lastScheduledSecond_ < run.last) RunScheduleSecond(++*lastScheduledSecond_);
}

void ctlCore::RunScheduleSecond(int64_t utc) {
  const ScheduleMarks marks = ScheduleAt(utc - 60LL * TimeZoneBias, utc, ReadCycle, GroupPosition());
  host_.ScheduleSecond(GroupNo);
  if (!host_.ManualCollecting()) {
    if (marks.read || (marks.readIfIdle && !sequence_->IsExistQueue())) sequence_->ReadData();
  }
  if (marks.clockSetting && GroupNo >= 0 && GroupNo < kGroupCount && Setting.Groups[GroupNo + 1].Enable)
    sequence_->WriteTimeAll();
  if (marks.logCleanup) DeleteOldLogsOnTick();
}

// ---- requests ---------------------------------------------------------------

LinkCheck ctlCore::CheckReadable(int32_t gid) const {
  if (!PortOpened(gid)) return LinkCheck::kPortNotOpened;
  if (!ModemReady(gid)) return LinkCheck::kModemNotReady;
  return LinkCheck::kReady;
}

void ctlCore::PrepareRead(int32_t gid) { sequence_->GroupNo = gid; }

LinkCheck ctlCore::ManualRead(int32_t gid, int32_t id) {
  const LinkCheck check = CheckReadable(gid);
  if (check != LinkCheck::kReady) return check;
  PrepareRead(gid);
  sequence_->ManualRead(id);
  return check;
}

LinkCheck ctlCore::ManualReadAll(int32_t gid) {
  const LinkCheck check = CheckReadable(gid);
  if (check != LinkCheck::kReady) return check;
  PrepareRead(gid);
  sequence_->ReadData();
  return check;
}

LinkCheck ctlCore::SelectRead(int32_t gid, int32_t id, int16_t chkLast, double selectTime) {
  const LinkCheck check = CheckReadable(gid);
  if (check != LinkCheck::kReady) return check;
  PrepareRead(gid);
  sequence_->SelectRead(chkLast, id, selectTime);
  return check;
}

LinkCheck ctlCore::SelectReadAll(int32_t gid, int16_t chkLast, double selectTime) {
  const LinkCheck check = CheckReadable(gid);
  if (check != LinkCheck::kReady) return check;
  PrepareRead(gid);
  sequence_->SelectReadAll(chkLast, selectTime);
  return check;
}

LinkCheck ctlCore::LastDataRead(int32_t gid, int32_t id) {
  const LinkCheck check = CheckReadable(gid);
  if (check != LinkCheck::kReady) return check;
  PrepareRead(gid);
  sequence_->LastDataRead(id, platform::NowLocalDate());
  return check;
}

LinkCheck ctlCore::LastDataReadAll(int32_t gid) {
  const LinkCheck check = CheckReadable(gid);
  if (check != LinkCheck::kReady) return check;
  PrepareRead(gid);
  sequence_->LastDataReadAll(platform::NowLocalDate());
  return check;
}

LinkCheck ctlCore::ComTest(int32_t gid, int32_t id, bool firstStep) {
  if (firstStep) {
    const LinkCheck check = CheckReadable(gid);
    if (check != LinkCheck::kReady) return check;
  }
  sequence_->GroupNo = gid;
  sequence_->ComTest(id);
  return LinkCheck::kReady;
}

void ctlCore::StopComTest() { sequence_->StopComTest(); }

void ctlCore::RemoveJob() { sequence_->RemoveJob(); }

void ctlCore::RepairDerivedFiles() {
  sequence_->GroupNo = GroupNo;
  sequence_->RepairDerivedFiles();
}

// ---- sequence events --------------------------------------------------------

void ctlCore::EventLog(const std::string& text) { host_.EventLog(GroupNo, text); }
void ctlCore::TestLog(bool result) { host_.TestLog(GroupNo, result); }
void ctlCore::NextTest() { host_.NextTest(GroupNo); }
void ctlCore::TimeWrote(int16_t pid) { host_.TimeWrote(GroupNo, pid); }
void ctlCore::NoRoute(int32_t stationIndex) { host_.NoRoute(GroupNo, stationIndex); }
void ctlCore::StatusText(const std::string& text, StatusKind kind) { host_.StatusText(GroupNo, text, kind); }
void ctlCore::JobSending() { host_.JobSending(GroupNo); }
void ctlCore::WaitEnded() { host_.WaitEnded(GroupNo); }
void ctlCore::QueueRanOut() { host_.QueueRanOut(GroupNo); }
void ctlCore::RecordWritten(int32_t stationIndex, double date) { host_.RecordWritten(GroupNo, stationIndex, date); }
void ctlCore::RecordStored(int32_t stationIndex, double date) { host_.RecordStored(GroupNo, stationIndex, date); }
void ctlCore::StoppedFileBusy(bool tenMinuteRecord) { host_.StoppedFileBusy(GroupNo, tenMinuteRecord); }
// A station that gave no answer while the port was gone was not asked at all.
IncompleteReason ctlCore::AsSeen(IncompleteReason why) const {
  return why == IncompleteReason::kNoAnswer && (!linkUp_ || !port_->IsOpen()) ? IncompleteReason::kPortLost : why;
}
void ctlCore::StationIncomplete(int32_t stationIndex, double from, IncompleteReason why) {
  host_.StationIncomplete(GroupNo, stationIndex, from, AsSeen(why));
}
void ctlCore::StationUnanswered(int32_t stationIndex, IncompleteReason why) {
  host_.StationUnanswered(GroupNo, stationIndex, AsSeen(why));
}
bool ctlCore::EndlessRetries() { return host_.EndlessRetries(); }

// Only the cycle "手動収集" puts a stale clock setting ahead of a read. A
// cycle text the program cannot read is not manual collection: it leaves
// the schedule without reads (ReadCycle keeps 0) and sets no clocks either,
// until the operator chooses a cycle.
bool ctlCore::ManualCycle() { return Setting.ReadCycle.IsManual(); }

}  // namespace orvane
