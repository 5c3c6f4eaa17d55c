#pragma once
// The day file of one station: merge and deletion of records, the reader,
// the search for the newest stored record and the hourly record that a
// record on a full hour closes. An object serves one task and is dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/ReportFileB.h"
#include "store/StationFileSetup.h"
#include "store/StoreTypes.h"

namespace orvane {

class AskAgainMarks;
class StoreCommit;

// How the last WriteData or DelData ended.
enum class StoreResult {
  Stored,  // the day file holds the change
  Busy,    // the day file is held open elsewhere; nothing written (logged)
  Failed,  // a file error; nothing written (logged)
};

// GroupNo, ID, Path, GTempSensor, Latitude and Longitude are set before
// any method is called.
class clsCore_ReportFileA : public StationFileSetup {
 public:
  clsCore_ReportFileA() = default;
  // Set up for a station, as the collection and the cable make it: the
  // first one in the process for a data folder clears what a replacement
  // killed midway left there (RemoveReplaceLeftovers).
  explicit clsCore_ReportFileA(const StationFileSetup& setup);

  float FileDType = 1;         // type of the newest stored record, set by SearchLastDate
  bool LastDateFound = false;  // SearchLastDate found a record (else it gave now minus 6 hours)

  // Records of the day file read last, in file order, and the number of its
  // lines that were neither a record nor a missing-record line.
  std::vector<DayRecord> Records;
  size_t UnreadLines = 0;
  int RecordCount() const { return static_cast<int>(Records.size()); }

  // Date-time of the newest record among the day files of today and the 60
  // days before, or now minus 6 hours on a whole second. Sets FileDType and
  // LastDateFound. A record on a last line that lacks its line end (an
  // append a power cut cut short) does not count: it is asked for again.
  double SearchLastDate();

  // Removes the stored record of the time stamp `DataDate` (the records of
  // that hour within 10 minutes of it) from its day file. The month file
  // then follows the records left, as a collection that never had the
  // removed ones leaves it: the hourly record of each hour a record was
  // taken out of is formed again, or its line goes with the full-hour
  // record, and the year row of an ended day is rebuilt
  // (clsCore_ReportFileB::FollowDayFile). A month file that cannot take
  // that is a failure as in WriteData: LastResult Failed, FailedAt names
  // the hour, although the day file holds the change. With Marks, the
  // station's mark names those hours on the disk before the day file
  // changes, until the month and year files have followed.
  void DelData(double DataDate);

  // Merges one record into its day file: the stored records of the
  // record's period are replaced, the other records of its day stay. A
  // record on a full hour then has its hourly record built. False when the
  // record could not be stored: the day file was busy or a file error
  // occurred; LastResult tells which and StatusTexts hold what was logged.
  bool WriteData(const ObservationRecord& record);
  // Merges the records of one answer, in their order, as WriteData would one
  // after the other, with the same bytes on disk: but each day file is read
  // and replaced once, and the hourly records of the records on a full hour
  // go to the month file once, after their day file. Returns how many
  // records, from the first, are stored; LastResult and StatusTexts tell
  // why the rest are not.
  // A month file that cannot take an hour stops the answer there too: the
  // records up to it stay in the day file (the count includes them), but
  // LastResult tells the failure and FailedAt names that hour, so that the
  // collection of the station stops and its month file is made whole from
  // the day file later (RepairDerivedFiles).
  int WriteRecords(const std::vector<ObservationRecord>& records);
  StoreResult LastResult = StoreResult::Stored;
  // Not Stored: the errno of a failed write when known, and the local
  // date-time of the first record (or month-file hour) not stored whole.
  int LastError = 0;
  double FailedAt = 0;
  // The texts the last WriteData or DelData logged for the operator's status
  // bar: a busy or failed data file, what kept the year file from being
  // rebuilt.
  std::vector<std::string> StatusTexts;

  // Set by a collector that commits what it stores together: the appends
  // of WriteRecords (to the day file and its month file) are flushed, and
  // the year-file months of the days they end rebuilt, at its commit
  // instead of each at once; a day file is flushed earlier only when the
  // station's records go on into another day file. Left null, every
  // append is flushed before it counts as done and the year file follows
  // at once.
  StoreCommit* DeferredCommit = nullptr;
  // Records that go in behind the station's newest stored one (a read of
  // earlier hours): what WriteRecords appends to a day file is flushed
  // before its month file is written, not put off to the commit, and the
  // station's mark keeps the year months of the days they end before any
  // of a day file's records are written.
  bool FlushAppendsAtOnce = false;
  // Set by a collector that keeps its stations' "ask again" marks: a
  // removal (DelData) names the month-file hours it changes in the mark
  // first, so that a power cut before the month file follows the day file
  // leaves the next start to form them again (RepairDerivedFilesOf).
  AskAgainMarks* Marks = nullptr;
  // The last WriteRecords stopped because the station's mark could not
  // keep a year month (LastError, FailedAt: the first record of that day
  // file, nothing of which was written).
  bool MarkNotKept = false;

  // Reads a day file into Records; true when at least one record was kept.
  // An empty file reads as a missing one.
  bool ReadFile(const std::string& FileName);

  // Builds the hourly record of the hour ending at DataDate from Records and
  // merges it into the month file.
  void MakeMonthReport(double DataDate);

  // One line of the group's communication log.
  void WriteEventLog(std::string_view Text);

  // Full path of the day file holding a record of `date`.
  std::string DayFileName(double date) const;

 private:
  DayRecord DayRecordOf(const ObservationRecord& stored) const;
  // The month file of this station, set up like this object.
  clsCore_ReportFileB MonthFile() const;
  // The day file's content once `record` is merged into Records, and the
  // records a read of it gives.
  std::string MergedBytes(const DayRecord& record) const;
  std::vector<DayRecord> Merged(const DayRecord& record) const;
  // `keepOriginal`: the new content leaves out lines of the file as read,
  // so its original is kept aside first.
  bool Replace(const std::string& file, const std::string& workFile, const std::string& bytes, bool keepOriginal);
  // Notes how the month file took the hours written last; false when it
  // failed.
  bool NoteMonthResult(const clsCore_ReportFileB& month);
  // The records [first, end) of one day file, to its end or merged in; the
  // hourly records of their full hours are added to `hours`.
  enum class AppendResult { kAppended, kNotAnAppend, kFailed };
  AppendResult AppendRecords(const std::string& file, const std::vector<ObservationRecord>& records, size_t first,
                             size_t end, std::vector<clsCore_ReportFileB::HourEntry>& hours);
  bool MergeRecords(const std::string& file, const std::vector<ObservationRecord>& records, size_t first, size_t end,
                    std::vector<clsCore_ReportFileB::HourEntry>& hours);
  // The day file read last holds exactly what its records format to, so
  // that newer records may go to its end.
  bool appendable_ = true;
  bool fileExists_ = false;
  // The day file read last ends inside the line of its last record.
  bool lastRecordCut_ = false;
};

}  // namespace orvane
