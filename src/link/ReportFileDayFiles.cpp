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
  const bool behind = marks.Behind(station, records.front().date);
  RecordsOutcome result;
  // A collection goes on after the newest stored record: what a power cut
  // or a failed flush took of records behind it would never be asked for
  // again without the mark.
  if (behind) {
    if (const int error = marks.KeepFrom(station, records.front().date, result.outcome.statusTexts); error != 0) {
      result.outcome.done = false;
      result.outcome.error = error;
      result.stoppedAt = records.front().date;
      return result;
    }
  }
  result = Write(station, records, behind);
  if (result.stored > 0) marks.Stored(station, records[static_cast<size_t>(result.stored) - 1].date);
  return result;
}

std::optional<double> ReportFileDayFiles::AskAgainMark(const StationFileSetup& station) {
  return commit_.Marks().From(station);
}

void ReportFileDayFiles::ReadPlanned(const StationFileSetup& station, double start, std::optional<double> newest,
                                     int intervalSeconds) {
  commit_.Marks().ReadPlanned(station, start, newest, intervalSeconds);
}

void ReportFileDayFiles::Answered(const StationFileSetup& station, double from, double to) {
  commit_.Marks().Answered(station, from, to);
}

double ReportFileDayFiles::FirstRecordMissing(const StationFileSetup& station, double from, double newest,
                                              int intervalSeconds) {
  return ::orvane::FirstRecordMissing(station, from, newest, intervalSeconds);
}

RecordsOutcome ReportFileDayFiles::Write(const StationFileSetup& station, const std::vector<ObservationRecord>& records,
                                         bool behind) {
  clsCore_ReportFileA file(station);
  file.DeferredCommit = &commit_;
  file.FlushAppendsAtOnce = behind;
  RecordsOutcome result;
  result.stored = file.WriteRecords(records);
  result.outcome = OutcomeOf(file);
  if (!result.outcome.done) result.stoppedAt = file.FailedAt;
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
