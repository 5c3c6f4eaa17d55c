// Storing the observation records of a READ_DATA answer: block checks,
// deletion of requested periods the answer lacks, decoding, correction,
// limits, dew point and the merge into the station's day file.
#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/CollectionRequests.h"
#include "link/LinkLogText.h"
#include "link/LittleEndian.h"
#include "link/Routes.h"
#include "link/Sequence.h"
#include "link/StoredRecord.h"
#include "platform/Clock.h"
#include "platform/SystemErrors.h"
#include "store/StoreNotices.h"

namespace orvane {

namespace {

constexpr size_t kRecordsOffset = 12;
constexpr size_t kCountOffset = 10;
constexpr double kMinute = 1.0 / 1440.0;
// Answers whose records are flushed to the disk together while a job set
// runs on (a backlog of many answers): what a crash before their commit
// loses, the stations still hold, and the next collection fetches again.
constexpr int kAnswersPerCommit = 64;

// Minutes before a missing slot whose 10-minute records it covers.
int SlotSpanMinutes(int code) { return code == 3 ? 20 : code == 6 ? 50 : 0; }

}  // namespace

StationFileSetup clsCore_Sequence::StationSetup(int32_t station) const { return StationSetupFor(GroupNo, station); }

bool clsCore_Sequence::ParseReadData(const clsCore_Packet& answer, const clsCore_Packet& request,
                                     const ReadOfJob& read) {
  const ByteArray block = answer.DBlock();
  const int32_t dbLen = answer.DBLen();
  const std::string lengthError = "[BlockLengthError]受信データブロック長エラー, Len=" + std::to_string(dbLen);
  if (dbLen < static_cast<int32_t>(kRecordsOffset) || static_cast<size_t>(dbLen) != block.size()) {
    WriteEventLog(lengthError);
    return false;
  }
  const int32_t n = Int16At(block, kCountOffset);
  // The count may name fewer records than the block holds (the rest is not
  // read), never more, and at least one.
  if ((dbLen - kRecordsOffset) % kRawRecordSize != 0 || n < 1 ||
      static_cast<size_t>(n) > (dbLen - kRecordsOffset) / kRawRecordSize) {
    WriteEventLog(lengthError);
    return false;
  }

  const ByteArray requestBlock = request.DBlock();
  const int64_t start = Int32At(requestBlock, 0);
  const int32_t requested = Int16At(requestBlock, 4);
  const int code = requestBlock.size() > 6 ? requestBlock[6] : 1;
  const int64_t interval = IntervalSecondsOfCode(code);
  const int64_t first = Int32At(block, kRecordsOffset);
  if (first < start || first > start + (requested - 1) * interval) {
    WriteEventLog("[OldDataReceive]旧データ受信, Date=" + GeneralDateText(UnixTimeToDate(static_cast<int32_t>(first))));
    return false;
  }

  const int32_t station = answer.GetSenderID() % 16;
  if (n != requested) DeleteMissingPeriods(answer, request, station, read.fillOnlyBefore);
  StoreRecords(block.data() + kRecordsOffset, n, station, code);
  return true;
}

// A requested period that the answer lacks has no data at the station: its
// stored records (perhaps of an earlier, coarser reading) are removed, so
// the day file shows the gap.
void clsCore_Sequence::DeleteMissingPeriods(const clsCore_Packet& answer, const clsCore_Packet& request,
                                            int32_t station, int64_t keepBefore) {
  const ByteArray block = answer.DBlock();
  const ByteArray requestBlock = request.DBlock();
  const int64_t start = Int32At(requestBlock, 0);
  const int32_t requested = Int16At(requestBlock, 4);
  const int code = requestBlock.size() > 6 ? requestBlock[6] : 1;
  const int64_t interval = IntervalSecondsOfCode(code);
  const int32_t n = Int16At(block, kCountOffset);

  std::vector<double> answered;
  for (int32_t j = 0; j < n; ++j)
    answered.push_back(UnixTimeToDate(Int32At(block, kRecordsOffset + j * kRawRecordSize)));
  // A read the program makes by itself behind the newest record (asked
  // again because of a mark) only fills what the files lack: a station
  // holds only so much, and what it no longer gives stays stored.
  for (int32_t k = 0; k < requested; ++k) {
    if (start + k * interval < keepBefore) continue;
    const double slot = UnixTimeToDate(static_cast<int32_t>(start + k * interval));
    bool present = false;
    for (double a : answered) present = present || a == slot;
    if (present) continue;
    const StationFileSetup setup = StationSetup(station);
    for (int before = SlotSpanMinutes(code); before > 0; before -= 10) {
      NoteDayFileOutcome(dayFiles_->DelData(setup, slot - before * kMinute), false);
    }
    NoteDayFileOutcome(dayFiles_->DelData(setup, slot), false);
  }
}

// The store has logged what went wrong; its texts go to the status bar, and
// a busy day file is reported once the whole answer is handled.
void clsCore_Sequence::NoteDayFileOutcome(const DayFileOutcome& outcome, bool tenMinuteRecord) {
  for (const std::string& text : outcome.statusTexts) events_.StatusText(text, StatusKind::kDataFile);
  if (outcome.busy && !fileBusy_) {
    fileBusy_ = true;
    busyTenMinute_ = tenMinuteRecord;
  }
}

// The answer's records go to the day files together, so that each file is
// written once per answer. They are flushed to the disk with those of the
// answers before them, every kAnswersPerCommit answers and whenever the
// job set pauses or ends (CommitStored), and count as stored from then on.
void clsCore_Sequence::StoreRecords(const uint8_t* raw, int32_t count, int32_t station, int intervalCode) {
  // A station stopped meanwhile stores nothing more: its records from where
  // it stopped are to be fetched again, in order.
  if (Stopped(station)) return;
  const StationFileSetup setup = StationSetup(station);
  const RecordCorrection correction = StationCorrection(GroupNo, station);
  std::vector<ObservationRecord> records;
  std::vector<double> dates;
  for (int32_t i = 0; i < count; ++i) {
    const DecodedRecord d = DecodeRawRecord(raw + i * kRawRecordSize);
    dates.push_back(UnixTimeToDate(d.Time));
    records.push_back(PrepareStoredRecord(d, correction, intervalCode, noLimit_, GustTimeRule::kAfterLimits));
  }
  // The store takes the whole answer: it decides which records go in
  // behind the newest stored one, and which of those wait.
  const RecordsOutcome outcome = dayFiles_->WriteRecords(setup, records);
  NoteDayFileOutcome(outcome.outcome, intervalCode != 3 && intervalCode != 6);
  // The indices are those of `records`, one date each.
  for (size_t i : outcome.stored) held_.push_back({station, dates[i]});
  // Each record is reported as it is written, so that the collection can
  // be followed station by station; the commit reports it stored.
  for (size_t i : outcome.stored) events_.RecordWritten(station, dates[i]);
  if (outcome.waiting) WaitBehind(station, outcome);
  if (!outcome.outcome.done) {
    StopStation(station, outcome.stoppedAt, outcome.outcome);
    return;
  }
  if (++answersSinceCommit_ >= kAnswersPerCommit) CommitStored();
}

void clsCore_Sequence::WaitBehind(int32_t station, const RecordsOutcome& outcome) {
  const bool said = waitingBehind_.count(station) > 0;
  waitingBehind_[station] = DateToUnixTime(outcome.waitBefore);
  dropWaiting_ = true;
  if (!said) ReportIncomplete(station, outcome.waitingFrom, WriteFailureReason(outcome.waitingError));
  if (!busy_) DropStoppedStation(nullptr);
}

IncompleteReason WriteFailureReason(int error, bool busy) {
  if (busy || error == EBUSY) return IncompleteReason::kFileBusy;
  return platform::IsDiskFull(error) ? IncompleteReason::kDiskFull : IncompleteReason::kWriteError;
}

namespace {

IncompleteReason ReasonOf(const DayFileOutcome& outcome) { return WriteFailureReason(outcome.error, outcome.busy); }

}  // namespace

// A record that could not be stored ends the station's collection there:
// storing its later records would leave a gap before the newest stored
// record, which no later collection would fetch again. A busy day file
// stops every group (the owner does it); anything else stops this station.
void clsCore_Sequence::StopStation(int32_t station, double from, const DayFileOutcome& outcome) {
  // What was stored before is on the disk (or reported) first; a station
  // whose earlier records did not reach it is reported from those.
  CommitStored();
  if (Stopped(station)) return;
  ReportIncomplete(station, from, ReasonOf(outcome));
  if (!outcome.busy) stopStations_.push_back(station);
}

bool clsCore_Sequence::Stopped(int32_t station) const {
  return std::find(stopStations_.begin(), stopStations_.end(), station) != stopStations_.end();
}

void clsCore_Sequence::DropStoppedStation(const std::shared_ptr<clsCore_Queue>& current) {
  if (stopStations_.empty() && !dropWaiting_) return;
  const std::vector<int32_t> stations = std::move(stopStations_);
  stopStations_.clear();
  dropWaiting_ = false;
  // A read job whose slots all lie before its station's newest record asks
  // for nothing that may go in while the station's records behind it wait.
  const auto asksOnlyBehind = [this](const clsCore_Queue::Job& job) {
    const auto waiting = waitingBehind_.find(job.ID);
    if (waiting == waitingBehind_.end() || job.name != "READ_DATA" || !job.Packet) return false;
    const ByteArray block = job.Packet->DBlock();
    if (block.size() < 6) return false;
    const int64_t interval = IntervalSecondsOfCode(block.size() > 6 ? block[6] : 1);
    return Int32At(block, 0) + (Int16At(block, 4) - 1) * interval < waiting->second;
  };
  std::vector<std::shared_ptr<clsCore_Queue>> emptied;
  for (const clsCore_JobGroup::Entry& e : jobGroup_.Entries()) {
    for (int32_t station : stations) e.Queue->DeQueueID(station);
    if (!waitingBehind_.empty()) e.Queue->DeQueueIf(asksOnlyBehind);
    if (e.Queue->GetNumberOfJob() == 0 && e.Queue != current) emptied.push_back(e.Queue);
  }
  for (const auto& queue : emptied) RemoveEveryRegistration(queue);
}

void clsCore_Sequence::ReportIncomplete(int32_t station, double from, IncompleteReason why) {
  events_.StationIncomplete(station, from, why);
}

void clsCore_Sequence::NoteAnswered(const clsCore_Queue::Job& job) {
  if (job.name != "READ_DATA" || !job.Packet || job.Read.id == 0 || Stopped(job.ID)) return;
  const ByteArray block = job.Packet->DBlock();
  if (block.size() < 6) return;
  const int64_t start = Int32At(block, 0);
  const int64_t interval = IntervalSecondsOfCode(block.size() > 6 ? block[6] : 1);
  const int64_t end = start + Int16At(block, 4) * interval;
  dayFiles_->Answered(job.Read.id, UnixTimeToDate(static_cast<int32_t>(start)),
                      UnixTimeToDate(static_cast<int32_t>(end)));
  answeredSinceCommit_ = true;
}

void clsCore_Sequence::CommitStored() {
  answersSinceCommit_ = 0;
  // A read answered only with slots the station holds nothing for still
  // commits: the store moves the station's mark past them.
  if (held_.empty() && !answeredSinceCommit_) return;
  answeredSinceCommit_ = false;
  std::vector<HeldRecord> held;
  held.swap(held_);
  const CommitOutcome committed = dayFiles_->CommitStored();
  const std::vector<UncommittedStation>& lost = committed.lost;
  const auto lostAt = [&lost](int32_t station) {
    return std::find_if(lost.begin(), lost.end(),
                        [station](const UncommittedStation& l) { return l.id == station + 1; });
  };
  // Of a station whose records were taken back, those that a flush had
  // put on the disk before stay there (a read behind the newest record
  // flushes each older day at once): they count, the rest is reported.
  std::map<int32_t, double> firstLost;
  const int seconds = ReadKindForInterval(Setting.Interval.Code()).intervalSeconds;
  for (const HeldRecord& r : held) {
    if (lostAt(r.station) == lost.end() || firstLost.count(r.station)) continue;
    if (dayFiles_->FirstRecordMissing(StationSetup(r.station), r.date, r.date, seconds) <= r.date)
      firstLost[r.station] = r.date;
  }
  for (const HeldRecord& r : held) {
    const auto from = firstLost.find(r.station);
    if (lostAt(r.station) == lost.end() || from == firstLost.end() || r.date < from->second)
      events_.RecordStored(r.station, r.date);
  }
  for (const std::string& text : committed.statusTexts) events_.StatusText(text, StatusKind::kDataFile);
  for (const UncommittedStation& l : lost) {
    const int32_t station = l.id - 1;
    for (const std::string& text : l.outcome.statusTexts) events_.StatusText(text, StatusKind::kDataFile);
    const auto from = firstLost.find(station);
    if (from == firstLost.end()) continue;
    ReportIncomplete(station, from->second, ReasonOf(l.outcome));
    if (!Stopped(station)) stopStations_.push_back(station);
  }
  // Without a job in flight the stopped stations' jobs go at once; else
  // when that job ends.
  if (!busy_) DropStoppedStation(nullptr);
}

namespace {

// Slots of one station that read jobs asked for: from `first` to `last`
// (link times) at `seconds`.
struct SlotRun {
  int64_t first = 0;
  int64_t last = 0;
  int64_t seconds = 600;
};

// The store looks for a missing record no further back than 61 days from
// where it stops looking: a longer run is looked at in parts.
constexpr int64_t kLookSpan = 60 * 86400;

}  // namespace

// A station's read jobs that go unanswered are reported from the first
// record they ask for that the day files lack: a slot already stored is
// not "not collected". Jobs that asked only for stored records leave the
// station unanswered, not incomplete.
void clsCore_Sequence::ReportUnfetched(const std::vector<clsCore_Queue::Job>& jobs, IncompleteReason why,
                                       int32_t onlyStation) {
  std::vector<std::pair<int32_t, std::vector<SlotRun>>> asked;  // by station, in the order met
  for (const clsCore_Queue::Job& job : jobs) {
    if (job.name != "READ_DATA" || !job.Packet || (onlyStation >= 0 && job.ID != onlyStation)) continue;
    // A stopped station was reported from where it stopped.
    if (Stopped(job.ID)) continue;
    const ByteArray block = job.Packet->DBlock();
    if (block.size() < 6) continue;
    const int64_t first = Int32At(block, 0);
    const int64_t seconds = IntervalSecondsOfCode(block.size() > 6 ? block[6] : 1);
    const int64_t last = first + (std::max<int64_t>(Int16At(block, 4), 1) - 1) * seconds;
    auto station = std::find_if(asked.begin(), asked.end(), [&job](const auto& a) { return a.first == job.ID; });
    if (station == asked.end()) station = asked.insert(asked.end(), {job.ID, {}});
    std::vector<SlotRun>& runs = station->second;
    // The jobs of one read follow each other: one run.
    if (!runs.empty() && runs.back().seconds == seconds && runs.back().last + seconds == first) {
      runs.back().last = last;
    } else {
      runs.push_back({first, last, seconds});
    }
  }
  for (const auto& [station, runs] : asked) {
    const StationFileSetup setup = StationSetup(station);
    std::optional<int64_t> lacking;
    for (const SlotRun& run : runs) {
      for (int64_t from = run.first; from <= run.last && !(lacking && *lacking <= from); from += kLookSpan) {
        const int64_t upTo = std::min(run.last, from + kLookSpan - run.seconds);
        const int64_t missing = DateToUnixTime(
            dayFiles_->FirstRecordMissing(setup, UnixTimeToDate(static_cast<int32_t>(from)),
                                          UnixTimeToDate(static_cast<int32_t>(upTo)), static_cast<int>(run.seconds)));
        if (missing > upTo) continue;
        if (!lacking || missing < *lacking) lacking = missing;
        break;
      }
    }
    if (lacking) {
      ReportIncomplete(station, UnixTimeToDate(static_cast<int32_t>(*lacking)), why);
    } else {
      events_.StationUnanswered(station, why);
    }
  }
}

void clsCore_Sequence::RepairDerivedFiles() {
  CommitStored();
  for (int32_t station : GetCollectStations(GroupNo)) {
    const StationFileSetup setup = StationSetup(station);
    const LastStoredRecord last = dayFiles_->SearchLastDate(setup);
    for (const std::string& text : dayFiles_->RepairDerivedFiles(setup, last.date, true).statusTexts)
      events_.StatusText(text, StatusKind::kDataFile);
  }
}

}  // namespace orvane
