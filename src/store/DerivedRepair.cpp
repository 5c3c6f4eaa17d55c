#include "store/DerivedRepair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FileSystem.h"
#include "store/AnnualReport.h"
#include "store/DataFileFormat.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/EventLog.h"
#include "store/HourlyAggregate.h"
#include "store/KnownFiles.h"
#include "store/StoreNotices.h"

namespace orvane {
namespace {

constexpr int32_t kHourSeconds = 3600;
// No more days behind the newest one are compared than a station holds.
constexpr double kMostDaysBehind = 61;
// The records one commit holds at most (64 answers of six records): what a
// power cut can take from files appended to since the last commit lies
// within them.
constexpr int kCommitWindowRecords = 64 * 6;

std::string WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return std::string(line);
}

// The lines of a month file as written, without their ends. The store's
// copy of the file gives them while it holds exactly what its records
// format to (and keeps the file known, so that the next repair reads
// nothing); a file written otherwise is read as it stands.
std::set<std::string> MonthLines(const std::string& file) {
  std::set<std::string> lines;
  const KnownMonthFile& known = LoadMonthFile(file);
  if (!known.exists) return lines;
  if (known.canonical) {
    for (const HourRecord& r : known.records) lines.insert(WithoutLineEnd(FormatMonthLine(r)));
    return lines;
  }
  if (auto bytes = platform::ReadWholeFile(file)) {
    std::vector<std::string_view> read = SplitDataLines(*bytes);
    // A last line cut short is written again, even where it reads whole.
    if (known.lastRecordCut && !read.empty()) read.pop_back();
    for (std::string_view line : read) lines.insert(WithoutLineEnd(line));
  }
  return lines;
}

// The hourly records that the day file of the day starting at `dayStart`
// gives, each as the month file should hold it.
std::vector<clsCore_ReportFileB::HourEntry> HoursOfDay(const StationFileSetup& s, double dayStart) {
  const CivilDateTime day = SplitLocalDate(dayStart);
  const std::string file = DataFilePath(s.Path, DayFileName(day.Year, day.Month, day.Day, s.GroupNo, s.ID));
  std::vector<clsCore_ReportFileB::HourEntry> hours;
  const KnownDayFile& known = LoadDayFile(file);
  if (!known.exists) return hours;
  const std::vector<DayRecord>& records = known.records;
  const int32_t startSeconds = DateToUnixTime(dayStart);
  for (const DayRecord& r : records) {
    if (r.Time.Minute != 0 || r.Time.Hour < 1 || r.Time.Hour > 24 || r.Time.Year != day.Year ||
        r.Time.Month != day.Month || r.Time.Day != day.Day)
      continue;
    const HourRecord hour = AggregateHour(records, r.Time);
    hours.push_back({hour.Exist, UnixTimeToDate(startSeconds + r.Time.Hour * kHourSeconds), hour});
  }
  return hours;
}

std::string RepairText(const std::string& monthTitle, int hours) {
  return "[DataRepair]" + monthTitle + "の時間データ" + std::to_string(hours) + "件を日データから作り直しました。";
}

std::string StationKey(const std::string& path, int32_t groupNo, int32_t id) {
  return path + '|' + std::to_string(groupNo) + '|' + std::to_string(id);
}

std::set<std::string>& WholeStations() {
  static std::set<std::string> stations;
  return stations;
}

// By station: the year months whose rebuild failed, each with the year
// file, the errno of its last failed write, and whether the station's
// mark keeps it on the disk.
std::map<std::string, std::map<YearMonth, YearFileInDoubt>>& YearMonthsInDoubt() {
  static std::map<std::string, std::map<YearMonth, YearFileInDoubt>> months;
  return months;
}

// The month of the day starting at `dayStart` and the month before, each
// when the station has its month file (an empty one is none).
std::set<YearMonth> MonthsToCheck(const StationFileSetup& s, double dayStart) {
  const CivilDateTime day = SplitLocalDate(dayStart);
  std::set<YearMonth> months;
  for (const YearMonth& m : {YearMonth{day.Year, day.Month},
                             day.Month == 1 ? YearMonth{day.Year - 1, 12} : YearMonth{day.Year, day.Month - 1}}) {
    const auto file =
        platform::ReadFileIdentity(DataFilePath(s.Path, MonthFileName(m.first, m.second, s.GroupNo, s.ID)));
    if (file && file->size > 0) months.insert(m);
  }
  return months;
}

// How many days before the newest record's day a commit window reaches at
// the observation interval: its records span less than 3 days at 10
// minutes, 8 at 30 and 16 at 60, and a record at 00:00 belongs to the day
// before as any other.
double CommitWindowDays() {
  const int code = Setting.Interval.Code();
  const int minutes = code == 2 ? 60 : code == 1 ? 30 : 10;
  return std::ceil(kCommitWindowRecords * minutes / 1440.0);
}

// The days of the month holding `inMonth` whose hours the start compares
// with its month file: from the day of the file's own last whole hour (a
// power cut takes the end of a month file appended to since the last
// commit, up to days of it; a last line cut short, which may still read,
// is no whole hour and is written again) to the month's last day. A file
// without a whole hour (only its header, or only a line cut short) is
// compared from the month's first day: whatever it lost, its year rows are
// rebuilt from it. With no file (or an empty one), from `firstWhenMissing`
// or the month's first day, whichever is later.
std::pair<double, double> DaysToCompareIn(const StationFileSetup& s, double inMonth, double firstWhenMissing = 0) {
  const CivilDateTime m = SplitLocalDate(inMonth);
  const double first = MakeLocalDate(m.Year, m.Month, 1);
  const double last = first + GregorianMonthDays(m.Year, m.Month) - 1;
  const KnownMonthFile& known = LoadMonthFile(DataFilePath(s.Path, MonthFileName(m.Year, m.Month, s.GroupNo, s.ID)));
  if (!known.exists) return {std::max(first, firstWhenMissing), last};
  const size_t whole = known.records.size() - (known.lastRecordCut ? 1 : 0);
  if (whole == 0) return {first, last};
  const DateTimeParts& t = known.records[whole - 1].Time;
  return {std::clamp(MakeLocalDate(t.Year, t.Month, t.Day), first, last), last};
}

// The days whose hours the start compares with the month files, in time
// order: those of the newest day's month and of the month before, each
// from its own file's last whole hour on (a commit window across a month's
// end appends to both files, and a power cut can keep the one and lose the
// end of the other), up to the newest day; and always the newest day and
// the day before, as any repair.
std::set<double> DaysToCompareAtStart(const StationFileSetup& s, double newestDay) {
  const CivilDateTime newest = SplitLocalDate(newestDay);
  const double monthStart = MakeLocalDate(newest.Year, newest.Month, 1);
  std::set<double> days{newestDay - 1, newestDay};
  for (const double inMonth : {monthStart - 1, newestDay}) {
    // A month before without its file (or with an empty one: a power cut
    // kept its folder entry and lost its data) is one that a commit window
    // may have begun: it cannot reach further back than that window. Most
    // stations have no such file early in a month (a new station, a history
    // that starts in this month).
    const auto [first, last] = DaysToCompareIn(s, inMonth, inMonth < monthStart ? newestDay - CommitWindowDays() : 0);
    for (double day = first; day <= std::min(last, newestDay); day += 1) days.insert(day);
  }
  return days;
}

// Whether the store found that another program wrote the day file of the
// day starting at `dayStart` (the newest day's file is looked at when a
// read is planned, just before the repair).
bool DayFileChangedElsewhere(const StationFileSetup& s, double dayStart) {
  const CivilDateTime day = SplitLocalDate(dayStart);
  return TakeDayFileChangedElsewhere(DataFilePath(s.Path, DayFileName(day.Year, day.Month, day.Day, s.GroupNo, s.ID)));
}

// The day file of `h` is there to say what the hour holds.
bool DayFileThere(const StationFileSetup& s, const MonthHour& h) {
  return LoadDayFile(DataFilePath(s.Path, DayFileName(h.year, h.month, h.day, s.GroupNo, s.ID))).exists;
}

// The month file has a line of `h` that reads.
bool MonthLineThere(const StationFileSetup& s, const MonthHour& h) {
  const KnownMonthFile& known = LoadMonthFile(DataFilePath(s.Path, MonthFileName(h.year, h.month, s.GroupNo, s.ID)));
  for (const HourRecord& r : known.records)
    if (r.Time.Year == h.year && r.Time.Month == h.month && r.Time.Day == h.day && r.Time.Hour == h.hour) return true;
  return false;
}

}  // namespace

void NoteDerivedFilesInDoubt(const std::string& path, int32_t groupNo, int32_t id) {
  WholeStations().erase(StationKey(path, groupNo, id));
}

bool RebuildYearMonths(const StationFileSetup& s, std::set<YearMonth> months, std::vector<std::string>& statusTexts) {
  const std::string key = StationKey(s.Path, s.GroupNo, s.ID);
  auto doubt = YearMonthsInDoubt().find(key);
  if (doubt != YearMonthsInDoubt().end())
    for (const auto& [m, unwritten] : doubt->second) months.insert(m);
  std::map<YearMonth, YearFileInDoubt> failed;
  for (const YearMonth& m : months) {
    const AnnualReportResult rebuilt = MakeAnnualReport(s.Path, m.first, m.second, s.GroupNo, s.ID, s.Latitude,
                                                        s.Longitude, DaysSummarised::kEndedDays);
    ReportAnnualResult(s.GroupNo, rebuilt, statusTexts);
    if (rebuilt.status != AnnualReportStatus::WriteFailed) continue;
    const bool kept = doubt != YearMonthsInDoubt().end() && doubt->second.count(m) && doubt->second.at(m).kept;
    failed[m] = {rebuilt.file, rebuilt.error, kept, m};
  }
  if (failed.empty()) {
    if (doubt != YearMonthsInDoubt().end()) YearMonthsInDoubt().erase(doubt);
    return true;
  }
  YearMonthsInDoubt()[key] = std::move(failed);
  WholeStations().erase(key);
  return false;
}

std::vector<YearFileInDoubt> YearFilesInDoubt() {
  std::map<std::string, YearFileInDoubt> files;
  for (const auto& [station, months] : YearMonthsInDoubt()) {
    for (const auto& [month, unwritten] : months) {
      auto [it, added] = files.emplace(unwritten.file, unwritten);
      it->second.error = unwritten.error;
      it->second.kept = it->second.kept && unwritten.kept;
      it->second.earliest = std::min(it->second.earliest, unwritten.earliest);
    }
  }
  std::vector<YearFileInDoubt> list;
  for (const auto& [file, unwritten] : files) list.push_back(unwritten);
  return list;
}

std::set<YearMonth> YearMonthsInDoubtOf(const StationFileSetup& s) {
  std::set<YearMonth> months;
  const auto doubt = YearMonthsInDoubt().find(StationKey(s.Path, s.GroupNo, s.ID));
  if (doubt != YearMonthsInDoubt().end())
    for (const auto& [m, unwritten] : doubt->second) months.insert(m);
  return months;
}

void NoteYearMonthsKept(const StationFileSetup& s, const std::set<YearMonth>& months) {
  const auto doubt = YearMonthsInDoubt().find(StationKey(s.Path, s.GroupNo, s.ID));
  if (doubt == YearMonthsInDoubt().end()) return;
  for (auto& [m, unwritten] : doubt->second) unwritten.kept = months.count(m) > 0;
}

DerivedRepair RepairDerivedFilesOf(const StationFileSetup& s, double newest, bool checkYear, std::optional<double> from,
                                   const std::set<YearMonth>& markedYearMonths,
                                   const std::set<MonthHour>& removedHours) {
  DerivedRepair result;
  const double newestDay = RecordDay(newest);
  clsCore_ReportFileB month(s);
  const std::string key = StationKey(s.Path, s.GroupNo, s.ID);
  const std::string newestMonth = month.MonthFileName(newest);
  // Both findings are taken, whichever holds.
  const bool dayBeforeChanged = DayFileChangedElsewhere(s, newestDay - 1);
  const bool dayChanged = DayFileChangedElsewhere(s, newestDay);
  if (!checkYear && !from && markedYearMonths.empty() && removedHours.empty() && !dayBeforeChanged && !dayChanged &&
      WholeStations().count(key) && MonthFileKnown(newestMonth))
    return result;
  WholeStations().erase(key);
  // The year months to rebuild (with those that could not be written
  // before): at the start those a commit may have put off, and those whose
  // hours are put back.
  std::set<YearMonth> yearMonths = markedYearMonths;
  if (checkYear)
    for (const YearMonth& m : MonthsToCheck(s, newestDay)) yearMonths.insert(m);
  // The day files' hours by month file, in time order (the days may lie in
  // two months).
  std::map<std::string, std::vector<clsCore_ReportFileB::HourEntry>> byMonthFile;
  std::set<double> days = checkYear ? DaysToCompareAtStart(s, newestDay) : std::set<double>{newestDay - 1, newestDay};
  // Records may have gone in behind the newest one from the mark on.
  if (from)
    for (double d = std::max(RecordDay(*from), newestDay - kMostDaysBehind); d < newestDay; d += 1) days.insert(d);
  // The hours a removal changed: their days are compared, and the year
  // rows of their months rebuilt.
  for (const MonthHour& h : removedHours) {
    days.insert(MakeLocalDate(h.year, h.month, h.day));
    yearMonths.insert({h.year, h.month});
  }
  std::set<MonthHour> given;  // the hours the day files give
  for (const double dayStart : days) {
    for (const auto& hour : HoursOfDay(s, dayStart)) {
      byMonthFile[month.MonthFileName(hour.DataDate)].push_back(hour);
      given.insert(MonthHourOf(hour.DataDate));
    }
  }
  // The line of a removed hour whose full-hour record went goes, as the
  // removal would have taken it out.
  std::map<std::string, int> takenOut;  // by month file
  for (const MonthHour& h : removedHours) {
    if (given.count(h) || !DayFileThere(s, h) || !MonthLineThere(s, h)) continue;
    month.FollowDayFile(MonthHourEnd(h), std::nullopt);
    result.statusTexts.insert(result.statusTexts.end(), month.StatusTexts.begin(), month.StatusTexts.end());
    if (month.LastFailure) {
      result.failure = month.LastFailure;
      return result;
    }
    ++takenOut[month.MonthFileName(MonthHourEnd(h))];
  }

  for (const auto& [file, hours] : byMonthFile) {
    const std::set<std::string> lines = MonthLines(file);
    std::vector<clsCore_ReportFileB::HourEntry> lacking;
    for (const auto& hour : hours)
      if (!lines.count(WithoutLineEnd(FormatMonthLine(hour.Record())))) lacking.push_back(hour);
    if (!lacking.empty()) {
      // The month file takes them as the collection would have written
      // them; a "24:00" hour rebuilds the year file's month as well.
      month.WriteHours(lacking);
      result.statusTexts.insert(result.statusTexts.end(), month.StatusTexts.begin(), month.StatusTexts.end());
      if (month.LastFailure) {
        result.failure = month.LastFailure;
        return result;
      }
      // Hours of a day that has already ended change its year row too.
      const DateTimeParts parts = DateToParts(hours.front().DataDate);
      yearMonths.insert({parts.Year, parts.Month});
    }
    const int changed = static_cast<int>(lacking.size()) + takenOut[file];
    takenOut.erase(file);
    if (changed == 0) continue;
    result.hoursRewritten += changed;
    LogAndNote(s.GroupNo, RepairText(FileTitle(file), changed), result.statusTexts);
  }
  for (const auto& [file, count] : takenOut) {
    result.hoursRewritten += count;
    LogAndNote(s.GroupNo, RepairText(FileTitle(file), count), result.statusTexts);
  }
  if (RebuildYearMonths(s, std::move(yearMonths), result.statusTexts)) WholeStations().insert(key);
  return result;
}

}  // namespace orvane
