// A day file as it may lie on disk (edited by hand, cut short, a flipped
// byte): its reader, and the merge and deletion of a record into it, which
// go on to the hourly record of the month file on a full hour. A merge
// loses no record: every record of the day that the new one does not
// replace is still there, and a file that was not read whole (or held
// other days) lies next to it under a ".broken" name, byte for byte. The
// repair of the month and year files from the day file reads it too, and
// so does the look for missing records from a station's "ask again" mark,
// which the same bytes stand for.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/FileSystem.h"
#include "store/AskAgainMark.h"
#include "store/AskAgainMarks.h"
#include "store/DataFileFormat.h"
#include "store/DayMergeRule.h"
#include "store/DerivedRepair.h"
#include "store/ReportFileA.h"

using namespace orvane;

namespace {

constexpr int64_t kNowUtc = 1153380000;  // 2006-07-20 16:20 JST
constexpr const char* kDayFile = "D060720_0102.csv";

// What the merge of a record at `n` (of type `dtype`) must keep of `before`.
void CheckNothingLost(std::string_view before, const DateTimeParts& n, int dtype) {
  const DataFileRead<DayRecord> old = ReadDayFileText(before);
  const auto merged = platform::ReadWholeFile(fuzz::ScratchPath(kDayFile));
  if (!merged) __builtin_trap();
  const std::vector<DayRecord> now = ParseDayFile(*merged);
  const DayMergeRule& rule = DayMergeRuleFor(dtype, n.Minute);
  bool otherDays = false;
  for (const DayRecord& r : old.records) {
    if (r.Time.Year != n.Year || r.Time.Month != n.Month || r.Time.Day != n.Day) {
      otherDays = true;
      continue;
    }
    const int H = r.Time.Hour, M = r.Time.Minute;
    if (!rule.before(H, M, n.Hour, n.Minute) && !rule.after(H, M, n.Hour, n.Minute)) continue;
    bool found = false;
    for (const DayRecord& k : now) found = found || (k.Time.Hour == H && k.Time.Minute == M);
    if (!found) __builtin_trap();
  }
  if ((old.unreadLines > 0 || otherDays) && !fuzz::KeptWhenRewritten(kDayFile, before)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scene(kNowUtc);

  fuzz::FuzzInput in(data, size);
  const int hour = in.Pick(0, 24);
  const int minute = in.Pick(0, 5) * 10;
  const int dtype = in.Pick(0, 2) == 0 ? 1 : (in.Pick(0, 1) ? 3 : 6);
  const bool exist = in.Byte() & 1;
  const bool deleteFirst = in.Byte() & 1;
  const std::string_view bytes = in.Rest();

  (void)ReadDayFileText(bytes);

  fuzz::ClearScratchFolder();
  fuzz::WriteScratchFile(kDayFile, bytes);
  Setting = SystemSetting{};
  Setting.DataFolder = fuzz::ScratchFolder() + "/";

  const double date = MakeLocalDate(2006, 7, 20, 0, 0, 0) + (hour * 60 + minute) / 1440.0;
  clsCore_ReportFileA file;
  file.GroupNo = 1;
  file.ID = 2;
  file.Path = fuzz::ScratchFolder() + "/";
  file.Latitude = 35.7;
  file.Longitude = 139.7;
  if (deleteFirst) file.DelData(date);
  const bool stored = file.WriteData(ObservationRecord{exist, date, fuzz::Reading(), 125, static_cast<int16_t>(dtype)});
  const DateTimeParts n = DateToParts(date);
  if (stored && !deleteFirst && n.Day == 20) CheckNothingLost(bytes, n, dtype);

  clsCore_ReportFileA reader;
  reader.GroupNo = 1;
  reader.ID = 2;
  reader.Path = file.Path;
  reader.ReadFile(fuzz::ScratchPath(kDayFile));
  (void)reader.SearchLastDate();
  const StationFileSetup station{1, 2, file.Path, false, 35.7, 139.7};
  (void)RepairDerivedFilesOf(station, date, true);

  // The same bytes as the station's "ask again" mark: read, and the day
  // files looked at from it on.
  fuzz::WriteScratchFile(AskAgainMarkName(1, 2), bytes);
  AskAgainMarks marks;
  if (const std::optional<double> mark = marks.From(station)) {
    (void)FirstRecordMissing(station, *mark, date, 600);
    (void)RepairDerivedFilesOf(station, date, false, mark, marks.YearMonths(station));
  }
  (void)RepairDerivedFilesOf(station, date, false, std::nullopt, {}, marks.RemovedHours(station));
  // What a read of it writes back reads as written, and a line it could
  // not read is shown short and plain.
  if (const std::optional<AskAgainMarkFile> parsed = ParseAskAgainMark(bytes)) {
    if (ParseAskAgainMark(FormatAskAgainMark(*parsed)) != parsed) __builtin_trap();
  }
  const AskAgainMarkReading reading = ReadAskAgainMark(bytes);
  if (ParseAskAgainMark(FormatAskAgainMark(reading.mark)).value_or(AskAgainMarkFile{}) != reading.mark &&
      (reading.mark.from || !reading.mark.yearMonths.empty() || !reading.mark.removedHours.empty()))
    __builtin_trap();
  if (reading.badLine && reading.badLine->size() > kMarkLineShown + 3) __builtin_trap();
  return 0;
}
