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
  file.DelData(date);
  return OutcomeOf(file);
}

DayFileOutcome ReportFileDayFiles::WriteData(const StationFileSetup& station, const ObservationRecord& record) {
  clsCore_ReportFileA file(station);
  file.WriteData(record);
  return OutcomeOf(file);
}

RecordsOutcome ReportFileDayFiles::WriteRecords(const StationFileSetup& station,
                                                const std::vector<ObservationRecord>& records) {
  if (records.empty()) return {};
  AskAgainMarks& marks = commit_.Marks();
  RecordsOutcome result =
      marks.Behind(station, records.front().date) ? WriteBehind(station, records) : Write(station, records, false);
  if (result.stored > 0) marks.Stored(station, records[static_cast<size_t>(result.stored) - 1].date);
  return result;
}

// A collection goes on after the newest stored record: what a power cut
// or a failed flush took of records behind it would never be asked for
// again without the mark. Without it they wait; the answer's records
// after the newest one are for the caller to store.
RecordsOutcome ReportFileDayFiles::WriteBehind(const StationFileSetup& station,
                                               const std::vector<ObservationRecord>& records) {
  AskAgainMarks& marks = commit_.Marks();
  size_t behind = 1;
  while (behind < records.size() && marks.Behind(station, records[behind].date)) ++behind;
  const std::vector<ObservationRecord> older(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(behind));
  RecordsOutcome result;
  result.stoppedAt = records.front().date;
  result.outcome.error = marks.KeepFrom(station, records.front().date, result.outcome.statusTexts);
  bool markNotKept = result.outcome.error != 0;
  if (!markNotKept) {
    result = Write(station, older, true, &markNotKept);
    if (result.outcome.done || !markNotKept) return result;
  }
  result.outcome.done = false;
  result.waiting = true;
  result.waitBefore = marks.Newest(station).value_or(records.back().date);
  result.resumeAt = static_cast<int>(behind);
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
  result.stored = file.WriteRecords(records);
  result.outcome = OutcomeOf(file);
  if (!result.outcome.done) result.stoppedAt = file.FailedAt;
  if (markNotKept) *markNotKept = file.MarkNotKept;
  return result;
}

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
  DerivedRepair repair = RepairDerivedFilesOf(station, newest, atStart, marks.From(station), marked);
  // Without a failure every month the mark kept was rebuilt; the mark
  // keeps those still unwritten.
  marks.YearMonthsSettled(station, repair.failure ? std::set<YearMonth>{} : marked, repair.statusTexts);
  DayFileOutcome outcome;
  outcome.done = !repair.failure;
  outcome.error = !repair.failure ? 0 : repair.failure->busy ? EBUSY : repair.failure->error;
  outcome.statusTexts = repair.statusTexts;
  return outcome;
}

}  // namespace orvane
