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

int KeyOf(const StationFileSetup& s) { return s.GroupNo * 32 + s.ID; }

int64_t LinkTime(double date) { return DateToUnixTime(date); }
double LocalDate(int64_t t) { return UnixTimeToDate(static_cast<int32_t>(t)); }

bool Empty(const AskAgainMarkFile& mark) { return !mark.from && mark.yearMonths.empty() && mark.removedHours.empty(); }

std::optional<int64_t> Earlier(std::optional<int64_t> a, std::optional<int64_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// A side name for a mark that cannot be removed, not taken yet.
std::optional<std::string> FreeSideName(const std::string& path) {
  const double now = platform::NowLocalDate();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string side = BrokenSideName(path, now, attempt);
    if (!platform::FileExists(side) && !platform::DirectoryExists(side)) return side;
  }
  return std::nullopt;
}

// The months from that of `from` up to the present whose month files the
// station has: the year rows that a line of the mark that could not be
// read may have stood for.
std::set<YearMonth> MonthsOnFrom(const StationFileSetup& s, double from) {
  std::set<YearMonth> months;
  const CivilDateTime first = SplitLocalDate(from);
  const CivilDateTime now = SplitLocalDate(platform::NowLocalDate());
  for (YearMonth m{first.Year, first.Month}; m <= YearMonth{now.Year, now.Month};
       m = m.second == 12 ? YearMonth{m.first + 1, 1} : YearMonth{m.first, m.second + 1}) {
    if (platform::FileExists(DataFilePath(s.Path, MonthFileName(m.first, m.second, s.GroupNo, s.ID)))) months.insert(m);
  }
  return months;
}

std::string MonthText(double date) {
  const CivilDateTime d = SplitLocalDate(date);
  return std::to_string(d.Year) + "/" + (d.Month < 10 ? "0" : "") + std::to_string(d.Month);
}

}  // namespace

AskAgainMarks::Station& AskAgainMarks::Of(const StationFileSetup& station) {
  const auto [it, added] = stations_.try_emplace(KeyOf(station));
  if (added) it->second.setup = station;
  return it->second;
}

// A station's mark as the disk has it, read the first time; a station whose
// data folder changed is another station's mark.
AskAgainMarks::Station& AskAgainMarks::Loaded(const StationFileSetup& station) {
  Station& s = Of(station);
  if (s.setup.Path != station.Path) {
    const int key = KeyOf(station);
    std::erase_if(reads_, [key](const auto& entry) { return entry.second.key == key; });
    s = Station{};
    s.setup = station;
  }
  Load(s);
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
  if (!bytes) {
    // Whatever it held may still be missing: it asks from as far back as
    // is looked.
    s.mark.from = AskAgainLookBackStart();
    WriteEventLog(s.setup.GroupNo, AskAgainMarkUnreadableText(FileTitle(path), error));
  } else {
    const AskAgainMarkReading reading = ReadAskAgainMark(*bytes);
    s.mark = reading.mark;
    // The disk holds what was read; a line that could not be read goes at
    // the next write.
    s.disk = reading.mark;
    if (reading.mark.from && reading.badLine) {
      // The date stands; the line may have been a year month, and every
      // month from the date's on is rebuilt in its place.
      for (const YearMonth& m : MonthsOnFrom(s.setup, *reading.mark.from)) s.mark.yearMonths.insert(m);
      WriteEventLog(s.setup.GroupNo,
                    AskAgainMarkBadLineText(FileTitle(path), *reading.badLine, MonthText(*reading.mark.from)));
    } else if (!reading.mark.from &&
               (reading.badLine || (reading.mark.yearMonths.empty() && reading.mark.removedHours.empty()))) {
      s.mark.from = AskAgainLookBackStart();
      WriteEventLog(s.setup.GroupNo, AskAgainMarkWithoutDateText(FileTitle(path)));
    }
  }
  if (!bytes || !s.disk.from) s.disk = s.mark;
  if (s.mark.from) s.standing = LinkTime(*s.mark.from);
}

std::optional<double> AskAgainMarks::From(const StationFileSetup& station) {
  Station& s = Loaded(station);
  if (s.stuck != 0) return std::nullopt;
  return s.mark.from;
}

bool AskAgainMarks::Heeded(const StationFileSetup& station) { return Loaded(station).stuck == 0; }

std::set<YearMonth> AskAgainMarks::YearMonths(const StationFileSetup& station) {
  return Loaded(station).mark.yearMonths;
}

std::set<MonthHour> AskAgainMarks::RemovedHours(const StationFileSetup& station) {
  return Loaded(station).mark.removedHours;
}

// The one rule of where the mark has a read start: at the first record the
// day files lack from the mark on, up to `upTo` (the time after it when
// none is), looking no further back than the store does from the newest
// stored record.
int64_t AskAgainMarks::FirstMissingOfMark(const StationFileSetup& station, double from, std::optional<double> newest,
                                          double upTo, int intervalSeconds) const {
  if (newest) from = AskAgainLooksFrom(from, *newest);
  return LinkTime(FirstRecordMissing(station, from, upTo, intervalSeconds));
}

ReadBounds AskAgainMarks::NextReadBounds(const StationFileSetup& station, double after, double newest,
                                         int intervalSeconds) {
  ReadBounds bounds{after, 0};
  const std::optional<double> from = From(station);
  if (!from) return bounds;
  const int64_t missing = FirstMissingOfMark(station, *from, newest, newest, intervalSeconds);
  if (missing < LinkTime(after)) {
    bounds.start = LocalDate(missing);
    bounds.fillOnlyBefore = after;
  }
  return bounds;
}

void AskAgainMarks::ReadPlanned(const StationFileSetup& station, ReadId read, double start, double end,
                                std::optional<double> newest, int intervalSeconds) {
  Station& s = Loaded(station);
  s.newest = newest ? std::optional<int64_t>(LinkTime(*newest)) : std::nullopt;
  Read r;
  r.key = KeyOf(station);
  r.start = r.pending = r.committed = r.answersFrom = LinkTime(start);
  r.end = LinkTime(end);
  // A read answers the standing need when it starts no later than where
  // the need would have a read start (its first missing record, looked
  // for up to the read's start); one that starts after such a record
  // leaves it asked for.
  if (s.standing && s.stuck == 0) {
    double upTo = LocalDate(r.start - 1);
    if (newest && LinkTime(*newest) < r.start) upTo = *newest;
    if (FirstMissingOfMark(station, LocalDate(*s.standing), newest, upTo, intervalSeconds) >= r.start)
      r.answersFrom = std::min(r.start, *s.standing);
  }
  reads_[read] = r;
}

void AskAgainMarks::ReadsRunning(const std::set<ReadId>& running) {
  for (auto it = reads_.begin(); it != reads_.end();) {
    if (running.count(it->first)) {
      ++it;
      continue;
    }
    // Ended short: what it still needed stands on its own (the mark on
    // the disk holds it already).
    Station& s = stations_.at(it->second.key);
    s.standing = Earlier(s.standing, NeedOf(it->second, s));
    it = reads_.erase(it);
  }
}

bool AskAgainMarks::Behind(const StationFileSetup& station, double date) {
  const Station& s = Of(station);
  return s.newest && LinkTime(date) < *s.newest;
}

void AskAgainMarks::Stored(const StationFileSetup& station, double date) {
  Station& s = Of(station);
  s.newest = std::max(s.newest.value_or(LinkTime(date)), LinkTime(date));
}

std::optional<double> AskAgainMarks::Newest(const StationFileSetup& station) {
  const Station& s = Of(station);
  return s.newest ? std::optional<double>(LocalDate(*s.newest)) : std::nullopt;
}

void AskAgainMarks::Answered(ReadId read, double from, double to) {
  const auto it = reads_.find(read);
  if (it == reads_.end()) return;
  Read& r = it->second;
  if (LinkTime(from) == r.pending) r.pending = std::max(r.pending, LinkTime(to));
}

int AskAgainMarks::KeepFrom(const StationFileSetup& station, double from, std::vector<std::string>& notes) {
  Station& s = Loaded(station);
  const int key = KeyOf(station);
  const int64_t t = LinkTime(from);
  if (s.stuck != 0) return s.stuck;
  // The read that asked for the record needs it until its commit; one that
  // no read asked for stands on its own.
  bool asked = false;
  for (auto& [id, r] : reads_) {
    if (r.key != key || t < r.start || t >= r.end) continue;
    r.wroteBehind = true;
    asked = true;
  }
  if (!asked) s.standing = Earlier(s.standing, t);
  // The disk's mark asks from there or earlier already.
  if (s.disk.from && LinkTime(*s.disk.from) <= t) {
    if (!s.mark.from || LinkTime(*s.mark.from) > t) s.mark.from = from;
    return 0;
  }
  AskAgainMarkFile next = s.mark;
  if (!next.from || LinkTime(*next.from) > t) next.from = from;
  return Put(s, next, notes);
}

int AskAgainMarks::KeepYearMonths(const StationFileSetup& station, const std::set<YearMonth>& months,
                                  std::vector<std::string>& notes) {
  Station& s = Loaded(station);
  if (s.stuck != 0) return s.stuck;
  if (std::includes(s.disk.yearMonths.begin(), s.disk.yearMonths.end(), months.begin(), months.end())) return 0;
  AskAgainMarkFile next = s.mark;
  next.yearMonths.insert(months.begin(), months.end());
  return Put(s, next, notes);
}

int AskAgainMarks::KeepRemovedHours(const StationFileSetup& station, const std::set<MonthHour>& hours,
                                    std::vector<std::string>& notes) {
  Station& s = Loaded(station);
  if (s.stuck != 0) return s.stuck;
  s.mark.removedHours.insert(hours.begin(), hours.end());
  // The disk's mark names them already (a removal before this one in the
  // same hours, whose follow-up it has not dropped yet).
  if (std::includes(s.disk.removedHours.begin(), s.disk.removedHours.end(), hours.begin(), hours.end())) return 0;
  const AskAgainMarkFile next = s.mark;
  return Put(s, next, notes);
}

void AskAgainMarks::RemovedHoursFollowed(const StationFileSetup& station, const std::set<MonthHour>& hours) {
  Station& s = Loaded(station);
  for (const MonthHour& h : hours) s.mark.removedHours.erase(h);
}

std::optional<int64_t> AskAgainMarks::NeedOf(const Read& r, const Station& s) const {
  if (!r.wroteBehind || r.committed >= r.end || (s.newest && r.committed >= *s.newest)) return std::nullopt;
  return r.committed;
}

std::optional<double> AskAgainMarks::MarkFrom(int key, const Station& s) const {
  std::optional<int64_t> from = s.standing;
  for (const auto& [id, r] : reads_)
    if (r.key == key) from = Earlier(from, NeedOf(r, s));
  return from ? std::optional<double>(LocalDate(*from)) : std::nullopt;
}

void AskAgainMarks::Committed(const std::function<bool(const StationFileSetup&)>& lost,
                              std::vector<std::string>& notes) {
  std::map<int, bool> keys;  // the stations read, and whether theirs were taken back
  for (auto& [id, r] : reads_) {
    auto [at, added] = keys.try_emplace(r.key, false);
    if (added) at->second = lost(stations_.at(r.key).setup);
    if (at->second) {
      r.pending = r.committed;
    } else {
      r.committed = r.pending;
    }
  }
  for (const auto& [key, takenBack] : keys) {
    Station& s = stations_.at(key);
    if (!takenBack && s.standing) {
      // The standing need moves along the reads that answer it, the
      // earliest first: what they answered is on the disk now.
      std::vector<const Read*> reads;
      for (const auto& [id, r] : reads_)
        if (r.key == key) reads.push_back(&r);
      std::sort(reads.begin(), reads.end(),
                [](const Read* a, const Read* b) { return a->answersFrom < b->answersFrom; });
      for (const Read* r : reads)
        if (s.standing && r->answersFrom <= *s.standing && r->committed > *s.standing) s.standing = r->committed;
      // Past the newest stored record nothing is missing: a collection goes
      // on after it anyway.
      if (s.standing && s.newest && *s.standing > *s.newest) s.standing.reset();
    }
    // A read answered whole needs nothing more.
    std::erase_if(reads_, [station = key](const auto& entry) {
      return entry.second.key == station && entry.second.committed >= entry.second.end;
    });
    Settle(key, s, notes);
  }
  // A removal whose month and year files followed leaves the mark at the
  // commit, also where no read of the station is left to settle it.
  for (auto& [key, s] : stations_)
    if (!keys.count(key) && s.loaded && s.mark.removedHours != s.disk.removedHours) Settle(key, s, notes);
}

void AskAgainMarks::Settle(int key, Station& s, std::vector<std::string>& notes) {
  if (s.stuck != 0) return;
  AskAgainMarkFile next = s.mark;
  next.from = MarkFrom(key, s);
  if (next == s.mark && next == s.disk) return;
  // A move that cannot be written leaves the disk's mark asking from
  // earlier, which is safe; the mark is no longer heeded in this run.
  if (Put(s, next, notes) != 0) s.mark = next;
}

void AskAgainMarks::YearMonthsSettled(const StationFileSetup& station, const std::set<YearMonth>& attempted,
                                      std::vector<std::string>& notes, const std::set<MonthHour>& followed) {
  Station& s = Loaded(station);
  AskAgainMarkFile next = s.mark;
  for (const YearMonth& m : attempted) next.yearMonths.erase(m);
  for (const MonthHour& h : followed) next.removedHours.erase(h);
  for (const YearMonth& m : YearMonthsInDoubtOf(station)) next.yearMonths.insert(m);
  if (next != s.mark || next != s.disk) {
    if (Put(s, next, notes) != 0) {
      s.mark.yearMonths = next.yearMonths;
      s.mark.removedHours = next.removedHours;
    }
  }
  NoteYearMonthsKept(station, s.disk.yearMonths);
}

int AskAgainMarks::Put(Station& s, const AskAgainMarkFile& next, std::vector<std::string>& notes) {
  if (s.stuck != 0) return s.stuck;
  if (Empty(next)) {
    Remove(s, notes);
    return 0;
  }
  MakeDataFolderAgain(s.setup.Path, s.setup.GroupNo, notes);
  const std::string path = MarkPath(s.setup);
  int error = 0;
  bool written = platform::ReplaceFileAtomic(path, FormatAskAgainMark(next), &error);
  bool said = false;
  // A folder of its name takes no file's place: set aside, it does not
  // keep every later read from storing behind the newest record.
  if (!written && platform::DirectoryExists(path)) {
    const std::optional<std::string> side = FreeSideName(path);
    const bool setAside = side && platform::RenameFile(path, *side) == 0;
    LogAndNote(s.setup.GroupNo, AskAgainMarkNotReplacedText(FileTitle(path), error, setAside ? FileTitle(*side) : ""),
               notes);
    said = true;
    if (setAside) written = platform::ReplaceFileAtomic(path, FormatAskAgainMark(next), &error);
  }
  if (written) {
    s.mark = s.disk = next;
    s.onDisk = true;
    return 0;
  }
  if (error == 0) error = EIO;
  // Said once in the run: the mark is no longer heeded, and nothing more
  // is written to it.
  if (!said) LogAndNote(s.setup.GroupNo, FileErrorText(FileTitle(path), error), notes);
  s.stuck = error;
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
  s.disk = {};
  // Not tried again in this run: the next start finds it, reads it and
  // tries once more.
  if (!setAside) s.stuck = error;
  LogAndNote(s.setup.GroupNo, AskAgainMarkNotRemovedText(FileTitle(path), error, setAside ? FileTitle(*side) : ""),
             notes);
}

}  // namespace orvane
