#pragma once
// The day files of the stations, as the protocol sequence uses them: where
// a station's records end, deleting a stored record, storing a new one.
// ReportFileDayFiles does this through the data-file class of the store;
// tests may stand in another.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/StationFileSetup.h"
#include "store/StoreTypes.h"

namespace orvane {

struct LastStoredRecord {
  double date = 0;       // local date-time of the newest stored record (or the fallback)
  double fileDType = 1;  // its DType
  bool stored = true;    // false: nothing stored lately, `date` is the fallback
};

// How a change of a day file ended. What went wrong is already in the
// group's log; `statusTexts` are those lines for the operator's status bar.
struct DayFileOutcome {
  bool done = true;   // the day file holds the change
  bool busy = false;  // another program holds the day file open: nothing written
  int error = 0;      // not done and not busy: the errno of the failed write, when known
  std::vector<std::string> statusTexts;
};

// How the records of one answer were stored. `stored` names those now in
// their day files, by their place in the answer, in order. When `outcome`
// is not done, the station's records from `stoppedAt` on (the first
// record, or the first hour of a month file, not stored whole) are to be
// fetched again; `outcome` tells why, and nothing after it was stored.
struct RecordsOutcome {
  std::vector<size_t> stored;
  double stoppedAt = 0;
  DayFileOutcome outcome;
  // Records of the answer that go in behind the station's newest stored
  // record wait, from `waitingFrom` (a local date-time) on: its "ask
  // again" mark could not be written (`waitingError`, the errno), so
  // nothing would ask for them again if they were lost. The rest of the
  // answer is stored all the same, and the station's collection goes on
  // after its newest record (`waitBefore`: the records before it wait).
  bool waiting = false;
  double waitingFrom = 0;
  int waitingError = 0;
  double waitBefore = 0;
};

// A station whose records stored since the last commit did not reach the
// disk: its files are back where they were before them (what went wrong
// is in the group's log), so its records from the first of them on are to
// be fetched again.
struct UncommittedStation {
  int32_t id = 0;          // station number 1 to 16
  DayFileOutcome outcome;  // not done: why
};

struct CommitOutcome {
  std::vector<UncommittedStation> lost;
  // What else the commit logged for the status bar (a year file it could
  // not rebuild).
  std::vector<std::string> statusTexts;
};

class StationDayFiles {
 public:
  virtual ~StationDayFiles() = default;
  virtual LastStoredRecord SearchLastDate(const StationFileSetup& station) = 0;
  // Removes the stored record of that local time stamp.
  virtual DayFileOutcome DelData(const StationFileSetup& station, double date) = 0;
  // Merges one record.
  virtual DayFileOutcome WriteData(const StationFileSetup& station, const ObservationRecord& record) = 0;
  // Makes the files derived from the station's day files whole again where
  // a write was cut short (a crash or a failed write between the day file
  // and its month file): the hourly records of the day holding `newest` and
  // of the day before are put into the month file where it lacks them or
  // holds others, and the year file's rows follow, as do those of a month
  // whose year-file rebuild failed before (`atStart`: the year rows of
  // that day's month and of the month before are checked even when no hour
  // was missing, for a program that ended before its commit rebuilt the
  // year rows of the days it ended). A month file that
  // cannot take them is reported as not done (busy: error EBUSY). Nothing
  // by default.
  virtual DayFileOutcome RepairDerivedFiles(const StationFileSetup& /*station*/, double /*newest*/, bool /*atStart*/) {
    return {};
  }
  // The records that WriteRecords stored since the last commit reach the
  // disk now, together: a store may put off the flush of what it appends
  // (each file flushed once however many answers it took), and the files
  // derived from it, until this call. Returns the stations whose records
  // since the last commit were taken back instead. Nothing is put off here.
  virtual CommitOutcome CommitStored() { return {}; }
  // Where a collection of the station that goes on after its newest stored
  // record (`newest`, a local date-time) starts: at `after`, the slot after
  // it, or earlier where the station's "ask again" mark finds a record the
  // day files lack (at `intervalSeconds`); the slots before `after` then
  // only fill what the day files lack. Here at `after`.
  virtual ReadBounds NextReadBounds(const StationFileSetup& /*station*/, double after, double /*newest*/,
                                    int /*intervalSeconds*/) {
    return {after, 0};
  }
  // The read `read` of the station is planned, asking for the slots from
  // `start` up to `end` (local date-times) at `intervalSeconds`; its newest
  // stored record is `newest` (none: nothing stored). A store may then
  // treat the read's records before the newest one as going in behind it:
  // a collection goes on after the newest record, so what a power cut or
  // a failed flush took of them would never be asked for again. Such a
  // store puts the station's mark on the disk before the first of them is
  // written (a mark that cannot be written stores none of them: they wait,
  // see RecordsOutcome), and has what they append reach the disk before
  // the month file is written from it. Nothing here.
  virtual void ReadPlanned(const StationFileSetup& /*station*/, ReadId /*read*/, double /*start*/, double /*end*/,
                           std::optional<double> /*newest*/, int /*intervalSeconds*/) {}
  // The reads of `running` still have jobs; every other read planned
  // before has ended. Nothing here.
  virtual void ReadsRunning(const std::set<ReadId>& /*running*/) {}
  // The slots of `read` from `from` up to `to` (local date-times) were
  // answered (with records, stored, or as holding none): once the commit
  // has what they held on the disk, the mark need not ask for them again.
  // Nothing here.
  virtual void Answered(ReadId /*read*/, double /*from*/, double /*to*/) {}
  // The first record time from `from` up to `newest`, at `intervalSeconds`,
  // whose record the day files lack; the one after `newest` when none is
  // missing. Here every record counts as missing.
  virtual double FirstRecordMissing(const StationFileSetup& /*station*/, double from, double /*newest*/,
                                    int /*intervalSeconds*/) {
    return from;
  }
  // Whether records of the station may go in behind its newest stored one
  // in this run: a store that cannot put the station's mark on the disk
  // lets them wait instead, and no collection asks for them again. Here
  // always.
  virtual bool StoresBehindNewest(const StationFileSetup& /*station*/) { return true; }
  // Merges the records of one answer, in order, stopping at the first that
  // cannot be stored. One by one here; a store may write each file once.
  virtual RecordsOutcome WriteRecords(const StationFileSetup& station, const std::vector<ObservationRecord>& records) {
    RecordsOutcome result;
    for (size_t i = 0; i < records.size(); ++i) {
      DayFileOutcome one = WriteData(station, records[i]);
      result.outcome.statusTexts.insert(result.outcome.statusTexts.end(), one.statusTexts.begin(),
                                        one.statusTexts.end());
      result.outcome.busy = one.busy;
      result.outcome.done = one.done;
      result.outcome.error = one.error;
      if (!one.done) {
        result.stoppedAt = records[i].date;
        break;
      }
      result.stored.push_back(i);
    }
    return result;
  }
};

}  // namespace orvane
