#include "store/ReportFileB.h"

#include "platform/FileSystem.h"
#include "store/AnnualReport.h"
#include "store/DataFileFormat.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "app/LocalTime.h"
#include "store/EventLog.h"
#include "store/StoreNotices.h"
#include "store/WorkFileReplace.h"

namespace orvane {
namespace {

bool Earlier(const DateTimeParts& r, const DateTimeParts& t) {
  if (r.Year <= t.Year && r.Month <= t.Month && r.Day < t.Day) return true;
  return r.Year == t.Year && r.Month == t.Month && r.Day == t.Day && r.Hour < t.Hour;
}

bool SameHour(const DateTimeParts& r, const DateTimeParts& t) {
  return r.Year == t.Year && r.Month == t.Month && r.Day == t.Day && r.Hour == t.Hour;
}

bool Later(const DateTimeParts& r, const DateTimeParts& t) {
  if (r.Year == t.Year && r.Month == t.Month && r.Day == t.Day && r.Hour > t.Hour) return true;
  return r.Year == t.Year && r.Month == t.Month && r.Day > t.Day;
}

}  // namespace

std::string clsCore_ReportFileB::MonthFileName(double date) const {
  return DataFilePath(Path, MonthFileNameOf(date, GroupNo, ID));
}

void clsCore_ReportFileB::WriteEventLog(std::string_view Text) { ::orvane::WriteEventLog(GroupNo, Text); }

bool clsCore_ReportFileB::ReadMonthFile(const std::string& FileName) {
  auto bytes = platform::ReadWholeFile(FileName);
  DataFileRead<HourRecord> read = bytes ? ReadMonthFileText(*bytes) : DataFileRead<HourRecord>{};
  Records = std::move(read.records);
  UnreadLines = read.unreadLines;
  return !Records.empty();
}

void clsCore_ReportFileB::WriteData(bool exist, double DataDate, const ObservationValues& values) {
  StatusTexts.clear();
  const DateTimeParts t = DateToParts(DataDate);
  const std::string file = MonthFileName(DataDate);
  if (platform::FileExists(file)) ReadMonthFile(file);

  HourRecord record;
  record.Exist = exist;
  record.Time = t;
  static_cast<ObservationValues&>(record) = values;

  // Earlier hours, the new one, later hours of the month; a stored record of
  // the same hour is replaced. Filtering (rather than stopping at the first
  // later record) keeps every record even in a file out of order.
  std::string bytes = MonthFileHeader();
  for (const auto& r : Records)
    if (Earlier(r.Time, t)) bytes += FormatMonthLine(r);
  bytes += FormatMonthLine(record);
  for (const auto& r : Records)
    if (Later(r.Time, t)) bytes += FormatMonthLine(r);

  // What the rewrite leaves out besides the replaced hour keeps the original.
  bool keepOriginal = UnreadLines > 0;
  for (const auto& r : Records)
    keepOriginal = keepOriginal || !(Earlier(r.Time, t) || Later(r.Time, t) || SameHour(r.Time, t));

  const ReplaceResult result = ReplaceThroughWorkFile({file, Path + kMonthMergeWorkFile, true, keepOriginal}, bytes);
  if (!result.keptOriginalAs.empty())
    LogAndNote(GroupNo, OriginalKeptText(FileTitle(file), FileTitle(result.keptOriginalAs)), StatusTexts);
  const ReplaceOutcome outcome = result.outcome;
  if (outcome == ReplaceOutcome::Busy) {
    LogAndNote(GroupNo, FileBusyText(FileTitle(file)), StatusTexts);
    return;
  }
  if (outcome == ReplaceOutcome::Failed) {
    LogAndNote(GroupNo, FileErrorText(FileTitle(file)), StatusTexts);
    return;
  }
  if (t.Hour == 24) UpdateAnnualReport(DataDate - 1.0);
}

void clsCore_ReportFileB::UpdateAnnualReport(double DataDate) {
  const CivilDateTime day = SplitLocalDate(DataDate);
  // An unattended collector keeps running whatever kept the year file from
  // being rebuilt; the reason is logged and shown.
  ReportAnnualResult(GroupNo, MakeAnnualReport(Path, day.Year, day.Month, GroupNo, ID, Latitude, Longitude),
                     StatusTexts);
}

}  // namespace orvane
