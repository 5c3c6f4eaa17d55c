#pragma once
// The sequence's day files through the data store's day-file class: one new
// object per call, set up for the station, dropped after it.
#include <map>

#include "link/StationDayFiles.h"
#include "platform/AppendFile.h"

namespace orvane {

class ReportFileDayFiles final : public StationDayFiles {
 public:
  ReportFileDayFiles() = default;
  // What is still pending is flushed (the stations are not told).
  ~ReportFileDayFiles() override = default;
  ReportFileDayFiles(const ReportFileDayFiles&) = delete;
  ReportFileDayFiles& operator=(const ReportFileDayFiles&) = delete;

  LastStoredRecord SearchLastDate(const StationFileSetup& station) override;
  DayFileOutcome DelData(const StationFileSetup& station, double date) override;
  DayFileOutcome WriteData(const StationFileSetup& station, const ObservationRecord& record) override;
  // Each day file of the answer read and replaced once, its month file once;
  // what is appended to them is flushed at the next CommitStored.
  RecordsOutcome WriteRecords(const StationFileSetup& station, const std::vector<ObservationRecord>& records) override;
  std::vector<UncommittedStation> CommitStored() override;
  DayFileOutcome RepairDerivedFiles(const StationFileSetup& station, double newest, bool atStart) override;

 private:
  // The stations that appended since the last commit, by owner tag.
  std::map<int, StationFileSetup> appending_;
  platform::AppendSyncs syncs_;
};

}  // namespace orvane
