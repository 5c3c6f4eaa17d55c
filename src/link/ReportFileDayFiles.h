#pragma once
// The sequence's day files through the data store's day-file class: one new
// object per call, set up for the station, dropped after it.
#include "link/StationDayFiles.h"

namespace orvane {

class ReportFileDayFiles final : public StationDayFiles {
 public:
  LastStoredRecord SearchLastDate(const StationFileSetup& station) override;
  DayFileOutcome DelData(const StationFileSetup& station, double date) override;
  DayFileOutcome WriteData(const StationFileSetup& station, const ObservationRecord& record) override;
  // Each day file of the answer read and replaced once, its month file once.
  RecordsOutcome WriteRecords(const StationFileSetup& station, const std::vector<ObservationRecord>& records) override;
  DayFileOutcome RepairDerivedFiles(const StationFileSetup& station, double newest, bool atStart) override;
};

}  // namespace orvane
