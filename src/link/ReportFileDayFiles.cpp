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
  return Write(station, records, false);
}

RecordsOutcome ReportFileDayFiles::WriteRecordsBehind(const StationFileSetup& station,
                                                      const std::vector<ObservationRecord>& records) {
  if (records.empty()) return {};
  RecordsOutcome result;
  const double from = records.front().date;
  std::optional<double>& mark = KnownMark(station);
  if (!mark || DateToUnixTime(*mark) > DateToUnixTime(from)) {
    if (const int error = KeepAskAgainMark(station, from, result.outcome.statusTexts); error != 0) {
      result.outcome.done = false;
      result.outcome.error = error;
      result.stoppedAt = from;
      return result;
    }
    mark = from;
  }
  return Write(station, records, true);
}

std::optional<double>& ReportFileDayFiles::KnownMark(const StationFileSetup& station) {
  const std::string file = DataFilePath(station.Path, AskAgainMarkName(station.GroupNo, station.ID));
  auto known = marks_.find(file);
  if (known == marks_.end()) known = marks_.emplace(file, ReadAskAgainMark(station)).first;
  return known->second;
}

std::optional<double> ReportFileDayFiles::AskAgainMark(const StationFileSetup& station) { return KnownMark(station); }

void ReportFileDayFiles::ForgetAskAgainMark(const StationFileSetup& station) {
  KnownMark(station).reset();
  RemoveAskAgainMark(station);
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
  const DerivedRepair repair = RepairDerivedFilesOf(station, newest, atStart, KnownMark(station));
  DayFileOutcome outcome;
  outcome.done = !repair.failure;
  outcome.error = !repair.failure ? 0 : repair.failure->busy ? EBUSY : repair.failure->error;
  outcome.statusTexts = repair.statusTexts;
  return outcome;
}

}  // namespace orvane
