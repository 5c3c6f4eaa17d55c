#pragma once
// The sequence's day files through the data store's day-file class: one new
// object per call, set up for the station, dropped after it.
#include <string>

#include "link/StationDayFiles.h"
#include "store/StoreCommit.h"

namespace orvane {

class ReportFileDayFiles final : public StationDayFiles {
 public:
  ReportFileDayFiles() = default;
  // What is still put off is done (the stations are not told).
  ~ReportFileDayFiles() override = default;
  ReportFileDayFiles(const ReportFileDayFiles&) = delete;
  ReportFileDayFiles& operator=(const ReportFileDayFiles&) = delete;

  LastStoredRecord SearchLastDate(const StationFileSetup& station) override;
  // The station's mark names the month-file hours of the records taken
  // out until the month and year files have followed (store/AskAgainMarks.h).
  DayFileOutcome DelData(const StationFileSetup& station, double date) override;
  DayFileOutcome WriteData(const StationFileSetup& station, const ObservationRecord& record) override;
  // Each day file of the answer read and replaced once, its month file once;
  // what is appended to them is flushed, and the year file rebuilt, at the
  // next CommitStored (a station's day file when its records go on into
  // another day's file). The records that go in behind the newest stored
  // record of the station are stored after its mark asks from the first of
  // them on (store/AskAgainMarks.h), and each day file appended to is
  // flushed before its month file is written; while the mark cannot be
  // written they wait. The records after the newest go in either way.
  RecordsOutcome WriteRecords(const StationFileSetup& station, const std::vector<ObservationRecord>& records) override;
  ReadBounds NextReadBounds(const StationFileSetup& station, double after, double newest, int intervalSeconds) override;
  void ReadPlanned(const StationFileSetup& station, ReadId read, double start, double end, std::optional<double> newest,
                   int intervalSeconds) override;
  void ReadsRunning(const std::set<ReadId>& running) override;
  void Answered(ReadId read, double from, double to) override;
  double FirstRecordMissing(const StationFileSetup& station, double from, double newest, int intervalSeconds) override;
  bool StoresBehindNewest(const StationFileSetup& station) override;
  CommitOutcome CommitStored() override;
  DayFileOutcome RepairDerivedFiles(const StationFileSetup& station, double newest, bool atStart) override;

 private:
  RecordsOutcome Write(const StationFileSetup& station, const std::vector<ObservationRecord>& records, bool behind,
                       bool* markNotKept = nullptr);
  // Records all behind the newest one go in behind it, or wait.
  RecordsOutcome WriteBehind(const StationFileSetup& station, const std::vector<ObservationRecord>& records);

  // Also the owner of the stations' marks: only this store sets, moves and
  // removes the marks of its stations, so a read's plan looks at the disk
  // once per station, not at every read.
  StoreCommit commit_;
};

}  // namespace orvane
