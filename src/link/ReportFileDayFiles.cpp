#include "link/ReportFileDayFiles.h"

#include "store/ReportFileA.h"

namespace orvane {

namespace {

clsCore_ReportFileA MakeFile(const StationFileSetup& s) {
  clsCore_ReportFileA file;
  file.GroupNo = s.GroupNo;
  file.ID = s.ID;
  file.GTempSensor = s.GTempSensor != 0;
  file.Latitude = s.Latitude;
  file.Longitude = s.Longitude;
  file.Path = s.Path;
  return file;
}

DayFileOutcome OutcomeOf(const clsCore_ReportFileA& file) {
  DayFileOutcome outcome;
  outcome.done = file.LastResult == StoreResult::Stored;
  outcome.busy = file.LastResult == StoreResult::Busy;
  outcome.statusTexts = file.StatusTexts;
  return outcome;
}

}  // namespace

LastStoredRecord ReportFileDayFiles::SearchLastDate(const StationFileSetup& station) {
  clsCore_ReportFileA file = MakeFile(station);
  LastStoredRecord last;
  last.date = file.SearchLastDate();
  last.fileDType = file.FileDType;
  last.stored = file.LastDateFound;
  return last;
}

DayFileOutcome ReportFileDayFiles::DelData(const StationFileSetup& station, double date) {
  clsCore_ReportFileA file = MakeFile(station);
  file.DelData(date);
  return OutcomeOf(file);
}

DayFileOutcome ReportFileDayFiles::WriteData(const StationFileSetup& station, const ObservationRecord& record) {
  clsCore_ReportFileA file = MakeFile(station);
  file.WriteData(record);
  return OutcomeOf(file);
}

RecordsOutcome ReportFileDayFiles::WriteRecords(const StationFileSetup& station,
                                                const std::vector<ObservationRecord>& records) {
  clsCore_ReportFileA file = MakeFile(station);
  RecordsOutcome result;
  result.stored = file.WriteRecords(records);
  result.outcome = OutcomeOf(file);
  result.outcome.done = result.stored == static_cast<int>(records.size());
  return result;
}

}  // namespace orvane
