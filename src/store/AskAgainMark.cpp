#include "store/AskAgainMark.h"

#include <algorithm>
#include <cerrno>
#include <set>

#include "app/LocalTime.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/DataFolder.h"
#include "store/KnownFiles.h"
#include "store/StoreNotices.h"

namespace orvane {
namespace {

constexpr int64_t kDaySeconds = 86400;
// As far back as the newest stored record is looked for: a station holds
// no more than that to give again.
constexpr int64_t kLookBackDays = 61;

std::string MarkPath(const StationFileSetup& s) { return DataFilePath(s.Path, AskAgainMarkName(s.GroupNo, s.ID)); }

std::string TwoDigits(int32_t n) {
  return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The link times of the whole records of a day file.
std::set<int64_t> RecordTimes(const std::string& path) {
  std::set<int64_t> times;
  const KnownDayFile& known = LoadDayFile(path);
  const size_t whole = known.records.size() - (known.lastRecordCut ? 1 : 0);
  for (size_t i = 0; i < whole; ++i) {
    const DateTimeParts& t = known.records[i].Time;
    times.insert(DateToUnixTime(MakeLocalDate(t.Year, t.Month, t.Day, t.Hour, t.Minute)));
  }
  return times;
}

}  // namespace

std::string AskAgainMarkName(int32_t groupNo, int32_t stationNo) {
  return "Refetch_" + TwoDigits(groupNo) + TwoDigits(stationNo) + ".txt";
}

std::optional<double> ParseAskAgainMark(std::string_view bytes) {
  // One line as written; anything longer is not ours.
  if (bytes.size() > 64) return std::nullopt;
  while (!bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n')) bytes.remove_suffix(1);
  const std::optional<double> date = ParseLocalDateTime(std::string(bytes));
  // Within the link's time range (1970 to 2037), as every record is.
  if (!date || *date < MakeLocalDate(1970, 1, 2) || *date > MakeLocalDate(2037, 12, 31)) return std::nullopt;
  return date;
}

std::optional<double> ReadAskAgainMark(const StationFileSetup& station) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(MarkPath(station));
  if (!bytes) return std::nullopt;
  // A mark that does not say from when asks from as far back as is looked.
  return ParseAskAgainMark(*bytes).value_or(MakeLocalDate(1970, 1, 2));
}

int KeepAskAgainMark(const StationFileSetup& station, double from, std::vector<std::string>& notes) {
  const std::optional<double> mark = ReadAskAgainMark(station);
  if (mark && DateToUnixTime(*mark) <= DateToUnixTime(from)) return 0;
  MakeDataFolderAgain(station.Path, station.GroupNo, notes);
  int error = 0;
  const std::string path = MarkPath(station);
  if (platform::ReplaceFileAtomic(path, FormatLocalDateTime(from) + "\r\n", &error)) return 0;
  if (error == 0) error = EIO;
  LogAndNote(station.GroupNo, FileErrorText(FileTitle(path), error), notes);
  return error;
}

void RemoveAskAgainMark(const StationFileSetup& station) { platform::RemoveFile(MarkPath(station)); }

double FirstRecordMissing(const StationFileSetup& s, double from, double newest, int intervalSeconds) {
  const int64_t step = intervalSeconds > 0 ? intervalSeconds : 600;
  const int64_t last = DateToUnixTime(newest);
  int64_t t = DateToUnixTime(from);
  t = std::max(t, last - kLookBackDays * kDaySeconds);
  // On the interval's marks, as every record of the station is.
  t = (t + step - 1) / step * step;
  std::string loaded;
  std::set<int64_t> times;
  for (; t <= last; t += step) {
    const std::string file =
        DataFilePath(s.Path, DayFileNameOf(UnixTimeToDate(static_cast<int32_t>(t)), s.GroupNo, s.ID));
    if (file != loaded) {
      times = RecordTimes(file);
      loaded = file;
    }
    if (!times.count(t)) break;
  }
  return UnixTimeToDate(static_cast<int32_t>(t));
}

}  // namespace orvane
