#pragma once
// The collector: one communication control per group, their links started,
// stopped and restarted, every read and test request routed to the right
// group (or refused with a message box), a station the link cannot ask for
// want of a route named in a message box, each group's log kept, and the
// state of the collection. Plain C++ over the platform's serial ports and
// timers; the hidden server window and the notification icon are its Qt
// face, and every window reaches the radio links only through it.
//
// Groups and stations are passed as indexes: groupIndex 0..7 (group number
// - 1), stationIndex 0..15 (station number - 1). A group is in use when its
// Enable is set; its link runs only when its ComEnable is set too.
//
// A window uses it like this:
//   collector.AddListener(this);                 // events: CollectorListener
//   if (collector.ManualReadGroup(g) == RequestResult::kRefused) ...;
//   collector.SelectRead(g, s, {end, upToNow});  // a parsed choice
//   collector.RemoveListener(this);              // before the window goes
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "link/CoreHost.h"
#include "link/ctlCore.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "server/ChosenHour.h"
#include "server/CollectorListener.h"
#include "server/ManualReadWatch.h"
#include "server/RefusalTexts.h"
#include "server/RequestResult.h"

namespace orvane {

class Collector final : private CoreHost {
 public:
  Collector(platform::SerialPortFactory& ports, platform::TimerFactory& timers);
  ~Collector() override;
  Collector(const Collector&) = delete;
  Collector& operator=(const Collector&) = delete;

  // Listeners are not owned; a listener removes itself before it goes.
  void AddListener(CollectorListener* listener);
  void RemoveListener(CollectorListener* listener);

  // ---- links ----
  // Configures every group in use (data folder, cycle, port, channel) and
  // starts the link of each whose port is on; then ServerStarted.
  void StartServer();
  // Stops the link of every group in use; then ServerStopped.
  void StopServer();
  // StopServer, then StartServer: every group's link goes down and comes
  // up again with the settings as they are now.
  void RestartServer();
  // The collection cycle of Setting into every group in use (from its next
  // schedule tick); a cycle outside the table changes nothing.
  void SetReadCycle();
  // After the group settings changed: stops links that may no longer run,
  // restarts those whose port or channel changed or that are stopped.
  void CheckPortCh();
  // Creates the data folder of the settings, where every group stores from
  // its next record.
  void ResetDataFolder();
  // Stops and restarts one group's link (when it is in use with its port on).
  void ResetServer(int32_t groupIndex);
  // Starts one group's link (when it is in use with its port on).
  void StartServerID(int32_t groupIndex);

  // ---- requests ----
  // A read of a group or station is refused with a message box when the
  // group's port is off or its last start did not open the port or ready
  // the modem; a whole-system read (to every group with its port on) is
  // refused whole, before any group is asked, when one of them is. A read
  // taken whose stations had no record due yet is kNothingDue (every group
  // of a whole-system read found none).
  //
  // Every record after each station's newest stored one, up to now.
  RequestResult ManualRead(int32_t groupIndex, int32_t stationIndex);
  RequestResult ManualReadGroup(int32_t groupIndex);
  RequestResult ManualReadAll();
  // The newest 10-minute record.
  RequestResult LastDataRead(int32_t groupIndex, int32_t stationIndex);
  RequestResult LastDataReadGroup(int32_t groupIndex);
  RequestResult LastDataReadAll();
  // The chosen hour (and with upToNow everything after it).
  RequestResult SelectRead(int32_t groupIndex, int32_t stationIndex, const ChosenHour& hour);
  RequestResult SelectReadGroup(int32_t groupIndex, const ChosenHour& hour);
  RequestResult SelectReadAll(const ChosenHour& hour);
  // Whether a read of one group, or of every group with its port on, would
  // be taken now: kAsked when it would, kIgnored for a group not in use,
  // else kRefused with the box of the first group that cannot be read.
  // Nothing is dropped or asked: a window looks before it drops jobs.
  RequestResult CheckRead(int32_t groupIndex);
  RequestResult CheckReadAll();
  // Drops the queued jobs of one group (no check), or of every group in use.
  // A manual request that drops a group's jobs of a manual read still at
  // work says so in the group's log.
  void RemoveJob(int32_t groupIndex);
  void RemoveJobAll();
  // Ends the collection before the links stop for good: every group's jobs
  // are dropped (what they stored is committed and counted, each station
  // left is reported kStopped) and the schedules read and set no clock
  // until the next StartServer, so that nothing is sent while StopServer
  // waits on one modem after another.
  void EndCollection();
  // One step of the communication test. Only the first step of a run
  // (`firstStep`) is refused when the group's last start failed; the test
  // window clears its first-step flag when the step was kAsked.
  RequestResult ComTest(int32_t groupIndex, int32_t stationIndex, bool firstStep);
  void StopComTest(int32_t groupIndex);

  // Whether the station's next collection (after its newest stored record,
  // or earlier where its "ask again" mark finds a record missing) asks for
  // every record its day files lack from `from` (a local date-time) on.
  bool NextCollectionAsksFor(int32_t groupIndex, int32_t stationIndex, double from);

  // ---- state ----
  // A collection is being worked off: from a job's send until the last
  // group at work has no job left (or the collection is stopped). A group
  // whose answers come late keeps it running after the others are done.
  bool Collecting() const { return collecting_; }
  // A manual collection started from the manual-collection dialog runs; the
  // schedule starts no reads meanwhile. SetManualCollecting(true) starts it
  // before the dialog's request; once the request is made
  // (ManualRequestMade) it runs while a group's job set holds jobs that
  // request queued, and ends when the last of them ends, whatever ended it
  // (answered, given up, dropped). SetManualCollecting(false) ends it at
  // once and without a word: a busy day file, a window that stops the
  // collection, the communication test.
  bool ManualCollecting() const override;
  void SetManualCollecting(bool on);
  // A manual request of the collection window of the manual mode, which
  // pauses nothing: FollowManualRequest() in place of
  // SetManualCollecting(true). Either way, while the read runs a station
  // given up is logged in its group, and its end names the stations given
  // up (a StatusKind::kLink text).
  void FollowManualRequest();
  // The manual request has been handed to every group it concerns: from now
  // on the manual collection follows the jobs it queued.
  void ManualRequestMade();
  // The collection window of the manual mode is open: with "リトライ回数
  // 無限" chosen, every read (the schedule's too) retries without limit.
  void SetCollectWindowOpen(bool open) { collectWindowOpen_ = open; }
  // The icon animation: the link starts it at each send and stops it at each
  // answer or time-out; a window that stops the collection stops it too.
  void StartMovie();
  void StopMovie();
  // A group stopped by a power suspend, to be reopened at its next send.
  bool GetResumeFlag(int32_t groupIndex) const;
  void SetResumeFlag(int32_t groupIndex, bool value);

  // ---- notifications of the desktop ----
  // A device was removed: every group on port `deviceName` ("COM3") hears
  // of it, and its control restarts the link unless its port has met the
  // loss itself (ctlCore::DeviceRemoved).
  void DeviceRemoveComplete(const std::string& deviceName);
  // The system suspends: every group with its port on stops and is held.
  void PowerSuspend();

  // The control of one group (tests, the maintenance windows' checks).
  ctlCore& Core(int32_t groupIndex) { return *cores_.at(static_cast<size_t>(groupIndex)); }
  // The timers the links run on, for the windows that keep pace with them.
  platform::TimerFactory& Timers() const { return timers_; }

 private:
  // CoreHost: the events of the controls.
  void EventLog(int32_t groupIndex, const std::string& line) override;
  void TestLog(int32_t groupIndex, bool result) override;
  void NextTest(int32_t groupIndex) override;
  void TimeWrote(int32_t groupIndex, int16_t pid) override;
  void NoRoute(int32_t groupIndex, int32_t stationIndex) override;
  void StatusText(int32_t groupIndex, const std::string& text, StatusKind kind) override;
  void JobSending(int32_t groupIndex) override;
  void WaitEnded(int32_t groupIndex) override;
  void QueueRanOut(int32_t groupIndex) override;
  void RecordWritten(int32_t groupIndex, int32_t stationIndex, double date) override;
  void RecordStored(int32_t groupIndex, int32_t stationIndex, double date) override;
  void StoppedFileBusy(int32_t groupIndex, bool tenMinuteRecord) override;
  void StationIncomplete(int32_t groupIndex, int32_t stationIndex, double from, IncompleteReason why) override;
  void StationUnanswered(int32_t groupIndex, int32_t stationIndex, IncompleteReason why) override;
  void ScheduleSecond(int32_t groupIndex) override;
  bool EndlessRetries() override;
  bool HeldForResumption(int32_t groupIndex) override { return GetResumeFlag(groupIndex); }

  void Configure(int32_t groupIndex);
  bool GroupInUse(int32_t groupIndex) const;
  bool PortEnabled(int32_t groupIndex) const;
  bool StationInUse(int32_t groupIndex, int32_t stationIndex) const;
  // Whether group `groupIndex` is at work; the collection runs while any is.
  void SetGroupCollecting(int32_t groupIndex, bool on);
  RequestResult Refuse(const Refusal& refusal);
  RequestResult Checked(LinkCheck check, int32_t groupIndex);
  // A read taken by the group: what its sequence queued (a manual
  // request's jobs are followed from here).
  RequestResult ReadTaken(RequestResult asked, int32_t groupIndex);
  // Groups whose manual jobs are all gone are let go; the manual read that
  // has ended names the stations it gave up.
  void FollowManualRead();
  // A station that a manual read gives up (no answer, or its port lost) is
  // said in its group's log, from the first record it lacks (`from`; none:
  // it lacks none of what it was asked).
  void ManualGiveUp(int32_t groupIndex, int32_t stationIndex, std::optional<double> from, IncompleteReason why);
  bool HasJobs(int32_t groupIndex) const;
  template <typename F>
  RequestResult ForGroup(int32_t groupIndex, F call);
  template <typename F>
  RequestResult ForStation(int32_t groupIndex, int32_t stationIndex, F call);
  template <typename F>
  RequestResult ReadEveryGroup(F call);
  template <typename F>
  void Notify(F event);

  platform::TimerFactory& timers_;
  std::array<std::unique_ptr<ctlCore>, 8> cores_;
  std::array<bool, 8> resumeFlag_{};
  std::vector<CollectorListener*> listeners_;
  std::array<bool, 8> groupCollecting_{};
  bool collecting_ = false;
  ManualReadWatch manual_;
  bool collectWindowOpen_ = false;
};

}  // namespace orvane
