#pragma once
// The month file of one station: the merge of one hourly record, and after
// the record that ends a day ("24:00") the rebuild of that month of the year
// file. An object serves one call and is dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/StationFileSetup.h"
#include "store/StoreTypes.h"

namespace orvane {

class StoreCommit;

// GroupNo, ID, Path, Latitude and Longitude are set before any method is
// called.
class clsCore_ReportFileB : public StationFileSetup {
 public:
  clsCore_ReportFileB() = default;
  // Set up for a station: as the day file's, the first one in the process
  // for a data folder clears what a replacement cut short left there
  // (RemoveReplaceLeftovers), so that nothing is cleared after the store
  // has written there.
  explicit clsCore_ReportFileB(const StationFileSetup& setup);

  // The texts the last WriteData logged for the operator's status bar (a
  // busy or failed month file, what kept the year file from being rebuilt).
  std::vector<std::string> StatusTexts;

  // Records of the month file as read before the merge.
  std::vector<HourRecord> Records;
  size_t UnreadLines = 0;  // lines that were neither a record nor an "X" line
  int RecordCount() const { return static_cast<int>(Records.size()); }

  // Merges the hourly record of the hour ending at DataDate (00:00 for the
  // hour ending at midnight) into its month file. A busy month file is
  // logged and left alone ("tmpm.csv" keeps the new content).
  void WriteData(bool exist, double DataDate, const ObservationValues& values);
  // Several hourly records of one month file, in their order, as WriteData
  // one after the other would leave it: the file read and replaced once,
  // then the year file rebuilt for each record that ends a day.
  struct HourEntry {
    bool exist = false;
    double DataDate = 0;
    ObservationValues values;
    // The hourly record as the month file holds it.
    HourRecord Record() const;
  };
  void WriteHours(const std::vector<HourEntry>& hours);
  // The hour ending at DataDate once records of it have left the day file:
  // `hour` is its hourly record as the records left give it, nullopt when
  // the day file no longer holds the record at the full hour. The month
  // file then holds what a collection that never had those records leaves:
  // that hourly record, or no line for the hour (nothing writes an hour
  // whose full-hour record never came). A line changed for a day that the
  // month file has ended (its "24:00" hour or a later day's is there, the
  // line taken out included) changes that day's year row, and the year
  // file's month is rebuilt; a day in progress waits for its end, as in
  // any collection. A line of the hour that cannot be read is not taken
  // out, and a rewrite of a file with such lines keeps its original.
  void FollowDayFile(double DataDate, const std::optional<ObservationValues>& hour);

  // The first hour the last WriteData or WriteHours could not put into its
  // month file (the file was busy or a write failed; already logged), with
  // the errno of a failed write; nullopt when every hour is in place. A
  // year file that could not be rebuilt is only logged: the collector goes
  // on, and the rebuild is done again at the next day end or repair.
  struct Failure {
    double DataDate = 0;
    bool busy = false;
    int error = 0;
  };
  std::optional<Failure> LastFailure;

  // The flush of what WriteHours appends, and the year file's rebuild,
  // wait for this commit (see clsCore_ReportFileA); null: both at once.
  StoreCommit* DeferredCommit = nullptr;

  // One line of the group's communication log.
  void WriteEventLog(std::string_view Text);

  std::string MonthFileName(double date) const;

 private:
  bool KeepsOriginal(const DateTimeParts& t) const;
  // Replaces the month file; what went wrong is logged and noted in
  // LastFailure for the hour `DataDate`. True when replaced.
  bool Replace(const std::string& file, const std::string& bytes, bool keepOriginal, double DataDate);
  // The month file's content once `record` is merged into Records, and the
  // records a read of it gives.
  std::string MergedBytes(const HourRecord& record) const;
  std::vector<HourRecord> Merged(const HourRecord& record) const;
  bool ReadMonthFile(const std::string& FileName);
  // The hours [first, end) of one month file, to its end or merged in.
  enum class AppendResult { kAppended, kNotAnAppend, kFailed };
  AppendResult AppendHours(const std::string& file, const std::vector<HourEntry>& hours, size_t first, size_t end);
  bool MergeHours(const std::string& file, const std::vector<HourEntry>& hours, size_t first, size_t end);
  // The month file read last holds exactly what its records format to.
  bool appendable_ = true;
  bool fileExists_ = false;
  void UpdateAnnualReport(double DataDate);
};

}  // namespace orvane
