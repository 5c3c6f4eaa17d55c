#include "store/ReportFileA.h"

#include <cerrno>
#include <optional>
#include <set>

#include "app/LocalTime.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/AskAgainMarks.h"
#include "store/DataFileFormat.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/DataFolder.h"
#include "store/DayMergeRule.h"
#include "store/DerivedRepair.h"
#include "store/EventLog.h"
#include "store/FileBusyProbe.h"
#include "store/HourlyAggregate.h"
#include "store/KnownFiles.h"
#include "store/MonthHour.h"
#include "store/ReportFileB.h"
#include "store/StoreCommit.h"
#include "store/StoreNotices.h"
#include "store/WorkFileReplace.h"

namespace orvane {
namespace {

constexpr int kSearchDays = 60;
constexpr int32_t kFallbackSeconds = 21600;

bool SameDay(const DateTimeParts& a, const DateTimeParts& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day;
}

// The day's records that the rule keeps before (or after) the new record,
// in file order. Records of another day are not carried over.
void AppendKept(std::string& bytes, const std::vector<DayRecord>& records, const DateTimeParts& n,
                bool (*keep)(int, int, int, int)) {
  for (const auto& r : records)
    if (SameDay(r.Time, n) && keep(r.Time.Hour, r.Time.Minute, n.Hour, n.Minute)) bytes += FormatDayLine(r);
}

// The months of the days that the records from `first` up to `end` end
// (a record at 00:00 closes the day before with its "24:00" hour): their
// year rows are rebuilt from the month file.
std::set<YearMonth> DayEndMonths(const std::vector<ObservationRecord>& records, size_t first, size_t end) {
  std::set<YearMonth> months;
  for (size_t k = first; k < end; ++k) {
    if (DateToParts(records[k].date).Hour != 24) continue;
    const CivilDateTime day = SplitLocalDate(records[k].date - 1.0);
    months.insert({day.Year, day.Month});
  }
  return months;
}

// The full hour that ends the hour a record at `t` belongs to (hour 24 for
// the hour ending at midnight; as AggregateHour counts them), 0 for a line
// at 00:00 of its own date, which belongs to no hour of that day.
int32_t HourEndOf(const DateTimeParts& t) { return t.Minute == 0 ? t.Hour : t.Hour + 1; }

// Records of another day in a day file: the rewrite does not carry them.
bool HoldsOtherDays(const std::vector<DayRecord>& records, const DateTimeParts& n) {
  for (const auto& r : records)
    if (!SameDay(r.Time, n)) return true;
  return false;
}

}  // namespace

clsCore_ReportFileA::clsCore_ReportFileA(const StationFileSetup& setup) : StationFileSetup(setup) {
  RemoveReplaceLeftovers(Path);
}

std::string clsCore_ReportFileA::DayFileName(double date) const {
  return DataFilePath(Path, DayFileNameOf(date, GroupNo, ID));
}

void clsCore_ReportFileA::WriteEventLog(std::string_view Text) { ::orvane::WriteEventLog(GroupNo, Text); }

bool clsCore_ReportFileA::ReadFile(const std::string& FileName) {
  const KnownDayFile& known = LoadDayFile(FileName);
  Records = known.records;
  UnreadLines = known.unreadLines;
  fileExists_ = known.exists;
  appendable_ = known.exists ? known.canonical : true;
  lastRecordCut_ = known.lastRecordCut;
  return !Records.empty();
}

double clsCore_ReportFileA::SearchLastDate() {
  const double now = platform::NowLocalDate();
  for (int i = 0; i <= kSearchDays; ++i) {
    const double d = now - i;
    const std::string file = DayFileName(d);
    if (!ReadFile(file)) continue;
    const size_t whole = Records.size() - (lastRecordCut_ ? 1 : 0);
    if (whole == 0) continue;
    const DayRecord& last = Records[whole - 1];
    auto found = TextToDate(PartsToDateText(DateToParts(d)) + " " + PartsToTimeText(last.Time));
    if (!found) continue;
    FileDType = last.DType;
    LastDateFound = true;
    return *found;
  }
  FileDType = 1;
  LastDateFound = false;
  return UnixTimeToDate(DateToUnixTime(now) - kFallbackSeconds);
}

DayRecord clsCore_ReportFileA::DayRecordOf(const ObservationRecord& stored) const {
  const double DataDate = stored.date;
  DayRecord record;
  record.Exist = stored.exist;
  record.Time = DateToParts(DataDate);
  static_cast<ObservationValues&>(record) = stored.values;
  record.DType = stored.DType;
  // The gust's clock time, MaxWindTime seconds after the period began, taken
  // round the clock: a time the station sends far outside its period (or a
  // record at the very end of the link's time range) still names a time of
  // day instead of overflowing.
  const int64_t gustAt = int64_t{DateToSecondsOfDay(DataDate)} + stored.MaxWindTime - RecordPeriodSeconds(record.DType);
  record.MaxWindTime = SecondsToTimeParts(static_cast<int32_t>((gustAt % 86400 + 86400) % 86400));
  return record;
}

std::string clsCore_ReportFileA::MergedBytes(const DayRecord& record) const {
  const DateTimeParts& n = record.Time;
  const DayMergeRule& rule = DayMergeRuleFor(record.DType, n.Minute);
  std::string bytes = DayFileHeader();
  AppendKept(bytes, Records, n, rule.before);
  bytes += FormatDayLine(record);
  AppendKept(bytes, Records, n, rule.after);
  return bytes;
}

bool clsCore_ReportFileA::WriteData(const ObservationRecord& stored) {
  StatusTexts.clear();
  LastError = 0;
  FailedAt = stored.date;
  const DayRecord record = DayRecordOf(stored);
  const DateTimeParts& n = record.Time;
  const std::string file = DayFileName(stored.date);
  if (platform::FileExists(file)) ReadFile(file);
  const std::string bytes = MergedBytes(record);
  const bool keepOriginal = UnreadLines > 0 || HoldsOtherDays(Records, n);
  if (!Replace(file, Path + kDayMergeWorkFile, bytes, keepOriginal)) return false;

  // The records as the day file now holds them (what a fresh read gives).
  Records = ParseDayFile(bytes);
  LastResult = StoreResult::Stored;
  if (n.Minute == 0) MakeMonthReport(stored.date);
  return true;
}

std::vector<DayRecord> clsCore_ReportFileA::Merged(const DayRecord& record) const {
  const DateTimeParts& n = record.Time;
  const DayMergeRule& rule = DayMergeRuleFor(record.DType, n.Minute);
  std::vector<DayRecord> merged;
  merged.reserve(Records.size() + 1);
  for (const auto& r : Records)
    if (SameDay(r.Time, n) && rule.before(r.Time.Hour, r.Time.Minute, n.Hour, n.Minute)) merged.push_back(r);
  // The new record as a read of its line gives it back (a missing-record
  // line gives nothing).
  for (auto& r : ParseDayFile(DayFileHeader() + FormatDayLine(record))) merged.push_back(std::move(r));
  for (const auto& r : Records)
    if (SameDay(r.Time, n) && rule.after(r.Time.Hour, r.Time.Minute, n.Hour, n.Minute)) merged.push_back(r);
  return merged;
}

int clsCore_ReportFileA::WriteRecords(const std::vector<ObservationRecord>& records) {
  StatusTexts.clear();
  LastResult = StoreResult::Stored;
  LastError = 0;
  FailedAt = 0;
  MarkNotKept = false;
  int stored = 0;
  for (size_t i = 0; i < records.size();) {
    const std::string file = DayFileName(records[i].date);
    FailedAt = records[i].date;
    size_t j = i;
    while (j < records.size() && DayFileName(records[j].date) == file) ++j;
    // Hours that end days behind the newest record change year rows that
    // only the commit rebuilds: the mark keeps their months till then, or
    // none of the day file's records go in.
    if (DeferredCommit && FlushAppendsAtOnce) {
      const std::set<YearMonth> months = DayEndMonths(records, i, j);
      if (!months.empty()) {
        LastError = DeferredCommit->Marks().KeepYearMonths(*this, months, StatusTexts);
        if (LastError != 0) {
          LastResult = StoreResult::Failed;
          MarkNotKept = true;
          return stored;
        }
      }
    }
    // What went into another day's file reaches the disk ahead of this one.
    if (DeferredCommit && !DeferredCommit->BeforeDayFile(*this, file, LastError)) {
      LastResult = StoreResult::Failed;
      return stored;
    }
    ReadFile(file);
    std::vector<clsCore_ReportFileB::HourEntry> hours;
    const AppendResult appended = AppendRecords(file, records, i, j, hours);
    if (appended == AppendResult::kFailed ||
        (appended == AppendResult::kNotAnAppend && !MergeRecords(file, records, i, j, hours))) {
      NoteDerivedFilesInDoubt(Path, GroupNo, ID);
      return stored;
    }
    // No month hour reaches the disk ahead of the records it comes from.
    if (appended == AppendResult::kAppended && DeferredCommit && FlushAppendsAtOnce &&
        !DeferredCommit->FlushNow(*this, file, LastError)) {
      LastResult = StoreResult::Failed;
      return stored;
    }
    stored += static_cast<int>(j - i);
    // The month file follows its day file to disk.
    if (!hours.empty()) {
      clsCore_ReportFileB month = MonthFile();
      month.WriteHours(hours);
      if (!NoteMonthResult(month)) {
        NoteDerivedFilesInDoubt(Path, GroupNo, ID);
        return stored;
      }
    }
    i = j;
  }
  LastResult = StoreResult::Stored;
  FailedAt = 0;
  return stored;
}

// Records newer than everything their day file holds (the common case: a
// collection goes on after the newest stored record) go to its end: the
// file then holds what the merge would write, without being read and
// rewritten. Anything else is left to the merge.
clsCore_ReportFileA::AppendResult clsCore_ReportFileA::AppendRecords(
    const std::string& file, const std::vector<ObservationRecord>& records, size_t first, size_t end,
    std::vector<clsCore_ReportFileB::HourEntry>& hours) {
  if (!appendable_ || UnreadLines > 0) return AppendResult::kNotAnAppend;
  // The new records go to the end of Records as their lines go to the
  // file's; whatever stops the append takes them off again.
  const size_t kept = Records.size();
  const auto takeOff = [this, kept] {
    Records.erase(Records.begin() + static_cast<std::ptrdiff_t>(kept), Records.end());
  };
  std::string lines;
  bool canonical = true;
  std::vector<clsCore_ReportFileB::HourEntry> ended;
  for (size_t k = first; k < end; ++k) {
    const DayRecord record = DayRecordOf(records[k]);
    const DateTimeParts& n = record.Time;
    const DayMergeRule& rule = DayMergeRuleFor(record.DType, n.Minute);
    for (const DayRecord& r : Records) {
      if (!SameDay(r.Time, n) || !rule.before(r.Time.Hour, r.Time.Minute, n.Hour, n.Minute)) {
        takeOff();
        return AppendResult::kNotAnAppend;
      }
    }
    const std::string line = FormatDayLine(record);
    lines += line;
    // The record as a read of its line gives it back; a missing-record line
    // gives nothing, and the next merge leaves it out.
    const std::vector<DayRecord> read = ParseDayFile(DayFileHeader() + line);
    canonical = canonical && !read.empty();
    Records.insert(Records.end(), read.begin(), read.end());
    if (n.Minute != 0) continue;
    const HourRecord hour = AggregateHour(Records, n);
    ended.push_back({hour.Exist, records[k].date, hour});
  }
  // A file held open elsewhere, and everything it brings, is the merge's.
  if (fileExists_ && IsDataFileBusy(file)) {
    takeOff();
    return AppendResult::kNotAnAppend;
  }
  // A new file is the first one of the day: the data folder may be gone.
  if (!fileExists_) MakeDataFolderAgain(Path, GroupNo, StatusTexts);
  const platform::AppendOutcome written = DeferredCommit ? DeferredCommit->Append(*this, file, lines, DayFileHeader())
                                                         : platform::AppendToFile(file, lines, DayFileHeader());
  if (!written.ok) {
    takeOff();
    ForgetKnownFile(file);
    LastResult = StoreResult::Failed;
    LastError = written.error;
    LogAndNote(GroupNo, FileErrorText(FileTitle(file), written.error), StatusTexts);
    return AppendResult::kFailed;
  }
  NoteDayFileAppended(file, Records, Records.size() - kept, canonical, written.identity);
  hours.insert(hours.end(), ended.begin(), ended.end());
  return AppendResult::kAppended;
}

// The records merged in memory one after the other; the file gets what
// writing the last of them would write. The hourly record of a full hour is
// built from the day as it stands right after that record.
bool clsCore_ReportFileA::MergeRecords(const std::string& file, const std::vector<ObservationRecord>& records,
                                       size_t first, size_t end, std::vector<clsCore_ReportFileB::HourEntry>& hours) {
  const bool keepOriginal = UnreadLines > 0 || HoldsOtherDays(Records, DateToParts(records[first].date));
  std::string bytes;
  for (size_t k = first; k < end; ++k) {
    const DayRecord record = DayRecordOf(records[k]);
    if (k + 1 == end) bytes = MergedBytes(record);
    Records = Merged(record);
    if (record.Time.Minute != 0) continue;
    const HourRecord hour = AggregateHour(Records, record.Time);
    hours.push_back({hour.Exist, records[k].date, hour});
  }
  return Replace(file, Path + kDayMergeWorkFile, bytes, keepOriginal);
}

bool clsCore_ReportFileA::NoteMonthResult(const clsCore_ReportFileB& month) {
  StatusTexts.insert(StatusTexts.end(), month.StatusTexts.begin(), month.StatusTexts.end());
  if (!month.LastFailure) return true;
  // A busy month file stops this station only (a busy day file stops every
  // group): it counts as a failed write whose cause is the busy file.
  LastResult = StoreResult::Failed;
  LastError = month.LastFailure->busy ? EBUSY : month.LastFailure->error;
  FailedAt = month.LastFailure->DataDate;
  return false;
}

void clsCore_ReportFileA::DelData(double DataDate) {
  StatusTexts.clear();
  LastResult = StoreResult::Stored;
  LastError = 0;
  FailedAt = DataDate;
  const DateTimeParts n = DateToParts(DataDate);
  const std::string file = DayFileName(DataDate);
  if (!platform::FileExists(file)) return;
  ReadFile(file);
  // An empty day file holds nothing to take out, as a missing one.
  if (!fileExists_) return;
  const DayMergeRule& rule = DayMergeRuleFor(1, n.Minute);
  std::string bytes = DayFileHeader();
  AppendKept(bytes, Records, n, rule.before);
  AppendKept(bytes, Records, n, rule.after);
  const bool keepOriginal = UnreadLines > 0 || HoldsOtherDays(Records, n);
  // The month-file hours of the records taken out.
  std::set<MonthHour> hours;
  for (const auto& r : Records)
    if (SameDay(r.Time, n) && !rule.before(r.Time.Hour, r.Time.Minute, n.Hour, n.Minute) &&
        !rule.after(r.Time.Hour, r.Time.Minute, n.Hour, n.Minute))
      if (const int32_t end = HourEndOf(r.Time); end > 0) hours.insert({n.Year, n.Month, n.Day, end});
  // A mark that cannot be written is said once in the run; the removal
  // goes on, as the station's gap is what the operator asked to see.
  if (Marks && !hours.empty()) Marks->KeepRemovedHours(*this, hours, StatusTexts);
  if (!Replace(file, Path + kDayDeleteWorkFile, bytes, keepOriginal)) return;

  // The month file follows the day file to disk: each hour a record was
  // taken out of is formed again from the records left, or goes when its
  // full-hour record went (Records stays the day as read).
  const std::vector<DayRecord> left = ParseDayFile(bytes);
  for (const MonthHour& hour : hours) {
    const HourRecord formed = AggregateHour(left, {hour.year, hour.month, hour.day, hour.hour, 0, 0});
    clsCore_ReportFileB month = MonthFile();
    month.FollowDayFile(MonthHourEnd(hour), formed.Exist ? std::optional<ObservationValues>(formed) : std::nullopt);
    if (!NoteMonthResult(month)) {
      NoteDerivedFilesInDoubt(Path, GroupNo, ID);
      return;
    }
  }
  // A year row that could not follow keeps the hours named: the next
  // repair forms them and rebuilds the row again.
  if (Marks && !YearMonthsInDoubtOf(*this).count({n.Year, n.Month})) Marks->RemovedHoursFollowed(*this, hours);
}

bool clsCore_ReportFileA::Replace(const std::string& file, const std::string& workFile, const std::string& bytes,
                                  bool keepOriginal) {
  MakeDataFolderAgain(Path, GroupNo, StatusTexts);
  const ReplaceResult result = ReplaceThroughWorkFile({file, workFile, false, keepOriginal}, bytes);
  ForgetKnownFile(file);
  if (!result.keptOriginalAs.empty())
    LogAndNote(GroupNo, OriginalKeptText(FileTitle(file), FileTitle(result.keptOriginalAs)), StatusTexts);
  const ReplaceOutcome outcome = result.outcome;
  LastResult = outcome == ReplaceOutcome::Busy     ? StoreResult::Busy
               : outcome == ReplaceOutcome::Failed ? StoreResult::Failed
                                                   : StoreResult::Stored;
  LastError = outcome == ReplaceOutcome::Failed ? result.error : 0;
  if (outcome == ReplaceOutcome::Failed) LogAndNote(GroupNo, FileErrorText(FileTitle(file), result.error), StatusTexts);
  if (outcome == ReplaceOutcome::Busy) LogAndNote(GroupNo, FileBusyText(FileTitle(file)), StatusTexts);
  return outcome == ReplaceOutcome::Replaced;
}

clsCore_ReportFileB clsCore_ReportFileA::MonthFile() const {
  clsCore_ReportFileB month(*this);
  month.DeferredCommit = DeferredCommit;
  return month;
}

void clsCore_ReportFileA::MakeMonthReport(double DataDate) {
  const HourRecord hour = AggregateHour(Records, DateToParts(DataDate));
  clsCore_ReportFileB month = MonthFile();
  month.WriteData(hour.Exist, DataDate, hour);
  NoteMonthResult(month);
}

}  // namespace orvane
