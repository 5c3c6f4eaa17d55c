#pragma once
// The "ask again" marks of a collector's stations (store/AskAgainMark.h),
// with their one owner: it reads a station's mark from the disk once and
// keeps it, sets it before records go in behind the station's newest
// stored record, moves it forward as a read's answers reach the disk, and
// removes it once nothing from it on is missing.
//
// A read asks for the slots from its start on, in order. A slot the
// station answered (with a record, or as holding none) and whose record
// the commit put on the disk need never be asked for again because of the
// mark: at each commit the mark moves to the first slot not yet answered,
// so a gap that the station itself lacks is asked for once, not by every
// collection. The year months whose rows such a read has still to rebuild
// (its month hours are on the disk, the year rows wait for the commit)
// stay in the mark until they are written.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "store/AskAgainMark.h"
#include "store/StationFileSetup.h"

namespace orvane {

class AskAgainMarks {
 public:
  // From when the station's mark asks again for what the day files lack;
  // nullopt without a mark (or one that asks nothing). Read from the disk
  // the first time: only "no such file" is no mark; a mark that cannot be
  // read, or holds no date, asks from as far back as is looked
  // (AskAgainLookBackStart), logged once.
  std::optional<double> From(const StationFileSetup& station);
  // The year months the mark keeps for a rebuild.
  std::set<YearMonth> YearMonths(const StationFileSetup& station);

  // A read of the station asks from `start` (a local date-time) on, at
  // `intervalSeconds`; its newest stored record is `newest` (none: the
  // station has none). Its records before the newest one go in behind it,
  // and its answers move the mark, when the read starts no later than the
  // first record the mark finds missing (a mark set later is its own).
  void ReadPlanned(const StationFileSetup& station, double start, std::optional<double> newest, int intervalSeconds);
  // A record stamped `date` of the station's read goes in behind its
  // newest stored record.
  bool Behind(const StationFileSetup& station, double date);
  // The read stored records up to `date`.
  void Stored(const StationFileSetup& station, double date);
  // The read's slots from `from` up to `to` (local date-times) were
  // answered and what they held is written; counted from the read's start
  // on, in order.
  void Answered(const StationFileSetup& station, double from, double to);

  // Before records from `from` on go in behind the newest one: the mark
  // asks from `from` (unless it asks from there or earlier already), on
  // the disk (file and folder). Before month hours that end days of
  // `months` go in behind it: the mark keeps those year months. 0, or the
  // errno of the failed write (logged, noted in `notes`); the mark is then
  // as it was.
  int KeepFrom(const StationFileSetup& station, double from, std::vector<std::string>& notes);
  int KeepYearMonths(const StationFileSetup& station, const std::set<YearMonth>& months,
                     std::vector<std::string>& notes);

  // The commit put the station's records on the disk (`lost`: took them
  // back): the mark of a read moves to its first slot not answered and
  // committed, or goes when that lies after the newest stored record.
  void Committed(const StationFileSetup& station, bool lost, std::vector<std::string>& notes);
  // The year rows of `attempted` were rebuilt; the station's year months
  // still unwritten (DerivedRepair's) stay in the mark, the rest leave it.
  void YearMonthsSettled(const StationFileSetup& station, const std::set<YearMonth>& attempted,
                         std::vector<std::string>& notes);
  // The stations whose read moves its mark at the commit.
  std::vector<StationFileSetup> Reading() const;

 private:
  struct Station {
    StationFileSetup setup;
    bool loaded = false;
    AskAgainMarkFile mark;  // as this process holds it
    AskAgainMarkFile disk;  // as the disk holds it, as far as known (never asking for less)
    bool onDisk = false;    // a file (or a folder) of the mark's name is there
    bool writeFailureLogged = false;
    // The read in hand.
    bool reading = false;
    bool moves = false;  // its answers move the mark
    std::optional<int64_t> newest;
    int64_t pending = 0;    // its slots are answered up to here (link time)
    int64_t committed = 0;  // ... and on the disk up to here
  };
  Station& Of(const StationFileSetup& station);
  void Load(Station& s);
  // Puts `next` on the disk: written whole (flushed), or removed when it
  // holds nothing. 0 or the errno of a failed write (logged; with `once`
  // only the first of a run of failures); a mark that cannot be removed
  // is set aside, and is gone for this process either way.
  int Put(Station& s, const AskAgainMarkFile& next, std::vector<std::string>& notes, bool once = false);
  void Remove(Station& s, std::vector<std::string>& notes);

  std::map<std::string, Station> stations_;  // by mark file
};

}  // namespace orvane
