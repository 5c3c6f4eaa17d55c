#include "store/AskAgainMarks.h"

#include <algorithm>
#include <cerrno>

#include "app/LocalTime.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "store/BrokenOriginal.h"
#include "store/DataFileText.h"
#include "store/DataFiles.h"
#include "store/DataFolder.h"
#include "store/DerivedRepair.h"
#include "store/EventLog.h"
#include "store/StoreNotices.h"

namespace orvane {

namespace {

std::string MarkPath(const StationFileSetup& s) { return DataFilePath(s.Path, AskAgainMarkName(s.GroupNo, s.ID)); }

int64_t LinkTime(double date) { return DateToUnixTime(date); }
double LocalDate(int64_t t) { return UnixTimeToDate(static_cast<int32_t>(t)); }

bool Empty(const AskAgainMarkFile& mark) { return !mark.from && mark.yearMonths.empty(); }

// A side name for a mark that cannot be removed, not taken yet.
std::optional<std::string> FreeSideName(const std::string& path) {
  const double now = platform::NowLocalDate();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string side = BrokenSideName(path, now, attempt);
    if (!platform::FileExists(side) && !platform::DirectoryExists(side)) return side;
  }
  return std::nullopt;
}

}  // namespace

AskAgainMarks::Station& AskAgainMarks::Of(const StationFileSetup& station) {
  Station& s = stations_[MarkPath(station)];
  s.setup = station;
  return s;
}

void AskAgainMarks::Load(Station& s) {
  if (s.loaded) return;
  s.loaded = true;
  const std::string path = MarkPath(s.setup);
  int error = 0;
  const std::optional<std::string> bytes = platform::ReadWholeFile(path, error);
  if (!bytes && (error == ENOENT || error == ENOTDIR)) return;
  s.onDisk = true;
  // Whatever it held may still be missing: it asks from as far back as
  // is looked.
  const std::optional<AskAgainMarkFile> parsed = bytes ? ParseAskAgainMark(*bytes) : std::nullopt;
  if (parsed) {
    s.mark = s.disk = *parsed;
    return;
  }
  s.mark.from = AskAgainLookBackStart();
  s.disk = s.mark;
  WriteEventLog(s.setup.GroupNo, bytes ? AskAgainMarkWithoutDateText(FileTitle(path))
                                       : AskAgainMarkUnreadableText(FileTitle(path), error));
}

std::optional<double> AskAgainMarks::From(const StationFileSetup& station) {
  Station& s = Of(station);
  Load(s);
  return s.mark.from;
}

std::set<YearMonth> AskAgainMarks::YearMonths(const StationFileSetup& station) {
  Station& s = Of(station);
  Load(s);
  return s.mark.yearMonths;
}

void AskAgainMarks::ReadPlanned(const StationFileSetup& station, double start, std::optional<double> newest,
                                int intervalSeconds) {
  Station& s = Of(station);
  Load(s);
  s.reading = true;
  s.newest = newest ? std::optional<int64_t>(LinkTime(*newest)) : std::nullopt;
  s.pending = s.committed = LinkTime(start);
  // A read that starts after a record the mark finds missing leaves that
  // record asked for: its answers do not move the mark. The mark looks no
  // further back than the store does.
  std::optional<double> from = s.mark.from;
  if (from && newest) from = AskAgainLooksFrom(*from, *newest);
  s.moves = !from || s.pending <= LinkTime(*from) ||
            LinkTime(FirstRecordMissing(station, *from, LocalDate(s.pending - 1), intervalSeconds)) >= s.pending;
}

bool AskAgainMarks::Behind(const StationFileSetup& station, double date) {
  const Station& s = Of(station);
  return s.reading && s.newest && LinkTime(date) < *s.newest;
}

void AskAgainMarks::Stored(const StationFileSetup& station, double date) {
  Station& s = Of(station);
  if (s.reading) s.newest = std::max(s.newest.value_or(LinkTime(date)), LinkTime(date));
}

void AskAgainMarks::Answered(const StationFileSetup& station, double from, double to) {
  Station& s = Of(station);
  if (s.reading && LinkTime(from) == s.pending) s.pending = std::max(s.pending, LinkTime(to));
}

int AskAgainMarks::KeepFrom(const StationFileSetup& station, double from, std::vector<std::string>& notes) {
  Station& s = Of(station);
  Load(s);
  // What this process holds never asks for less than the disk's mark.
  if (s.mark.from && LinkTime(*s.mark.from) <= LinkTime(from)) return 0;
  AskAgainMarkFile next = s.mark;
  next.from = from;
  return Put(s, next, notes);
}

int AskAgainMarks::KeepYearMonths(const StationFileSetup& station, const std::set<YearMonth>& months,
                                  std::vector<std::string>& notes) {
  Station& s = Of(station);
  Load(s);
  if (std::includes(s.disk.yearMonths.begin(), s.disk.yearMonths.end(), months.begin(), months.end())) return 0;
  AskAgainMarkFile next = s.mark;
  next.yearMonths.insert(months.begin(), months.end());
  return Put(s, next, notes);
}

void AskAgainMarks::Committed(const StationFileSetup& station, bool lost, std::vector<std::string>& notes) {
  Station& s = Of(station);
  if (!s.reading) return;
  if (lost) {
    s.pending = s.committed;
    return;
  }
  s.committed = s.pending;
  if (!s.moves || !s.mark.from || s.committed <= LinkTime(*s.mark.from)) return;
  AskAgainMarkFile next = s.mark;
  // Past the newest stored record nothing is missing: a collection goes
  // on after it anyway.
  next.from = s.newest && s.committed <= *s.newest ? std::optional<double>(LocalDate(s.committed)) : std::nullopt;
  // A move that cannot be written leaves the disk's mark asking from
  // earlier, which is safe; this process goes on from the new place.
  if (Put(s, next, notes, true) != 0) s.mark = next;
}

void AskAgainMarks::YearMonthsSettled(const StationFileSetup& station, const std::set<YearMonth>& attempted,
                                      std::vector<std::string>& notes) {
  Station& s = Of(station);
  Load(s);
  AskAgainMarkFile next = s.mark;
  for (const YearMonth& m : attempted) next.yearMonths.erase(m);
  for (const YearMonth& m : YearMonthsInDoubtOf(station)) next.yearMonths.insert(m);
  if (next != s.mark || next != s.disk) {
    if (Put(s, next, notes, true) != 0) s.mark.yearMonths = next.yearMonths;
  }
  NoteYearMonthsKept(station, s.disk.yearMonths);
}

std::vector<StationFileSetup> AskAgainMarks::Reading() const {
  std::vector<StationFileSetup> reading;
  for (const auto& [path, s] : stations_)
    if (s.reading) reading.push_back(s.setup);
  return reading;
}

int AskAgainMarks::Put(Station& s, const AskAgainMarkFile& next, std::vector<std::string>& notes, bool once) {
  if (Empty(next)) {
    Remove(s, notes);
    return 0;
  }
  MakeDataFolderAgain(s.setup.Path, s.setup.GroupNo, notes);
  const std::string path = MarkPath(s.setup);
  int error = 0;
  bool written = platform::ReplaceFileAtomic(path, FormatAskAgainMark(next), &error);
  // A folder of its name takes no file's place: set aside, it does not
  // keep every later read from storing behind the newest record.
  if (!written && platform::DirectoryExists(path)) {
    const std::optional<std::string> side = FreeSideName(path);
    const bool setAside = side && platform::RenameFile(path, *side) == 0;
    LogAndNote(s.setup.GroupNo, AskAgainMarkNotReplacedText(FileTitle(path), error, setAside ? FileTitle(*side) : ""),
               notes);
    if (setAside) written = platform::ReplaceFileAtomic(path, FormatAskAgainMark(next), &error);
  }
  if (written) {
    s.mark = s.disk = next;
    s.onDisk = true;
    s.writeFailureLogged = false;
    return 0;
  }
  if (error == 0) error = EIO;
  // A mark that a read needs before it stores stops the station, each
  // time; a move that fails at every commit is said once.
  if (!once || !s.writeFailureLogged) LogAndNote(s.setup.GroupNo, FileErrorText(FileTitle(path), error), notes);
  s.writeFailureLogged = s.writeFailureLogged || once;
  return error;
}

void AskAgainMarks::Remove(Station& s, std::vector<std::string>& notes) {
  s.mark = {};
  if (!s.onDisk) {
    s.disk = {};
    return;
  }
  const std::string path = MarkPath(s.setup);
  const int error = platform::RemoveFileOrError(path);
  if (error == 0 || error == ENOENT) {
    s.onDisk = false;
    s.disk = {};
    return;
  }
  // A mark that stayed would have every later start ask again for what it
  // stood for: it is set aside, as a damaged data file is kept aside; for
  // this process it is gone either way.
  const std::optional<std::string> side = FreeSideName(path);
  const bool setAside = side && platform::RenameFile(path, *side) == 0;
  s.onDisk = !setAside;
  // Not tried again: the next start finds it, reads it and tries once more.
  s.disk = {};
  LogAndNote(s.setup.GroupNo, AskAgainMarkNotRemovedText(FileTitle(path), error, setAside ? FileTitle(*side) : ""),
             notes);
}

}  // namespace orvane
