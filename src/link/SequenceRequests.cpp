// The collection requests of the protocol sequence: read requests, clock
// settings and the communication test build queues of jobs and hand them
// to the job set; the answers and time-outs drive everything after that.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/CollectionRequests.h"
#include "link/Commands.h"
#include "link/Routes.h"
#include "link/Sequence.h"

namespace orvane {

namespace {

constexpr uint8_t kWriteTimeCommand = kCmdWriteTime;
constexpr int32_t kWriteTimeMode = kModeWriteTime;
constexpr int32_t kComTestMode = kModeReadTime2;
constexpr int32_t kJobFlag = 3;
constexpr int64_t kClockMaxAge = 86400;

const PluvetInfo* StationInfo(int32_t group, int32_t station) {
  if (group < 0 || group >= kGroupCount || station < 0 || station >= kPluvetCount) return nullptr;
  return &Setting.Groups[group + 1].Pluvets[station + 1];
}

// A read that queued nothing: nothing was due when every station it was for
// can be asked (a station without a route was asked nothing, whatever was
// due).
ReadQueued NothingQueued(int32_t group, const std::vector<int32_t>& stations) {
  if (stations.empty()) return ReadQueued::kNotQueued;
  for (int32_t station : stations)
    if (!StationInfo(group, station) || GetRoute(group, station)[0] == kRouteEnd) return ReadQueued::kNotQueued;
  return ReadQueued::kNothingDue;
}

}  // namespace

struct clsCore_Sequence::ReadRule {
  enum class Kind { kAfterLastStored, kChosenHour, kLatest };
  Kind kind = Kind::kAfterLastStored;
  int16_t chkLast = 0;
  double selectTime = 0;
};

std::shared_ptr<clsCore_Packet> clsCore_Sequence::MakeRequest(int32_t station, uint8_t command) const {
  const PacketRoute route = GetRoute(GroupNo, station);
  if (route[0] == kRouteEnd) {
    if (RouteUnset(GroupNo, station)) events_.NoRoute(station);
    return nullptr;
  }
  return MakeRequestPacket(GroupNo, route, command);
}

// A clock setting due for a station goes into the same queue, directly ahead
// of the station's read jobs, and the queue is registered under the clock
// mode as well (only with manual collection, where the hourly clock check
// of the schedule does not run).
bool clsCore_Sequence::QueueClockSettingAhead(const std::shared_ptr<clsCore_Queue>& queue, int32_t station) {
  const PluvetInfo* info = StationInfo(GroupNo, station);
  if (!info || !events_.ManualCycle()) return false;
  if (NowLink() - static_cast<int64_t>(DateToUnixTime(info->LastWriteTimeDate)) <= kClockMaxAge) return false;
  if (auto packet = MakeRequest(station, kWriteTimeCommand)) {
    queue->EnQueue("WRITE_TIME", packet, station, kJobFlag, 1, kFailedDropJob);
  }
  return queue->GetNumberOfJob() > 0;
}

void clsCore_Sequence::QueueReadRequest(const ReadRule& rule, bool oneStation, int32_t id) {
  lastReadQueued_ = ReadQueued::kNotQueued;
  if (testMode_) return;
  // A read goes on after the newest record on the disk: what was stored
  // before is committed first.
  CommitStored();
  if (oneStation) {
    // A request for one station replaces whatever the group was doing; the
    // job in flight is gone with it, so the new first job goes out at once.
    // A station stopped in it is asked afresh, from where its files end.
    jobGroup_.RemoveJob();
    EndFlight();
    stopStations_.clear();
    waitingBehind_.clear();
    dropWaiting_ = false;
  }
  const int interval = Setting.Interval.Code();
  const ReadKind kind = rule.kind == ReadRule::Kind::kLatest ? LatestReadKind() : ReadKindForInterval(interval);
  const int32_t now = NowLink();
  const int32_t nRetry = events_.EndlessRetries() ? kRetryForever : Setting.Retry.Sends();

  auto queue = std::make_shared<clsCore_Queue>();
  const std::vector<int32_t> stations = oneStation ? std::vector<int32_t>{id} : GetCollectStations(GroupNo);
  // The stations that get read jobs, as their reads were planned.
  struct Planned {
    int32_t station = 0;
    StationFileSetup setup;
    ReadId read = 0;
    ReadPlan plan;
    std::optional<double> newest;
  };
  std::vector<Planned> planned;
  bool clockSetting = false;
  for (int32_t station : stations) {
    if (!StationInfo(GroupNo, station)) continue;
    clockSetting = QueueClockSettingAhead(queue, station) || clockSetting;

    const StationFileSetup setup = StationSetup(station);
    const LastStoredRecord last = dayFiles_->SearchLastDate(setup);
    ReadPlan plan;
    ReadOfJob read{++lastRead_, 0};
    switch (rule.kind) {
      case ReadRule::Kind::kAfterLastStored: {
        // The collection goes on after the newest day record: an hour that
        // reached the day file but not the month file is put there now.
        for (const std::string& text : dayFiles_->RepairDerivedFiles(setup, last.date, false).statusTexts)
          events_.StatusText(text, StatusKind::kDataFile);
        const ReadBounds bounds = NextReadBounds(setup, last, now);
        plan = PlanFrom(interval, DateToUnixTime(bounds.start), now);
        if (bounds.fillOnlyBefore > 0) read.fillOnlyBefore = DateToUnixTime(bounds.fillOnlyBefore);
        break;
      }
      case ReadRule::Kind::kChosenHour:
        plan = PlanChosenHour(interval, rule.chkLast, DateToUnixTime(rule.selectTime), now, TimeZoneBias);
        break;
      case ReadRule::Kind::kLatest: plan = PlanLatest(DateToUnixTime(rule.selectTime)); break;
    }
    const int32_t jobsBefore = queue->GetNumberOfJob();
    for (const ReadChunk& chunk : SplitIntoChunks(plan, kind.intervalSeconds)) {
      auto packet = MakeRequest(station, kind.command);
      if (!packet) continue;
      const ByteArray block = MakeReadDataBlock(chunk, kind.intervalCode);
      packet->SetDBlock(block);
      packet->SetDBLen(static_cast<uint8_t>(block.size()));
      queue->EnQueue("READ_DATA", packet, station, kJobFlag, nRetry, kFailedDropStation, read);
    }
    if (queue->GetNumberOfJob() == jobsBefore) continue;
    planned.push_back({station, setup, read.id, plan, last.stored ? std::optional<double>(last.date) : std::nullopt});
  }
  if (queue->GetNumberOfJob() == 0) {
    lastReadQueued_ = NothingQueued(GroupNo, stations);
    // The reads whose jobs a request for one station replaced have ended.
    if (oneStation) EndReadsWithoutJobs();
    return;
  }
  if (clockSetting) jobGroup_.AddQueue(kWriteTimeMode, 1, false, queue);
  // A read refused (one of its mode is queued already) runs nothing: not
  // its read jobs, which were never planned as reads, nor the clock
  // settings ahead of them, which the queued read has its own of.
  if (!jobGroup_.AddQueue(kind.command, 1, oneStation, queue)) {
    RemoveEveryRegistration(queue);
    return;
  }
  lastReadQueued_ = ReadQueued::kQueued;
  // The reads whose jobs went with an earlier job set have ended.
  EndReadsWithoutJobs();
  for (const Planned& p : planned) {
    const int64_t end = p.plan.start + static_cast<int64_t>(p.plan.count) * kind.intervalSeconds;
    dayFiles_->ReadPlanned(p.setup, p.read, UnixTimeToDate(static_cast<int32_t>(p.plan.start)),
                           UnixTimeToDate(static_cast<int32_t>(end)), p.newest, kind.intervalSeconds);
    // Planned afresh, a station's records behind its newest one may go in
    // again (its mark is looked at anew).
    waitingBehind_.erase(p.station);
  }
  SendJob();
}

ReadBounds clsCore_Sequence::NextReadBounds(const StationFileSetup& setup, const LastStoredRecord& last, int64_t now) {
  const int interval = Setting.Interval.Code();
  const int64_t after =
      PlanAfterLastStored(interval, DateToUnixTime(last.date), last.fileDType, now, TimeZoneBias).start;
  return dayFiles_->NextReadBounds(setup, UnixTimeToDate(static_cast<int32_t>(after)), last.date,
                                   ReadKindForInterval(interval).intervalSeconds);
}

void clsCore_Sequence::EndReadsWithoutJobs() {
  std::set<ReadId> running;
  for (const clsCore_JobGroup::Entry& e : jobGroup_.Entries())
    for (const clsCore_Queue::Job& job : e.Queue->Jobs())
      if (job.Read.id != 0) running.insert(job.Read.id);
  dayFiles_->ReadsRunning(running);
}

bool clsCore_Sequence::NextReadAsksFor(int32_t station, double from) {
  if (!StationInfo(GroupNo, station)) return false;
  const StationFileSetup setup = StationSetup(station);
  const LastStoredRecord last = dayFiles_->SearchLastDate(setup);
  const int seconds = ReadKindForInterval(Setting.Interval.Code()).intervalSeconds;
  // A record behind the newest one goes in only under the station's mark:
  // while the mark cannot be written, no collection of this run stores it
  // (it waits, even where a collection asks for its slot again), and the
  // mark that would have asked for it later is not on the disk.
  if (last.stored && DateToUnixTime(from) < DateToUnixTime(last.date) && !dayFiles_->StoresBehindNewest(setup))
    return false;
  // Records from `from` on that are on the disk need not be asked again.
  const double missing = last.stored ? dayFiles_->FirstRecordMissing(setup, from, last.date, seconds) : from;
  return DateToUnixTime(NextReadBounds(setup, last, NowLink()).start) <= DateToUnixTime(missing);
}

void clsCore_Sequence::LastDataRead(int32_t id, double selectTime) {
  QueueReadRequest({ReadRule::Kind::kLatest, 0, selectTime}, true, id);
}

void clsCore_Sequence::LastDataReadAll(double selectTime) {
  QueueReadRequest({ReadRule::Kind::kLatest, 0, selectTime}, false, 0);
}

void clsCore_Sequence::SelectRead(int16_t chkLast, int32_t id, double selectTime) {
  QueueReadRequest({ReadRule::Kind::kChosenHour, chkLast, selectTime}, true, id);
}

void clsCore_Sequence::SelectReadAll(int16_t chkLast, double selectTime) {
  QueueReadRequest({ReadRule::Kind::kChosenHour, chkLast, selectTime}, false, 0);
}

void clsCore_Sequence::ManualRead(int32_t id) { QueueReadRequest({ReadRule::Kind::kAfterLastStored, 0, 0}, true, id); }

void clsCore_Sequence::ReadData() { QueueReadRequest({ReadRule::Kind::kAfterLastStored, 0, 0}, false, 0); }

void clsCore_Sequence::WriteTime(int32_t pid) {
  if (testMode_) return;
  auto queue = std::make_shared<clsCore_Queue>();
  if (auto packet = MakeRequest(pid - 1, kWriteTimeCommand)) {
    queue->EnQueue("WRITE_TIME", packet, pid - 1, kJobFlag, 1, kFailedDropJob);
  }
  if (queue->GetNumberOfJob() == 0) return;
  jobGroup_.AddQueue(kWriteTimeMode, 2, false, queue);
  SendJob();
}

void clsCore_Sequence::WriteTimeAll() {
  if (testMode_) return;
  auto queue = std::make_shared<clsCore_Queue>();
  const int32_t now = NowLink();
  for (int32_t station : GetCollectStations(GroupNo)) {
    const PluvetInfo* info = StationInfo(GroupNo, station);
    if (!info || now - static_cast<int64_t>(DateToUnixTime(info->LastWriteTimeDate)) <= kClockMaxAge) continue;
    if (auto packet = MakeRequest(station, kWriteTimeCommand)) {
      queue->EnQueue("WRITE_TIME", packet, station, kJobFlag, 1, kFailedDropJob);
    }
  }
  // While a job is in flight the clock settings wait for the next hourly try.
  if (queue->GetNumberOfJob() == 0 || busy_) return;
  jobGroup_.AddQueue(kWriteTimeMode, 2, false, queue);
  SendJob();
}

void clsCore_Sequence::QueueWriteTime(int32_t station) {
  if (EnqueueClockSetting(jobGroup_, GroupNo, station)) {
    SendJob();
  } else if (RouteUnset(GroupNo, station)) {
    events_.NoRoute(station);
  }
}

void clsCore_Sequence::ComTest(int32_t id) {
  testMode_ = true;
  std::shared_ptr<clsCore_Packet> packet = MakeRequest(id, kCmdReadTime2);
  if (!packet) return;
  auto queue = std::make_shared<clsCore_Queue>();
  queue->EnQueue("COMTEST", packet, id, kJobFlag, 1, kFailedDropJob);
  jobGroup_.AddQueue(kComTestMode, 0, false, queue);
  SendJob();
}

void clsCore_Sequence::StopComTest() { testMode_ = false; }

}  // namespace orvane
