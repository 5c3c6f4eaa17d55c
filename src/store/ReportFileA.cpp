#include "store/ReportFileA.h"

#include "app/LocalTime.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/DataFileFormat.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/DayMergeRule.h"
#include "store/EventLog.h"
#include "store/HourlyAggregate.h"
#include "store/ReportFileB.h"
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

// Records of another day in a day file: the rewrite does not carry them.
bool HoldsOtherDays(const std::vector<DayRecord>& records, const DateTimeParts& n) {
  for (const auto& r : records)
    if (!SameDay(r.Time, n)) return true;
  return false;
}

}  // namespace

std::string clsCore_ReportFileA::DayFileName(double date) const {
  return DataFilePath(Path, DayFileNameOf(date, GroupNo, ID));
}

void clsCore_ReportFileA::WriteEventLog(std::string_view Text) { ::orvane::WriteEventLog(GroupNo, Text); }

bool clsCore_ReportFileA::ReadFile(const std::string& FileName) {
  auto bytes = platform::ReadWholeFile(FileName);
  DataFileRead<DayRecord> read = bytes ? ReadDayFileText(*bytes) : DataFileRead<DayRecord>{};
  Records = std::move(read.records);
  UnreadLines = read.unreadLines;
  return !Records.empty();
}

double clsCore_ReportFileA::SearchLastDate() {
  const double now = platform::NowLocalDate();
  for (int i = 0; i <= kSearchDays; ++i) {
    const double d = now - i;
    const std::string file = DayFileName(d);
    if (!platform::FileExists(file) || !ReadFile(file)) continue;
    const DayRecord& last = Records.back();
    auto found = TextToDate(PartsToDateText(DateToParts(d)) + " " + PartsToTimeText(last.Time));
    if (!found) continue;
    FileDType = last.DType;
    return *found;
  }
  FileDType = 1;
  return UnixTimeToDate(DateToUnixTime(now) - kFallbackSeconds);
}

bool clsCore_ReportFileA::WriteData(const ObservationRecord& stored) {
  StatusTexts.clear();
  const double DataDate = stored.date;
  const DateTimeParts n = DateToParts(DataDate);
  const std::string file = DayFileName(DataDate);
  if (platform::FileExists(file)) ReadFile(file);

  DayRecord record;
  record.Exist = stored.exist;
  record.Time = n;
  static_cast<ObservationValues&>(record) = stored.values;
  record.DType = stored.DType;
  // The gust's clock time, MaxWindTime seconds after the period began, taken
  // round the clock: a time the station sends far outside its period (or a
  // record at the very end of the link's time range) still names a time of
  // day instead of overflowing.
  const int64_t gustAt =
      int64_t{DateToSecondsOfDay(DataDate)} + stored.MaxWindTime - RecordPeriodSeconds(record.DType);
  record.MaxWindTime = SecondsToTimeParts(static_cast<int32_t>((gustAt % 86400 + 86400) % 86400));

  const DayMergeRule& rule = DayMergeRuleFor(record.DType, n.Minute);
  std::string bytes = DayFileHeader();
  AppendKept(bytes, Records, n, rule.before);
  bytes += FormatDayLine(record);
  AppendKept(bytes, Records, n, rule.after);

  const bool keepOriginal = UnreadLines > 0 || HoldsOtherDays(Records, n);
  if (!Replace(file, Path + kDayMergeWorkFile, bytes, keepOriginal)) return false;

  // The records as the day file now holds them (what a fresh read gives).
  Records = ParseDayFile(bytes);
  LastResult = StoreResult::Stored;
  if (n.Minute == 0) MakeMonthReport(DataDate);
  return true;
}

void clsCore_ReportFileA::DelData(double DataDate) {
  StatusTexts.clear();
  LastResult = StoreResult::Stored;
  const DateTimeParts n = DateToParts(DataDate);
  const std::string file = DayFileName(DataDate);
  if (!platform::FileExists(file)) return;
  ReadFile(file);
  const DayMergeRule& rule = DayMergeRuleFor(1, n.Minute);
  std::string bytes = DayFileHeader();
  AppendKept(bytes, Records, n, rule.before);
  AppendKept(bytes, Records, n, rule.after);
  const bool keepOriginal = UnreadLines > 0 || HoldsOtherDays(Records, n);
  Replace(file, Path + kDayDeleteWorkFile, bytes, keepOriginal);
}

bool clsCore_ReportFileA::Replace(const std::string& file, const std::string& workFile, const std::string& bytes,
                                  bool keepOriginal) {
  const ReplaceResult result = ReplaceThroughWorkFile({file, workFile, false, keepOriginal}, bytes);
  if (!result.keptOriginalAs.empty())
    LogAndNote(GroupNo, OriginalKeptText(FileTitle(file), FileTitle(result.keptOriginalAs)), StatusTexts);
  const ReplaceOutcome outcome = result.outcome;
  LastResult = outcome == ReplaceOutcome::Busy     ? StoreResult::Busy
               : outcome == ReplaceOutcome::Failed ? StoreResult::Failed
                                                   : StoreResult::Stored;
  if (outcome == ReplaceOutcome::Failed) LogAndNote(GroupNo, FileErrorText(FileTitle(file)), StatusTexts);
  if (outcome == ReplaceOutcome::Busy) LogAndNote(GroupNo, FileBusyText(FileTitle(file)), StatusTexts);
  return outcome == ReplaceOutcome::Replaced;
}

void clsCore_ReportFileA::MakeMonthReport(double DataDate) {
  const HourRecord hour = AggregateHour(Records, DateToParts(DataDate));
  clsCore_ReportFileB month;
  month.GroupNo = GroupNo;
  month.ID = ID;
  month.GTempSensor = GTempSensor;
  month.Latitude = Latitude;
  month.Longitude = Longitude;
  month.Path = Path;
  month.WriteData(hour.Exist, DataDate, hour);
  StatusTexts.insert(StatusTexts.end(), month.StatusTexts.begin(), month.StatusTexts.end());
}

}  // namespace orvane
