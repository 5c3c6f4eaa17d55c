#pragma once
// The protocol engine of one group: turns collection requests into jobs,
// sends them over the group's radio link, retries or gives them up, finds
// the answers in the received bytes, checks them and stores the records.
//
// The owner (the group's communication control) creates one sequence and
// is its only caller. It
//   - implements SequenceEvents: writes SendData bytes to the port and arms
//     the response time-out, passes log lines, status texts and the other
//     events on;
//   - hands every received chunk to CheckBuffer (the sequence keeps or
//     empties the receive buffer itself);
//   - calls Retry(true) when the response time-out expires;
//   - calls the requests (ReadData, WriteTimeAll, ManualRead, ...).
// Everything runs on one thread; events are raised synchronously.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/JobGroup.h"
#include "link/Packet.h"
#include "link/RecordDecoder.h"
#include "link/SequenceSinks.h"
#include "link/StationDayFiles.h"

namespace orvane {

// What the last read request of a sequence queued.
enum class ReadQueued {
  kQueued,      // its jobs are in the job set
  kNothingDue,  // every station it planned had no record due yet
  kNotQueued,   // refused (a read of its mode is queued, a station without a
                // route, the communication test runs) or no station to ask
};

// The day files a sequence stores into; left null, the data store's
// day-file class.
struct SequenceServices {
  StationDayFiles* dayFiles = nullptr;
};

class clsCore_Sequence {
 public:
  explicit clsCore_Sequence(SequenceEvents& events, SequenceServices services = {});
  ~clsCore_Sequence();
  clsCore_Sequence(const clsCore_Sequence&) = delete;
  clsCore_Sequence& operator=(const clsCore_Sequence&) = delete;

  // The group's index 0 to 7; set by the owner before every request. The
  // records are stored under the data folder of the settings.
  int32_t GroupNo = 0;
  // The data folder with its closing slash, as the control hands it on. It
  // is not read here: wherever the sequence needs the folder it takes it
  // from the settings, which a change of the data folder reaches at once.
  std::string Path;

  // Wide plausibility limits ("-nolimit").
  void SetNoLimit(bool on) { noLimit_ = on; }

  // Logs one line (after a pending noise line).
  void WriteEventLog(const std::string& text);
  // A response time-out (`timeOut` true) or a bad answer: the head job is
  // sent again, or given up when its sends are used up.
  void Retry(bool timeOut = false);

  // Read requests. Stations are indexes 0 to 15; times local date-times.
  void LastDataRead(int32_t id, double selectTime);
  void LastDataReadAll(double selectTime);
  void SelectRead(int16_t chkLast, int32_t id, double selectTime);
  void SelectReadAll(int16_t chkLast, double selectTime);
  void ManualRead(int32_t id);
  void ReadData();
  // What the last of the read requests above queued.
  ReadQueued LastReadQueued() const { return lastReadQueued_; }
  // Clock setting of station number `pid` (1 to 16), and of every collected
  // station whose clock was last set more than a day ago.
  void WriteTime(int32_t pid);
  void WriteTimeAll();

  // Looks for one frame in the received bytes and handles it. The buffer
  // is emptied (true) when a frame, a broken frame or only noise was found,
  // before the frame is handled; it is kept (false) while a frame has begun
  // but not ended, for more bytes to be appended.
  bool CheckBuffer(ByteArray& buffer);

  // Whether the next collection of the station (index 0 to 15) after its
  // newest stored record asks for every record the day files lack from
  // `from` (a local date-time) on: what a fetch that stopped there can
  // promise.
  bool NextReadAsksFor(int32_t station, double from);

  // Makes the month and year files of every collected station of the group
  // whole again from its newest day files (at the collector's start; a
  // continuation does it for the stations it asks).
  void RepairDerivedFiles();

  // Communication test of station `id`, and its end.
  void ComTest(int32_t id);
  void StopComTest();
  // Drops every job of the group and disarms the response time-out.
  void RemoveJob();
  // A job set is waiting.
  bool IsExistQueue() const;

  // State, for the owner and for tests.
  bool Busy() const { return busy_; }
  bool TestMode() const { return testMode_; }
  int32_t NoiseCount() const { return noiseCount_; }
  int32_t SendTime() const { return sendTime_; }
  const clsCore_JobGroup& JobGroup() const { return jobGroup_; }

 private:
  struct ReadRule;

  void SendJob();
  void SendHeadJob();
  void SendPreamble();
  void JobEnd();
  void EndFlight();
  std::shared_ptr<clsCore_Queue> CurrentQueue() const;
  void QueueRanOut();
  void RemoveEveryRegistration(const std::shared_ptr<clsCore_Queue>& queue);

  void QueueReadRequest(const ReadRule& rule, bool oneStation, int32_t id);
  // True when a clock setting went in (the queue is then registered under
  // the clock mode too, once its read is).
  bool QueueClockSettingAhead(const std::shared_ptr<clsCore_Queue>& queue, int32_t station);
  std::shared_ptr<clsCore_Packet> MakeRequest(int32_t station, uint8_t command) const;
  void QueueWriteTime(int32_t station);

  void ProcessPacket(clsCore_Packet& answer);
  // The handlers of the minor answers, one per answer code: true when the
  // answer is well-formed. They share one check (ParseMinorAnswer: the
  // block length, and for the two clock answers the station-clock rule).
  bool ParseReadTime(clsCore_Packet& answer);
  bool ParseReadStatus(clsCore_Packet& answer);
  bool ParseReadVer(clsCore_Packet& answer);
  bool ParseReadTraffic(clsCore_Packet& answer);
  bool ParseReadWave(clsCore_Packet& answer);
  bool ParseReadError(clsCore_Packet& answer);
  bool ParseReadTime2(clsCore_Packet& answer);
  // Runs the handler of the minor answer `code`.
  bool ParseMinorAnswerOf(uint8_t code, clsCore_Packet& answer);
  bool ParseMinorAnswer(clsCore_Packet& answer);
  // `read`: the read the request belongs to (its slots before its
  // fill-only bound keep the stored records the answer lacks).
  bool ParseReadData(const clsCore_Packet& answer, const clsCore_Packet& request, const ReadOfJob& read = {});
  StationFileSetup StationSetup(int32_t station) const;
  void DeleteMissingPeriods(const clsCore_Packet& answer, const clsCore_Packet& request, int32_t station,
                            int64_t keepBefore);
  void StoreRecords(const uint8_t* raw, int32_t count, int32_t station, int intervalCode);
  // Where a read after the station's newest stored record (`last`) starts,
  // and which of it only fills: just after that record, or earlier where
  // the station's "ask again" mark finds a record the day files lack (the
  // store's rule).
  ReadBounds NextReadBounds(const StationFileSetup& setup, const LastStoredRecord& last, int64_t now);
  // Tells the store which reads still have jobs: the others have ended.
  void EndReadsWithoutJobs();
  // The station's records behind its newest stored one wait (their mark
  // could not be written): said once, and its jobs that ask only for such
  // records go when the answer in hand ends.
  void WaitBehind(int32_t station, const RecordsOutcome& outcome);
  // Raises StationIncomplete.
  void ReportIncomplete(int32_t station, double from, IncompleteReason why);
  // The READ_DATA job `job` was answered whole (its records stored, or
  // none held): the store hears that its slots are answered.
  void NoteAnswered(const clsCore_Queue::Job& job);
  void NoteDayFileOutcome(const DayFileOutcome& outcome, bool tenMinuteRecord);
  // The station's records from `from` on are not stored: reported, and its
  // read jobs are dropped when the answer in hand ends.
  void StopStation(int32_t station, double from, const DayFileOutcome& outcome);
  // Drops the read jobs of the stations of `stopStations_` from every
  // queue, and those of the stations of `waitingBehind_` that ask only for
  // records behind the newest one.
  void DropStoppedStation(const std::shared_ptr<clsCore_Queue>& current);
  bool Stopped(int32_t station) const;
  // The records stored since the last commit are flushed to the disk and
  // only then reported stored. A station whose records did not reach the
  // disk is reported incomplete from the first of them and stopped, as a
  // station whose record could not be written.
  void CommitStored();
  // The stations of the read jobs among `jobs`, reported as not fetched
  // from the first record those jobs ask for that the day files lack, or
  // as unanswered when they lack none.
  void ReportUnfetched(const std::vector<clsCore_Queue::Job>& jobs, IncompleteReason why, int32_t onlyStation = -1);

  void ShowStatus(const std::string& text);
  std::string StationSuffix(const clsCore_Packet& request) const;
  int32_t NowLink() const;

  SequenceEvents& events_;
  StationDayFiles* dayFiles_;
  std::unique_ptr<StationDayFiles> ownDayFiles_;

  clsCore_JobGroup jobGroup_;
  std::shared_ptr<clsCore_Queue> inFlight_;
  int32_t sendTime_ = 0;
  bool busy_ = false;
  bool testMode_ = false;
  int32_t noiseCount_ = 0;
  bool noLimit_ = false;
  // A day file was busy while the answer in hand was stored: reported once
  // the answer's records are handled. `busyTenMinute_`: the first busy
  // write was a 10-minute record.
  bool fileBusy_ = false;
  bool busyTenMinute_ = false;
  // Stations whose answers could not be stored whole: their remaining read
  // jobs go when the job in flight ends (at once when none is), so that
  // the next collection asks again from the first record not stored; an
  // answer of theirs that comes meanwhile is not stored.
  std::vector<int32_t> stopStations_;
  // The records stored since the last commit, in the order stored: they
  // count as stored (RecordStored) once the commit has them on the disk.
  struct HeldRecord {
    int32_t station = 0;
    double date = 0;
  };
  std::vector<HeldRecord> held_;
  int answersSinceCommit_ = 0;
  // The number of the last read planned (ReadOfJob::id).
  ReadId lastRead_ = 0;
  // Stations whose records behind their newest stored one wait: by station,
  // the newest record's link time (jobs that end by it ask for nothing
  // that may go in). Reported once; planned afresh, a station is asked
  // again.
  std::map<int32_t, int64_t> waitingBehind_;
  bool dropWaiting_ = false;  // jobs of waitingBehind_ still to drop
  // A read's job was answered since the last commit: the store's commit
  // moves the marks even when nothing was stored.
  bool answeredSinceCommit_ = false;
  ReadQueued lastReadQueued_ = ReadQueued::kNotQueued;
};

}  // namespace orvane
