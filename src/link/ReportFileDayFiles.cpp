#include "link/ReportFileDayFiles.h"

#include <cerrno>

#include "app/LocalTime.h"
#include "store/AskAgainMark.h"
#include "store/DataFiles.h"
#include "store/DerivedRepair.h"
#include "store/ReportFileA.h"

namespace orvane {

namespace {

DayFileOutcome OutcomeOf(const clsCore_ReportFileA& file) {
  DayFileOutcome outcome;
  outcome.done = file.LastResult == StoreResult::Stored;
  outcome.busy = file.LastResult == StoreResult::Busy;
  outcome.error = file.LastError;
  outcome.statusTexts = file.StatusTexts;
  return outcome;
}

}  // namespace

LastStoredRecord ReportFileDayFiles::SearchLastDate(const StationFileSetup& station) {
  clsCore_ReportFileA file(station);
  LastStoredRecord last;
  last.date = file.SearchLastDate();
  last.fileDType = file.FileDType;
  last.stored = file.LastDateFound;
  return last;
}

DayFileOutcome ReportFileDayFiles::DelData(const StationFileSetup& station, double date) {
  clsCore_ReportFileA file(station);
  file.Marks = &commit_.Marks();
  file.DelData(date);
  return OutcomeOf(file);
}

DayFileOutcome ReportFileDayFiles::WriteData(const StationFileSetup& station, const ObservationRecord& record) {
  clsCore_ReportFileA file(station);
  file.WriteData(record);
  return OutcomeOf(file);
}

// One place splits an answer around the station's newest stored record:
// each run of records behind it goes in behind it (under its mark), each
// run after it as a collection's, so that every record of the answer is
// stored, or waits, whatever side of the newest record it lies on.
RecordsOutcome ReportFileDayFiles::WriteRecords(const StationFileSetup& station,
                                                const std::vector<ObservationRecord>& records) {
  RecordsOutcome result;
  AskAgainMarks& marks = commit_.Marks();
  std::vector<std::string>& texts = result.outcome.statusTexts;
  for (size_t first = 0; first < records.size();) {
    const bool behind = marks.Behind(station, records[first].date);
    size_t end = first + 1;
    while (end < records.size() && marks.Behind(station, records[end].date) == behind) ++end;
    const std::vector<ObservationRecord> run(records.begin() + static_cast<std::ptrdiff_t>(first),
                                             records.begin() + static_cast<std::ptrdiff_t>(end));
    const RecordsOutcome part = behind ? WriteBehind(station, run) : Write(station, run, false);
    texts.insert(texts.end(), part.outcome.statusTexts.begin(), part.outcome.statusTexts.end());
    for (size_t k : part.stored) result.stored.push_back(first + k);
    if (!part.stored.empty()) marks.Stored(station, run[part.stored.back()].date);
    if (part.waiting && !result.waiting) {
      result.waiting = true;
      result.waitingFrom = part.waitingFrom;
      result.waitingError = part.waitingError;
    }
    if (!part.outcome.done) {
      result.outcome.done = false;
      result.outcome.busy = part.outcome.busy;
      result.outcome.error = part.outcome.error;
      result.stoppedAt = part.stoppedAt;
      break;
    }
    first = end;
  }
  if (result.waiting) result.waitBefore = marks.Newest(station).value_or(records.back().date);
  return result;
}

// A collection goes on after the newest stored record: what a power cut
// or a failed flush took of records behind it would never be asked for
// again without the mark. Without it they wait.
RecordsOutcome ReportFileDayFiles::WriteBehind(const StationFileSetup& station,
                                               const std::vector<ObservationRecord>& records) {
  AskAgainMarks& marks = commit_.Marks();
  std::vector<std::string> notes;
  int error = marks.KeepFrom(station, records.front().date, notes);
  RecordsOutcome result;
  result.outcome.statusTexts = notes;
  size_t waitFrom = 0;
  if (error == 0) {
    bool markNotKept = false;
    result = Write(station, records, true, &markNotKept);
    std::vector<std::string>& texts = result.outcome.statusTexts;
    texts.insert(texts.begin(), notes.begin(), notes.end());
    if (!markNotKept) return result;
    // A year month of a later day file could not be kept: that day's
    // records and those after it wait, the days before it are stored.
    error = result.outcome.error;
    waitFrom = result.stored.size();
  }
  result.outcome.done = true;
  result.outcome.busy = false;
  result.outcome.error = 0;
  result.waiting = true;
  result.waitingFrom = records[waitFrom].date;
  result.waitingError = error;
  return result;
}

ReadBounds ReportFileDayFiles::NextReadBounds(const StationFileSetup& station, double after, double newest,
                                              int intervalSeconds) {
  return commit_.Marks().NextReadBounds(station, after, newest, intervalSeconds);
}

void ReportFileDayFiles::ReadPlanned(const StationFileSetup& station, ReadId read, double start, double end,
                                     std::optional<double> newest, int intervalSeconds) {
  commit_.Marks().ReadPlanned(station, read, start, end, newest, intervalSeconds);
}

void ReportFileDayFiles::ReadsRunning(const std::set<ReadId>& running) { commit_.Marks().ReadsRunning(running); }

void ReportFileDayFiles::Answered(ReadId read, double from, double to) { commit_.Marks().Answered(read, from, to); }

double ReportFileDayFiles::FirstRecordMissing(const StationFileSetup& station, double from, double newest,
                                              int intervalSeconds) {
  return ::orvane::FirstRecordMissing(station, from, newest, intervalSeconds);
}

RecordsOutcome ReportFileDayFiles::Write(const StationFileSetup& station, const std::vector<ObservationRecord>& records,
                                         bool behind, bool* markNotKept) {
  clsCore_ReportFileA file(station);
  file.DeferredCommit = &commit_;
  file.FlushAppendsAtOnce = behind;
  RecordsOutcome result;
  const int stored = file.WriteRecords(records);
  for (int k = 0; k < stored; ++k) result.stored.push_back(static_cast<size_t>(k));
  result.outcome = OutcomeOf(file);
  if (!result.outcome.done) result.stoppedAt = file.FailedAt;
  if (markNotKept) *markNotKept = file.MarkNotKept;
  return result;
}

bool ReportFileDayFiles::StoresBehindNewest(const StationFileSetup& station) { return commit_.Marks().Heeded(station); }

CommitOutcome ReportFileDayFiles::CommitStored() {
  StoreCommit::Outcome done = commit_.Commit();
  CommitOutcome outcome;
  outcome.statusTexts = std::move(done.statusTexts);
  for (StoreCommit::TakenBack& t : done.takenBack) {
    UncommittedStation station;
    station.id = t.station.ID;
    station.outcome.done = false;
    station.outcome.error = t.error;
    station.outcome.statusTexts = std::move(t.statusTexts);
    outcome.lost.push_back(std::move(station));
  }
  return outcome;
}

DayFileOutcome ReportFileDayFiles::RepairDerivedFiles(const StationFileSetup& station, double newest, bool atStart) {
  AskAgainMarks& marks = commit_.Marks();
  const std::set<YearMonth> marked = marks.YearMonths(station);
  const std::set<MonthHour> removed = marks.RemovedHours(station);
  DerivedRepair repair = RepairDerivedFilesOf(station, newest, atStart, marks.From(station), marked, removed);
  // Without a failure every month the mark kept was rebuilt, and every
  // hour of a removal formed again; the mark keeps the months still
  // unwritten.
  marks.YearMonthsSettled(station, repair.failure ? std::set<YearMonth>{} : marked, repair.statusTexts,
                          repair.failure ? std::set<MonthHour>{} : removed);
  DayFileOutcome outcome;
  outcome.done = !repair.failure;
  outcome.error = !repair.failure ? 0 : repair.failure->busy ? EBUSY : repair.failure->error;
  outcome.statusTexts = repair.statusTexts;
  return outcome;
}

}  // namespace orvane
