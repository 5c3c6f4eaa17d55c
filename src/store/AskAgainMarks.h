#pragma once
// The "ask again" marks of a collector's stations (store/AskAgainMark.h),
// with their one owner: it reads a station's mark from the disk once and
// keeps it, says where a read of the station starts because of it, sets it
// before records go in behind the station's newest stored record, moves it
// as the reads' answers reach the disk, and removes it once nothing from
// it on is missing.
//
// What the mark asks for is the earliest of two kinds of need:
//  - the standing one, read from the disk (or left by a read that ended
//    short): every record the day files lack from its date on;
//  - that of each read that put records in behind the newest one and has
//    not ended: its slots from the first one not yet answered and on the
//    disk.
// A read asks for its slots in order; one that starts no later than the
// first record the standing need finds missing answers that need as it
// goes, so at each commit the standing need moves to the read's first
// slot not answered and committed (a slot answered as holding no record
// counts), and a gap that the station itself lacks is asked for once, not
// by every collection. A read answered whole leaves no need of its own: a
// read of earlier hours that set the mark itself leaves none, and a mark
// that stood before it asks for what lies after the read's end. A standing
// need past the newest stored record asks for nothing a collection does
// not ask for anyway, and goes.
//
// The mark also keeps the year-file months whose rows such a read has
// still to rebuild (its month hours are on the disk, the year rows wait
// for the commit) until they are written, and the month-file hours of a
// removal (records the station no longer holds, taken out of a day file)
// until the month and year files have followed it.
//
// A mark that cannot be written (nor a folder of its name set aside) is
// said once in the program's run, with its cause, and is no longer heeded
// by it: reads start after the newest record, and records that would go
// in behind it wait, since nothing would ask for them again if they were
// lost.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/AskAgainMark.h"
#include "store/StationFileSetup.h"
#include "store/StoreTypes.h"
#include "store/YearMonth.h"

namespace orvane {

class AskAgainMarks {
 public:
  // From when the station's mark asks again for what the day files lack;
  // nullopt without a mark (or one that asks nothing, or one no longer
  // heeded). Read from the disk the first time: only "no such file" is no
  // mark; a mark that cannot be read, or holds no date, asks from as far
  // back as is looked (AskAgainLookBackStart), logged once; a mark with a
  // date and a line that cannot be read keeps its date, and has the year
  // rows from its month on rebuilt in that line's place, logged once.
  std::optional<double> From(const StationFileSetup& station);
  // The station's mark is heeded: it can be written, or it was not yet
  // found that it cannot in this run.
  bool Heeded(const StationFileSetup& station);
  // The year months the mark keeps for a rebuild.
  std::set<YearMonth> YearMonths(const StationFileSetup& station);
  // The month-file hours the mark keeps for their removal's month lines
  // and year rows to be formed again.
  std::set<MonthHour> RemovedHours(const StationFileSetup& station);

  // Where a collection of the station that goes on after its newest stored
  // record `newest` starts: at `after` (the slot after it), or earlier at
  // the first record the day files lack from the mark on (at
  // `intervalSeconds`); the slots before `after` only fill.
  ReadBounds NextReadBounds(const StationFileSetup& station, double after, double newest, int intervalSeconds);

  // The read `read` of the station asks for the slots from `start` up to
  // `end` (local date-times), at `intervalSeconds`; its newest stored
  // record is `newest` (none: the station has none). Its records before
  // the newest one go in behind it.
  void ReadPlanned(const StationFileSetup& station, ReadId read, double start, double end, std::optional<double> newest,
                   int intervalSeconds);
  // The reads of `running` still have requests to make or answers to
  // wait for; every other read has ended. One that ended short of its end
  // leaves its need standing.
  void ReadsRunning(const std::set<ReadId>& running);
  // A record stamped `date` of the station goes in behind its newest
  // stored record.
  bool Behind(const StationFileSetup& station, double date);
  // The station stored records up to `date`.
  void Stored(const StationFileSetup& station, double date);
  // Its newest stored record as its reads know it (a local date-time).
  std::optional<double> Newest(const StationFileSetup& station);
  // The slots of `read` from `from` up to `to` (local date-times) were
  // answered and what they held is written; counted from the read's start
  // on, in order.
  void Answered(ReadId read, double from, double to);

  // Before records from `from` on go in behind the newest one: the mark on
  // the disk asks from `from` or earlier (file and folder). Before month
  // hours that end days of `months` go in behind it: the mark keeps those
  // year months. 0, or the errno of the failed write (logged once in the
  // run, noted in `notes`; the mark is no longer heeded, and the station's
  // reads add nothing more behind the newest record: what they would have
  // put there waits).
  int KeepFrom(const StationFileSetup& station, double from, std::vector<std::string>& notes);
  int KeepYearMonths(const StationFileSetup& station, const std::set<YearMonth>& months,
                     std::vector<std::string>& notes);
  // Before records go out of a day file: the mark on the disk names the
  // month-file hours they belong to. 0, or the errno of the failed write
  // (as KeepFrom; the removal may go on, as it did before marks).
  int KeepRemovedHours(const StationFileSetup& station, const std::set<MonthHour>& hours,
                       std::vector<std::string>& notes);
  // The month and year files followed the removal of `hours`: the mark no
  // longer needs them. The disk's mark drops them at its next write (the
  // commit's), so that a removal costs no write of its own once the mark
  // names its hours.
  void RemovedHoursFollowed(const StationFileSetup& station, const std::set<MonthHour>& hours);

  // The commit put the records on the disk, but for the stations for which
  // `lost` holds (their records since the last commit were taken back):
  // the reads' progress counts up to here, and the marks move with it.
  void Committed(const std::function<bool(const StationFileSetup&)>& lost, std::vector<std::string>& notes);
  // The year rows of `attempted` were rebuilt; the station's year months
  // still unwritten (DerivedRepair's) stay in the mark, the rest leave it.
  // The hours of `followed` were formed again from the day files: they
  // leave it too.
  void YearMonthsSettled(const StationFileSetup& station, const std::set<YearMonth>& attempted,
                         std::vector<std::string>& notes, const std::set<MonthHour>& followed = {});

 private:
  struct Read {
    int key = 0;  // its station's
    int64_t start = 0;
    int64_t end = 0;
    // The standing need it answers as it goes: from here, when that need
    // was no earlier at its plan and nothing in between was missing.
    int64_t answersFrom = 0;
    int64_t pending = 0;    // its slots are answered up to here (link time)
    int64_t committed = 0;  // ... and on the disk up to here
    bool wroteBehind = false;
  };
  struct Station {
    StationFileSetup setup;
    bool loaded = false;
    std::optional<int64_t> standing;  // the standing need (link time)
    std::optional<int64_t> newest;    // its newest stored record, as its reads know it
    AskAgainMarkFile mark;            // as this process holds it
    AskAgainMarkFile disk;            // as the disk holds it, as far as known
    bool onDisk = false;              // a file (or a folder) of the mark's name is there
    // A write of the mark failed in this run: said once, no longer heeded.
    int stuck = 0;
  };
  int64_t FirstMissingOfMark(const StationFileSetup& station, double from, std::optional<double> newest, double upTo,
                             int intervalSeconds) const;
  Station& Of(const StationFileSetup& station);
  Station& Loaded(const StationFileSetup& station);
  void Load(Station& s);
  // The need of a read: its first slot not on the disk, while it has put
  // records in behind the newest one and has not ended.
  std::optional<int64_t> NeedOf(const Read& r, const Station& s) const;
  // The mark that the standing need and the reads' needs make.
  std::optional<double> MarkFrom(int key, const Station& s) const;
  // Puts `next` on the disk: written whole (flushed), or removed when it
  // holds nothing. 0 or the errno of a failed write (logged the first time
  // in the run; the mark is stuck from then on); a mark that cannot be
  // removed is set aside, and is gone for this process either way.
  int Put(Station& s, const AskAgainMarkFile& next, std::vector<std::string>& notes);
  void Remove(Station& s, std::vector<std::string>& notes);
  // The mark as the needs now make it, on the disk when it moved.
  void Settle(int key, Station& s, std::vector<std::string>& notes);

  std::map<int, Station> stations_;  // by group and station
  std::map<ReadId, Read> reads_;
};

}  // namespace orvane
