#include "server/Collector.h"

#include <algorithm>

#include "app/Helpers.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "server/ManualReadTexts.h"
#include "server/ProgramModes.h"
#include "store/EventLog.h"

namespace orvane {

Collector::Collector(platform::SerialPortFactory& ports, platform::TimerFactory& timers) : timers_(timers) {
  for (size_t i = 0; i < cores_.size(); ++i) {
    cores_[i] = std::make_unique<ctlCore>(ports, timers, static_cast<CoreHost&>(*this));
    cores_[i]->GroupNo = static_cast<int32_t>(i);
    cores_[i]->SetNoLimit(NoLimit);
  }
}

Collector::~Collector() = default;

void Collector::AddListener(CollectorListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void Collector::RemoveListener(CollectorListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// A listener may open a window that registers, or close one that goes,
// while an event is delivered: the event reaches those registered when it
// was raised and still registered when their turn comes.
template <typename F>
void Collector::Notify(F event) {
  const std::vector<CollectorListener*> now = listeners_;
  for (CollectorListener* l : now)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) event(*l);
}

// ---- groups -----------------------------------------------------------------

bool Collector::GroupInUse(int32_t groupIndex) const {
  return groupIndex >= 0 && groupIndex < kGroupCount && Setting.Groups[groupIndex + 1].Enable != 0;
}

bool Collector::PortEnabled(int32_t groupIndex) const {
  return GroupInUse(groupIndex) && Setting.Groups[groupIndex + 1].ComEnable != 0;
}

bool Collector::StationInUse(int32_t groupIndex, int32_t stationIndex) const {
  return GroupInUse(groupIndex) && stationIndex >= 0 && stationIndex < kPluvetCount &&
         Setting.Groups[groupIndex + 1].Pluvets[stationIndex + 1].Enable != 0;
}

// ---- links ------------------------------------------------------------------

void Collector::StartServer() {
  Notify([](CollectorListener& l) { l.ServerStarting(); });
  for (int i = 0; i < kGroupCount; ++i) {
    if (!GroupInUse(i)) continue;
    Configure(i);
    // What the last run left half-written between a day file and its
    // month and year files is made whole before anything new is stored.
    cores_[i]->RepairDerivedFiles();
    if (Setting.Groups[i + 1].ComEnable) {
      SetResumeFlag(i, false);
      cores_[i]->StartServer();
    }
  }
  Notify([](CollectorListener& l) { l.ServerStarted(); });
}

// Group number, cycle (kept when its text is outside the table), port and
// channel of one group's control; the data folder is made, and the control
// stores under it as the settings name it.
void Collector::Configure(int32_t groupIndex) {
  ctlCore& c = *cores_[groupIndex];
  const GroupInfo& g = Setting.Groups[groupIndex + 1];
  c.GroupNo = groupIndex;
  MakeFolderTree(Setting.DataFolder);
  c.Path = AddBackslash(Setting.DataFolder);
  if (auto seconds = Setting.ReadCycle.Seconds()) c.ReadCycle = *seconds;
  c.Port = g.ComPort;
  c.Ch = g.Channel;
}

void Collector::StopServer() {
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->StopServer();
  Notify([](CollectorListener& l) { l.ServerStopped(); });
}

void Collector::RestartServer() {
  StopServer();
  StartServer();
}

void Collector::SetReadCycle() {
  auto seconds = Setting.ReadCycle.Seconds();
  if (!seconds) return;
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->ReadCycle = *seconds;
}

void Collector::ResetDataFolder() {
  MakeFolderTree(Setting.DataFolder);
  // Running links are not restarted: they store under the settings' folder
  // from their next record.
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->Path = AddBackslash(Setting.DataFolder);
}

void Collector::ResetServer(int32_t groupIndex) {
  if (!PortEnabled(groupIndex)) return;
  cores_[groupIndex]->StopServer();
  cores_[groupIndex]->StartServer();
}

void Collector::CheckPortCh() {
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i) && cores_[i]->ServerEnable) {
      RemoveJob(i);
      StopMovie();
      cores_[i]->StopServer();
    }
  }
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    ctlCore& c = *cores_[i];
    const GroupInfo& g = Setting.Groups[i + 1];
    if ((c.Ch != g.Channel || c.Port != g.ComPort || !c.ServerEnable) && Setting.ServerAllowed) {
      c.StopServer();
      // A group put in use while the program runs gets the data folder and
      // the cycle that StartServer gives every other group.
      Configure(i);
      c.StartServer();
    }
  }
}

void Collector::StartServerID(int32_t groupIndex) {
  if (PortEnabled(groupIndex)) cores_[groupIndex]->StartServer();
}

bool Collector::GetResumeFlag(int32_t groupIndex) const { return resumeFlag_.at(static_cast<size_t>(groupIndex)); }

void Collector::SetResumeFlag(int32_t groupIndex, bool value) {
  resumeFlag_.at(static_cast<size_t>(groupIndex)) = value;
}

void Collector::DeviceRemoveComplete(const std::string& deviceName) {
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i) || deviceName != "COM" + std::to_string(Setting.Groups[i + 1].ComPort)) continue;
    // The group's control alone restarts its link: its port may have met
    // the loss already, and a second stop and start would come in the
    // middle of the first one's (it waits a second before its start).
    cores_[i]->DeviceRemoved();
  }
}

void Collector::PowerSuspend() {
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    SetResumeFlag(i, true);
    cores_[i]->StopServer();
  }
}

// ---- requests ---------------------------------------------------------------

RequestResult Collector::Refuse(const Refusal& refusal) {
  platform::ShowMessage(refusal.text, refusal.title, platform::MsgIcon::Exclamation);
  return RequestResult::kRefused;
}

// What the group's control said: its last start must have opened the port
// (else the port message, even when the modem failed too) and readied the
// modem.
RequestResult Collector::Checked(LinkCheck check, int32_t groupIndex) {
  switch (check) {
    case LinkCheck::kReady: return RequestResult::kAsked;
    case LinkCheck::kPortNotOpened: return Refuse(PortNotOpenedRefusal(cores_[groupIndex]->Port));
    case LinkCheck::kModemNotReady: return Refuse(ModemNotReadyRefusal(cores_[groupIndex]->Port));
  }
  return RequestResult::kRefused;
}

template <typename F>
RequestResult Collector::ForGroup(int32_t groupIndex, F call) {
  if (!GroupInUse(groupIndex)) return RequestResult::kIgnored;
  if (!PortEnabled(groupIndex)) return Refuse(PortDisabledRefusal(groupIndex + 1));
  return Checked(call(*cores_[groupIndex]), groupIndex);
}

template <typename F>
RequestResult Collector::ForStation(int32_t groupIndex, int32_t stationIndex, F call) {
  if (!StationInUse(groupIndex, stationIndex)) return RequestResult::kIgnored;
  return ForGroup(groupIndex, call);
}

RequestResult Collector::ReadTaken(RequestResult asked, int32_t groupIndex) {
  if (asked != RequestResult::kAsked) return asked;
  switch (cores_[groupIndex]->Sequence().LastReadQueued()) {
    case ReadQueued::kQueued: manual_.Queued(groupIndex); return RequestResult::kAsked;
    case ReadQueued::kNothingDue: return RequestResult::kNothingDue;
    case ReadQueued::kNotQueued: return RequestResult::kAsked;
  }
  return RequestResult::kAsked;
}

// Every group with its port on is asked, once every one of them is found
// able to take it: a whole-system request is refused whole, before any
// group's jobs are touched.
template <typename F>
RequestResult Collector::ReadEveryGroup(F call) {
  const RequestResult check = CheckReadAll();
  if (check != RequestResult::kAsked) return check;
  bool refused = false;
  bool asked = false;
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    // A group may still refuse: a box of an earlier group's request (a
    // station without a route) lets a port be lost meanwhile.
    const RequestResult r = ReadTaken(Checked(call(*cores_[i], i), i), i);
    refused = refused || r == RequestResult::kRefused;
    asked = asked || r == RequestResult::kAsked;
  }
  if (refused) return RequestResult::kRefused;
  return asked ? RequestResult::kAsked : RequestResult::kNothingDue;
}

RequestResult Collector::CheckRead(int32_t groupIndex) {
  if (!GroupInUse(groupIndex)) return RequestResult::kIgnored;
  if (!PortEnabled(groupIndex)) return Refuse(PortDisabledRefusal(groupIndex + 1));
  return Checked(cores_[groupIndex]->CheckReadable(groupIndex), groupIndex);
}

RequestResult Collector::CheckReadAll() {
  bool any = false;
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    any = true;
    const LinkCheck check = cores_[i]->CheckReadable(i);
    if (check != LinkCheck::kReady) return Checked(check, i);
  }
  return any ? RequestResult::kAsked : Refuse(NoPortEnabledRefusal());
}

RequestResult Collector::ManualRead(int32_t groupIndex, int32_t stationIndex) {
  return ReadTaken(
      ForStation(groupIndex, stationIndex, [&](ctlCore& c) { return c.ManualRead(groupIndex, stationIndex); }),
      groupIndex);
}
RequestResult Collector::ManualReadGroup(int32_t groupIndex) {
  return ReadTaken(ForGroup(groupIndex, [&](ctlCore& c) { return c.ManualReadAll(groupIndex); }), groupIndex);
}
RequestResult Collector::ManualReadAll() {
  return ReadEveryGroup([](ctlCore& c, int i) { return c.ManualReadAll(i); });
}
RequestResult Collector::LastDataRead(int32_t groupIndex, int32_t stationIndex) {
  return ReadTaken(
      ForStation(groupIndex, stationIndex, [&](ctlCore& c) { return c.LastDataRead(groupIndex, stationIndex); }),
      groupIndex);
}
RequestResult Collector::LastDataReadGroup(int32_t groupIndex) {
  return ReadTaken(ForGroup(groupIndex, [&](ctlCore& c) { return c.LastDataReadAll(groupIndex); }), groupIndex);
}
RequestResult Collector::LastDataReadAll() {
  return ReadEveryGroup([](ctlCore& c, int i) { return c.LastDataReadAll(i); });
}
RequestResult Collector::SelectRead(int32_t groupIndex, int32_t stationIndex, const ChosenHour& hour) {
  return ReadTaken(
      ForStation(groupIndex, stationIndex,
                 [&](ctlCore& c) { return c.SelectRead(groupIndex, stationIndex, hour.upToNow ? 1 : 0, hour.end); }),
      groupIndex);
}
RequestResult Collector::SelectReadGroup(int32_t groupIndex, const ChosenHour& hour) {
  return ReadTaken(
      ForGroup(groupIndex, [&](ctlCore& c) { return c.SelectReadAll(groupIndex, hour.upToNow ? 1 : 0, hour.end); }),
      groupIndex);
}
RequestResult Collector::SelectReadAll(const ChosenHour& hour) {
  return ReadEveryGroup([&](ctlCore& c, int i) { return c.SelectReadAll(i, hour.upToNow ? 1 : 0, hour.end); });
}

void Collector::RemoveJob(int32_t groupIndex) {
  if (groupIndex < 0 || groupIndex >= kGroupCount) return;
  if (manual_.Requesting() && manual_.Holds(groupIndex)) {
    // A new manual request replaces the manual read still at work here; the
    // stations it gave up are asked again.
    if (HasJobs(groupIndex)) cores_[groupIndex]->WriteEventLog(kManualCancelText);
    manual_.Release(groupIndex, true);
  }
  cores_[groupIndex]->RemoveJob();
  SetGroupCollecting(groupIndex, false);
}

void Collector::RemoveJobAll() {
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) RemoveJob(i);
}

bool Collector::NextCollectionAsksFor(int32_t groupIndex, int32_t stationIndex, double from) {
  if (groupIndex < 0 || groupIndex >= kGroupCount) return false;
  return Core(groupIndex).Sequence().NextReadAsksFor(stationIndex, from);
}

void Collector::EndCollection() {
  // A cycle of 0 keeps the schedule from reading and setting clocks;
  // Configure gives each group its cycle back when the links start again.
  for (auto& core : cores_) core->ReadCycle = 0;
  RemoveJobAll();
  StopMovie();
  manual_.Reset();
}

RequestResult Collector::ComTest(int32_t groupIndex, int32_t stationIndex, bool firstStep) {
  // The station's own flags are not looked at: the test reaches stations
  // that are not collected.
  return ForGroup(groupIndex, [&](ctlCore& c) { return c.ComTest(groupIndex, stationIndex, firstStep); });
}

void Collector::StopComTest(int32_t groupIndex) {
  if (groupIndex >= 0 && groupIndex < kGroupCount) cores_[groupIndex]->StopComTest();
}

// ---- state --------------------------------------------------------------------

void Collector::SetGroupCollecting(int32_t groupIndex, bool on) {
  if (groupIndex < 0 || groupIndex >= kGroupCount) return;
  groupCollecting_[static_cast<size_t>(groupIndex)] = on;
  const bool any = std::find(groupCollecting_.begin(), groupCollecting_.end(), true) != groupCollecting_.end();
  if (collecting_ == any) return;
  collecting_ = any;
  Notify([any](CollectorListener& l) { l.CollectingChanged(any); });
}

void Collector::StartMovie() {
  Notify([](CollectorListener& l) { l.Animation(true); });
}

void Collector::StopMovie() {
  Notify([](CollectorListener& l) { l.Animation(false); });
}

// ---- events of the controls -------------------------------------------------

void Collector::EventLog(int32_t groupIndex, const std::string& line) {
  AppendGroupLog(groupIndex + 1, line);
  Notify([&](CollectorListener& l) { l.LogLine(groupIndex, line); });
}

void Collector::TestLog(int32_t groupIndex, bool result) {
  Notify([&](CollectorListener& l) { l.TestResult(groupIndex, result); });
}

void Collector::NextTest(int32_t groupIndex) {
  Notify([&](CollectorListener& l) { l.NextTest(groupIndex); });
}

void Collector::TimeWrote(int32_t groupIndex, int16_t pid) {
  if (groupIndex < 0 || groupIndex >= kGroupCount || pid < 1 || pid > kPluvetCount) return;
  Setting.Groups[groupIndex + 1].Pluvets[pid].LastWriteTimeDate = platform::NowLocalDate();
  SaveSettings();
}

// Said at once, whatever asked for the station (a window, the schedule,
// a clock answer), as the refusals are: the collector is the one owner of
// the links in every mode of the program.
void Collector::NoRoute(int32_t groupIndex, int32_t stationIndex) {
  const Refusal refusal = NoRouteRefusal(groupIndex + 1, stationIndex + 1);
  platform::ShowMessage(refusal.text, refusal.title, platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

void Collector::StatusText(int32_t, const std::string& text, StatusKind kind) {
  Notify([&](CollectorListener& l) { l.StatusText(text, kind); });
}

void Collector::JobSending(int32_t groupIndex) {
  SetGroupCollecting(groupIndex, true);
  StartMovie();
  if (GetResumeFlag(groupIndex)) {
    // Stopped by a power suspend: the link is reopened before the job goes.
    SetResumeFlag(groupIndex, false);
    StartServerID(groupIndex);
  }
}

void Collector::WaitEnded(int32_t) { StopMovie(); }

// The group is done when no queue of it is left; so is its part of a
// manual read.
void Collector::QueueRanOut(int32_t groupIndex) {
  if (groupIndex >= 0 && groupIndex < kGroupCount && !HasJobs(groupIndex)) SetGroupCollecting(groupIndex, false);
  FollowManualRead();
}

void Collector::RecordWritten(int32_t groupIndex, int32_t stationIndex, double date) {
  Notify([&](CollectorListener& l) { l.RecordWritten(groupIndex, stationIndex, date); });
}

void Collector::RecordStored(int32_t groupIndex, int32_t stationIndex, double date) {
  Notify([&](CollectorListener& l) { l.RecordStored(groupIndex, stationIndex, date); });
}

// A day file held open by another program stops the collection of every
// group, as the stop command of the main window does. The group that met
// it reports this after it has handled the answer in hand.
void Collector::StoppedFileBusy(int32_t, bool tenMinuteRecord) {
  if (tenMinuteRecord && collecting_) StatusText(0, "収集停止", StatusKind::kDataFile);
  RemoveJobAll();
  for (int i = 0; i < kGroupCount; ++i) SetGroupCollecting(i, false);
  StopMovie();
  manual_.Reset();
}

// A station a manual read gives up is said in its group's log; the read's
// end names it again. Not one the operator's stop or a data file ended.
void Collector::StationIncomplete(int32_t groupIndex, int32_t stationIndex, double from, IncompleteReason why) {
  ManualGiveUp(groupIndex, stationIndex, from, why);
  Notify([&](CollectorListener& l) { l.StationIncomplete(groupIndex, stationIndex, from, why); });
}

void Collector::StationUnanswered(int32_t groupIndex, int32_t stationIndex, IncompleteReason why) {
  ManualGiveUp(groupIndex, stationIndex, std::nullopt, why);
  Notify([&](CollectorListener& l) { l.StationUnanswered(groupIndex, stationIndex, why); });
}

void Collector::ManualGiveUp(int32_t groupIndex, int32_t stationIndex, std::optional<double> from,
                             IncompleteReason why) {
  if ((why == IncompleteReason::kNoAnswer || why == IncompleteReason::kPortLost) &&
      manual_.GaveUp({groupIndex, stationIndex, from, why}))
    cores_[static_cast<size_t>(groupIndex)]->WriteEventLog(GiveUpLogText(stationIndex + 1, from, why));
}

bool Collector::EndlessRetries() { return CollectSet.Infinity && (ManualCollecting() || collectWindowOpen_); }

// ---- the manual read ------------------------------------------------------------

bool Collector::HasJobs(int32_t groupIndex) const {
  return groupIndex >= 0 && groupIndex < kGroupCount &&
         cores_[static_cast<size_t>(groupIndex)]->Sequence().IsExistQueue();
}

bool Collector::ManualCollecting() const {
  return manual_.Pauses([this](int32_t g) { return HasJobs(g); });
}

void Collector::SetManualCollecting(bool on) {
  if (on) {
    manual_.BeginRequest(true);
  } else {
    manual_.Reset();
  }
}

void Collector::FollowManualRequest() { manual_.BeginRequest(false); }

void Collector::ManualRequestMade() {
  manual_.RequestMade();
  FollowManualRead();
}

// Looked at whenever a queue runs out and every second of every schedule: a
// job set can also empty without a queue running out (a station's jobs
// dropped after its records could not be stored), and the pause must not
// outlast it.
void Collector::FollowManualRead() {
  for (int i = 0; i < kGroupCount; ++i)
    if (manual_.Holds(i) && !HasJobs(i)) manual_.Release(i, false);
  const std::optional<std::vector<GivenUpStation>> givenUp = manual_.TakeEnd();
  if (!givenUp || givenUp->empty()) return;
  const std::string text = ManualEndText(*givenUp);
  Notify([&](CollectorListener& l) { l.StatusText(text, StatusKind::kLink); });
}

void Collector::ScheduleSecond(int32_t /*groupIndex*/) { FollowManualRead(); }

}  // namespace orvane
