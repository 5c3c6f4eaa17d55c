#pragma once
// The communication control of one group: its serial port with the radio
// modem behind it, the group's protocol sequence and three timers (the
// one-second schedule, the response time-out and the 30 s port revival).
// Plain C++ over the platform's serial port and timers, so a test drives
// it with a fake port and fake timers.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "link/CollectionSchedule.h"
#include "link/CoreHost.h"
#include "link/Sequence.h"
#include "platform/DsrWatch.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace orvane {

// Whether a control takes a read or test request: its last start must have
// opened the port and put the modem online.
enum class LinkCheck {
  kReady,          // handed to the sequence
  kPortNotOpened,  // refused: the last start could not open the port
  kModemNotReady,  // refused: the modem did not answer at the last start
};

class ctlCore final : public SequenceEvents {
 public:
  ctlCore(platform::SerialPortFactory& ports, platform::TimerFactory& timers, CoreHost& host,
          SequenceServices services = {});
  ~ctlCore() override;
  ctlCore(const ctlCore&) = delete;
  ctlCore& operator=(const ctlCore&) = delete;

  // Set by the owner before StartServer.
  // The collection cycle in seconds, 0 = no scheduled reads: the schedule
  // follows it from its next tick. A cycle text the program cannot read
  // leaves it as it was (0 at the first start).
  int32_t ReadCycle = 0;
  int32_t WriteTimeHour = 12;
  int32_t GroupNo = 0;  // group index 0..7
  // The data folder with its closing slash, handed on to the sequence at
  // each start; the records are stored under the settings' data folder.
  std::string Path;
  int32_t Port = 0;  // serial port number; its device comes from the registry
  int32_t Ch = 0;    // radio channel
  bool ServerEnable = false;
  bool blnModemInit = false;

  // Opens the port and puts the modem online; starts the schedule. The
  // same for the start of the server and for every restart.
  void StartServer();
  // Takes the modem offline, closes the port, stops the schedule.
  void StopServer();
  // The desktop saw the device of this group's port vanish. A port that
  // met the loss itself is closed, and this control recovers from it
  // already (its stop, a second's wait, its start, then its revival until
  // the device is back): the news changes nothing, as for any closed port
  // (a group held after a suspend reopens at its next send). A port still
  // open on the vanished device is lost now, as if it had reported it.
  void DeviceRemoved();

  // Read and test requests. `gid` is this control's group index, `id` a
  // station index. A refused request reaches nothing; the caller tells the
  // user. `selectTime` is the local end of the chosen hour; `chkLast` 1
  // reads from there up to now.
  LinkCheck ManualRead(int32_t gid, int32_t id);
  LinkCheck ManualReadAll(int32_t gid);
  LinkCheck SelectRead(int32_t gid, int32_t id, int16_t chkLast, double selectTime);
  LinkCheck SelectReadAll(int32_t gid, int16_t chkLast, double selectTime);
  LinkCheck LastDataRead(int32_t gid, int32_t id);
  LinkCheck LastDataReadAll(int32_t gid);
  // Whether a read request would be taken now (what each read checks).
  LinkCheck CheckReadable(int32_t gid) const;
  // Only the first step of a test run is checked; the steps after it go
  // through whatever the state of the port.
  LinkCheck ComTest(int32_t gid, int32_t id, bool firstStep);
  void StopComTest();
  void RemoveJob();
  // Makes the month and year files of the group's collected stations whole
  // again from their newest day files (see clsCore_Sequence).
  void RepairDerivedFiles();

  // Dates the text and raises EventLog.
  void WriteEventLog(const std::string& text);

  // Wide plausibility limits for every record stored by this group.
  void SetNoLimit(bool on) { sequence_->SetNoLimit(on); }

  // State, for the owner and tests.
  bool LinkUp() const { return linkUp_; }
  bool PortOpened(int32_t gid) const { return InRange(gid) && portOpened_[gid]; }
  bool ModemReady(int32_t gid) const { return InRange(gid) && modemReady_[gid]; }
  bool PortIsOpen() const { return port_->IsOpen(); }
  bool ScheduleRunning() const { return tmrEvent_->IsActive(); }
  bool TimeoutArmed() const { return tmrTimeout_->IsActive(); }
  const ByteArray& RecvBuffer() const { return recvBuffer_; }
  clsCore_Sequence& Sequence() { return *sequence_; }

  // SequenceEvents: what the group's sequence raises.
  void EventLog(const std::string& text) override;
  void SendData(const ByteArray& bytes, int32_t timeOutMs) override;
  void DisableTimeoutTimer() override;
  void TestLog(bool result) override;
  void NextTest() override;
  void TimeWrote(int16_t pid) override;
  void NoRoute(int32_t stationIndex) override;
  void StatusText(const std::string& text, StatusKind kind) override;
  void JobSending() override;
  void WaitEnded() override;
  void QueueRanOut() override;
  void RecordWritten(int32_t stationIndex, double date) override;
  void RecordStored(int32_t stationIndex, double date) override;
  void StoppedFileBusy(bool tenMinuteRecord) override;
  void StationIncomplete(int32_t stationIndex, double from, IncompleteReason why) override;
  void StationUnanswered(int32_t stationIndex, IncompleteReason why) override;
  bool EndlessRetries() override;
  bool ManualCycle() override;

 private:
  // The reason a station's jobs ended, as the link saw it: no answer while
  // the port was gone is the port's loss.
  IncompleteReason AsSeen(IncompleteReason why) const;
  static bool InRange(int32_t gid) { return gid >= 0 && gid <= 8; }

  bool OpenPortAndInitModem();
  bool RunModemDialogue();
  void LeaveOnlineMode();
  void WaitForQuietLine();
  bool WaitForOK();
  int PortWrite(std::string_view bytes);
  void OnComm(int eventCode);
  void ClosePort();
  void OnTimeout();
  void OnRevival();
  void OnEventTick();
  void RunScheduleSecond(int64_t utcSeconds);
  int32_t GroupPosition() const;
  void ShowStatus(const std::string& text);
  void PrepareRead(int32_t gid);

  CoreHost& host_;
  std::unique_ptr<platform::SerialPort> port_;
  std::unique_ptr<platform::Timer> tmrEvent_;
  std::unique_ptr<platform::Timer> tmrTimeout_;
  std::unique_ptr<platform::Timer> tmrComRevival_;
  // The port's DSR line, looked at once a second while the port is open: a
  // change is port event 4.
  std::unique_ptr<platform::DsrWatch> dsrWatch_;
  std::unique_ptr<clsCore_Sequence> sequence_;

  ByteArray recvBuffer_;
  bool linkUp_ = false;
  std::string lastLossTime_;
  // An online modem takes "+++" for its escape only after this long without
  // a byte written (1 s is usual), and answers this long after it.
  static constexpr int64_t kEscapeGuardMs = 1000;
  std::optional<int64_t> lastWriteTick_;  // steady tick of the last write to the port
  std::array<bool, 9> portOpened_{};
  std::array<bool, 9> modemReady_{};
  std::optional<int64_t> lastScheduledSecond_;  // UTC second the schedule ran last
  // How many missed seconds the next tick may run: the whole of a slow
  // start once, else kMaxCatchUpSeconds.
  int64_t catchUpLimit_ = kMaxCatchUpSeconds;
};

}  // namespace orvane
