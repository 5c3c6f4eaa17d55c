/*
 * Keeps a station's month file of hourly records: each line holds one hour, and an hour that ends
 * at midnight is stored as hour 24. The day file's writer passes its hours in through WriteData,
 * WriteHours or FollowDayFile. Each of these reads the month file into Records, then either
 * appends hours that come after every stored one or writes a merged copy through Replace. Once an
 * hour-24 line is written, the year row of the month of the day it ends is rebuilt, at once or
 * through DeferredCommit. LastFailure and StatusTexts are cleared at the start of each of these
 * calls and report how it ended.
 */
#include "store/ReportFileB.h"

#include "app/LocalTime.h"
#include "platform/FileSystem.h"
#include "store/DataFileFormat.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/DataFolder.h"
#include "store/DerivedRepair.h"
#include "store/EventLog.h"
#include "store/FileBusyProbe.h"
#include "store/KnownFiles.h"
#include "store/StoreCommit.h"
#include "store/StoreNotices.h"
#include "store/WorkFileReplace.h"

namespace orvane {
namespace {

// True when r's day number is below t's and r's year and month are not above t's, or when r is on
// t's day at an earlier hour: with t 2026/12/02 hour 5, r 2026/12/02 hour 3 is earlier.
bool Earlier(const DateTimeParts& r, const DateTimeParts& t) {
  if (r.Year <= t.Year && r.Month <= t.Month && r.Day < t.Day) return true;
  return r.Year == t.Year && r.Month == t.Month && r.Day == t.Day && r.Hour < t.Hour;
}

bool SameHour(const DateTimeParts& r, const DateTimeParts& t) {
  return r.Year == t.Year && r.Month == t.Month && r.Day == t.Day && r.Hour == t.Hour;
}

// With t 2026/12/02 hour 5, both 2026/12/02 hour 7 and 2026/12/03 hour 1 count as later; a record
// of another month never does.
bool Later(const DateTimeParts& r, const DateTimeParts& t) {
  if (r.Year == t.Year && r.Month == t.Month && r.Day == t.Day && r.Hour > t.Hour) return true;
  return r.Year == t.Year && r.Month == t.Month && r.Day > t.Day;
}

}  // namespace

clsCore_ReportFileB::clsCore_ReportFileB(const StationFileSetup& setup) : StationFileSetup(setup) {
  RemoveReplaceLeftovers(Path);
}

std::string clsCore_ReportFileB::MonthFileName(double date) const {
  return DataFilePath(Path, MonthFileNameOf(date, GroupNo, ID));
}

void clsCore_ReportFileB::WriteEventLog(std::string_view Text) { ::orvane::WriteEventLog(GroupNo, Text); }

bool clsCore_ReportFileB::ReadMonthFile(const std::string& FileName) {
  const KnownMonthFile& known = LoadMonthFile(FileName);
  Records = known.records;
  UnreadLines = known.unreadLines;
  fileExists_ = known.exists;
  // A missing file may take appends (they create it); an existing one only when its bytes are
  // exactly what its records format to.
  appendable_ = known.exists ? known.canonical : true;
  return !Records.empty();
}

void clsCore_ReportFileB::WriteData(bool exist, double DataDate, const ObservationValues& values) {
  StatusTexts.clear();
  LastFailure.reset();
  const DateTimeParts t = DateToParts(DataDate);
  const std::string file = MonthFileName(DataDate);
  if (platform::FileExists(file)) ReadMonthFile(file);

  HourRecord record;
  record.Exist = exist;
  record.Time = t;
  static_cast<ObservationValues&>(record) = values;

  // Nothing else happens when the replace fails, so the year row is left alone and LastFailure
  // names DataDate.
  if (!Replace(file, MergedBytes(record), KeepsOriginal(t), DataDate)) return;
  // A record at 00:00 reads as hour 24 of the day before, so one day back lands in the day it
  // ends: 2027/01/01 00:00 rebuilds the December 2026 row.
  if (t.Hour == 24) UpdateAnnualReport(DataDate - 1.0);
}

// What the rewrite leaves out besides the replaced hour keeps the original.
bool clsCore_ReportFileB::KeepsOriginal(const DateTimeParts& t) const {
  // A stored record that is neither earlier, later nor the same hour as t is one the rewrite
  // drops, so the file as read is kept aside before it is replaced.
  bool keepOriginal = UnreadLines > 0;
  for (const auto& r : Records)
    keepOriginal = keepOriginal || !(Earlier(r.Time, t) || Later(r.Time, t) || SameHour(r.Time, t));
  return keepOriginal;
}

bool clsCore_ReportFileB::Replace(const std::string& file, const std::string& bytes, bool keepOriginal,
                                  double DataDate) {
  MakeDataFolderAgain(Path, GroupNo, StatusTexts);
  const ReplaceResult result = ReplaceThroughWorkFile({file, Path + kMonthMergeWorkFile, true, keepOriginal}, bytes);
  ForgetKnownFile(file);
  if (!result.keptOriginalAs.empty())
    LogAndNote(GroupNo, OriginalKeptText(FileTitle(file), FileTitle(result.keptOriginalAs)), StatusTexts);
  if (result.outcome == ReplaceOutcome::Busy) LogAndNote(GroupNo, FileBusyText(FileTitle(file)), StatusTexts);
  if (result.outcome == ReplaceOutcome::Failed)
    LogAndNote(GroupNo, FileErrorText(FileTitle(file), result.error), StatusTexts);
  // The first failure of the call stays; a later one does not overwrite it.
  if (result.outcome != ReplaceOutcome::Replaced && !LastFailure)
    LastFailure = Failure{DataDate, result.outcome == ReplaceOutcome::Busy, result.error};
  return result.outcome == ReplaceOutcome::Replaced;
}

// Earlier hours, the new one, later hours of the month; a stored record of
// the same hour is replaced. Filtering (rather than stopping at the first
// later record) keeps every record even in a file out of order.
std::string clsCore_ReportFileB::MergedBytes(const HourRecord& record) const {
  std::string bytes = MonthFileHeader();
  for (const auto& r : Records)
    if (Earlier(r.Time, record.Time)) bytes += FormatMonthLine(r);
  // A stored record of the same hour is neither Earlier nor Later, so this line takes its place.
  bytes += FormatMonthLine(record);
  for (const auto& r : Records)
    if (Later(r.Time, record.Time)) bytes += FormatMonthLine(r);
  return bytes;
}

std::vector<HourRecord> clsCore_ReportFileB::Merged(const HourRecord& record) const {
  const DateTimeParts& t = record.Time;
  std::vector<HourRecord> merged;
  merged.reserve(Records.size() + 1);
  for (const auto& r : Records)
    if (Earlier(r.Time, t)) merged.push_back(r);
  // The new record as a read of its line gives it back (an "X" line gives
  // nothing).
  for (auto& r : ParseMonthFile(MonthFileHeader() + FormatMonthLine(record))) merged.push_back(std::move(r));
  for (const auto& r : Records)
    if (Later(r.Time, t)) merged.push_back(r);
  return merged;
}

void clsCore_ReportFileB::WriteHours(const std::vector<HourEntry>& hours) {
  StatusTexts.clear();
  LastFailure.reset();
  for (size_t i = 0; i < hours.size();) {
    const std::string file = MonthFileName(hours[i].DataDate);
    ReadMonthFile(file);
    size_t j = i;
    while (j < hours.size() && MonthFileName(hours[j].DataDate) == file) ++j;
    const AppendResult appended = AppendHours(file, hours, i, j);
    if (appended == AppendResult::kFailed) return;
    if (appended == AppendResult::kNotAnAppend && !MergeHours(file, hours, i, j)) return;
    // The year rows follow only once their month file holds the hours.
    for (size_t k = i; k < j; ++k)
      if (DateToParts(hours[k].DataDate).Hour == 24) UpdateAnnualReport(hours[k].DataDate - 1.0);
    i = j;
  }
}

void clsCore_ReportFileB::FollowDayFile(double DataDate, const std::optional<ObservationValues>& hour) {
  StatusTexts.clear();
  LastFailure.reset();
  const DateTimeParts t = DateToParts(DataDate);
  const std::string file = MonthFileName(DataDate);
  ReadMonthFile(file);
  std::optional<HourRecord> stored;
  bool dayEnded = false;
  for (const auto& r : Records) {
    if (SameHour(r.Time, t)) stored = r;
    // An hour-24 line on t's day or a later day of the same month means the year row already
    // covers that day and must be rebuilt after the change.
    dayEnded =
        dayEnded || (r.Time.Hour == 24 && r.Time.Year == t.Year && r.Time.Month == t.Month && r.Time.Day >= t.Day);
  }
  std::string bytes;
  if (hour) {
    const HourRecord record = HourEntry{true, DataDate, *hour}.Record();
    // An identical line needs no rewrite, so the file and the year row are left untouched.
    if (stored && FormatMonthLine(*stored) == FormatMonthLine(record)) return;
    bytes = MergedBytes(record);
  } else {
    // With no hour given, the stored line of that hour is dropped; when there is none, there is
    // nothing to do.
    if (!stored) return;
    bytes = MonthFileHeader();
    for (const auto& r : Records)
      if (Earlier(r.Time, t) || Later(r.Time, t)) bytes += FormatMonthLine(r);
  }
  if (!Replace(file, bytes, KeepsOriginal(t), DataDate)) return;
  if (dayEnded) UpdateAnnualReport(RecordDay(DataDate));
}

HourRecord clsCore_ReportFileB::HourEntry::Record() const {
  HourRecord record;
  record.Exist = exist;
  record.Time = DateToParts(DataDate);
  static_cast<ObservationValues&>(record) = values;
  return record;
}

// Hours later than everything the month file holds go to its end (see the
// day file); anything else is left to the merge.
clsCore_ReportFileB::AppendResult clsCore_ReportFileB::AppendHours(const std::string& file,
                                                                   const std::vector<HourEntry>& hours, size_t first,
                                                                   size_t end) {
  if (!appendable_ || UnreadLines > 0) return AppendResult::kNotAnAppend;
  // As the day file's: the new hours go to the end of Records, and off
  // again when the append does not happen.
  const size_t kept = Records.size();
  const auto takeOff = [this, kept] {
    Records.erase(Records.begin() + static_cast<std::ptrdiff_t>(kept), Records.end());
  };
  std::string lines;
  bool canonical = true;
  for (size_t k = first; k < end; ++k) {
    const HourRecord record = hours[k].Record();
    for (const HourRecord& r : Records) {
      // Each new hour is checked against Records after the hours before it were added, so the run
      // must rise hour by hour; one out of order sends the whole run to the merge.
      if (!Earlier(r.Time, record.Time)) {
        takeOff();
        return AppendResult::kNotAnAppend;
      }
    }
    const std::string line = FormatMonthLine(record);
    lines += line;
    const std::vector<HourRecord> read = ParseMonthFile(MonthFileHeader() + line);
    // A line that reads back as no record makes the file's bytes differ from what its records
    // format to, so it is no longer noted as canonical.
    canonical = canonical && !read.empty();
    Records.insert(Records.end(), read.begin(), read.end());
  }
  // A missing file cannot be busy; a busy one is left to the merge, whose replace reports it.
  if (fileExists_ && IsDataFileBusy(file)) {
    takeOff();
    return AppendResult::kNotAnAppend;
  }
  if (!fileExists_) MakeDataFolderAgain(Path, GroupNo, StatusTexts);
  const platform::AppendOutcome written = DeferredCommit ? DeferredCommit->Append(*this, file, lines, MonthFileHeader())
                                                         : platform::AppendToFile(file, lines, MonthFileHeader());
  if (!written.ok) {
    takeOff();
    ForgetKnownFile(file);
    LogAndNote(GroupNo, FileErrorText(FileTitle(file), written.error), StatusTexts);
    // The failure names the first hour of the run, since no line of it was written.
    LastFailure = Failure{hours[first].DataDate, false, written.error};
    return AppendResult::kFailed;
  }
  NoteMonthFileAppended(file, Records, Records.size() - kept, canonical, written.identity);
  return AppendResult::kAppended;
}

// Merged in memory one after the other; the file gets what writing the
// last of them would write.
bool clsCore_ReportFileB::MergeHours(const std::string& file, const std::vector<HourEntry>& hours, size_t first,
                                     size_t end) {
  // Computed once, from the first hour and Records as read, before the merges below change
  // Records.
  const bool keepOriginal = KeepsOriginal(DateToParts(hours[first].DataDate));
  std::string bytes;
  for (size_t k = first; k < end; ++k) {
    const HourRecord record = hours[k].Record();
    // MergedBytes uses Records as merged up to the previous hour, so these bytes hold every hour
    // of the run.
    if (k + 1 == end) bytes = MergedBytes(record);
    Records = Merged(record);
  }
  return Replace(file, bytes, keepOriginal, hours[first].DataDate);
}

void clsCore_ReportFileB::UpdateAnnualReport(double DataDate) {
  const CivilDateTime day = SplitLocalDate(DataDate);
  // A collector that commits later rebuilds the row at its commit instead of now.
  if (DeferredCommit) {
    DeferredCommit->RebuildYearMonth(*this, day.Year, day.Month);
    return;
  }
  // An unattended collector keeps running whatever kept the year file from
  // being rebuilt; the reason is logged and shown, and the station's next
  // day end or repair rebuilds the month again.
  RebuildYearMonths(*this, {{day.Year, day.Month}}, StatusTexts);
}

}  // namespace orvane
