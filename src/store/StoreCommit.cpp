/*
 * Gathers what a collector's store puts off, keyed by an owner tag per station, and carries it out
 * at Commit. Append and RebuildYearMonth remember the station under its tag so that Commit can
 * find it again. BeforeDayFile and FlushNow flush early, and on a failed flush note the station as
 * taken back. Commit flushes the remaining appends and reports their failures. It then rebuilds
 * year months only for stations with nothing taken back, moves the read marks, and empties every
 * per-commit map so the object serves the next round.
 */
#include "store/StoreCommit.h"

#include <utility>

#include "store/DataFileText.h"
#include "store/DerivedRepair.h"
#include "store/KnownFiles.h"
#include "store/StoreNotices.h"

namespace orvane {
namespace {

// The tag is distinct per station while ID stays below 32, as its 1 to 16 range does; e.g. group
// 2, station 5 gives 2*32+5 = 69.
int OwnerOf(const StationFileSetup& station) { return station.GroupNo * 32 + station.ID; }

}  // namespace

// The Outcome of this last commit is dropped.
StoreCommit::~StoreCommit() { Commit(); }

platform::AppendOutcome StoreCommit::Append(const StationFileSetup& station, const std::string& path,
                                            std::string_view bytes, std::string_view firstLines) {
  const int owner = OwnerOf(station);
  stations_[owner] = station;
  return syncs_.Append(path, bytes, firstLines, owner);
}

bool StoreCommit::BeforeDayFile(const StationFileSetup& station, const std::string& dayFile, int& error) {
  const int owner = OwnerOf(station);
  std::string& last = dayFiles_[owner];
  // std::exchange stores the new day file and hands back the previous one, so a switch is seen on
  // the call that makes it.
  const std::string before = std::exchange(last, dayFile);
  // Nothing needs flushing on the station's first day file of this commit or when it keeps writing
  // the same one.
  if (before.empty() || before == dayFile) return true;
  const std::optional<platform::AppendSyncs::Failure> failure = syncs_.Flush(owner, before);
  if (!failure) return true;
  NoteTakenBack(station, *failure);
  error = failure->error;
  return false;
}

bool StoreCommit::FlushNow(const StationFileSetup& station, const std::string& file, int& error) {
  const std::optional<platform::AppendSyncs::Failure> failure = syncs_.Flush(OwnerOf(station), file, true);
  if (!failure) return true;
  NoteTakenBack(station, *failure);
  error = failure->error;
  return false;
}

void StoreCommit::NoteTakenBack(const StationFileSetup& s, const platform::AppendSyncs::Failure& f) {
  TakenBack lost{s, f.error, {}};
  // Forgetting the file and marking the derived files in doubt makes the next repair look at them
  // again.
  ForgetKnownFile(f.path);
  NoteDerivedFilesInDoubt(s.Path, s.GroupNo, s.ID);
  LogAndNote(s.GroupNo, FileErrorText(FileTitle(f.path), f.error), lost.statusTexts);
  takenBack_.push_back(std::move(lost));
}

void StoreCommit::RebuildYearMonth(const StationFileSetup& station, int32_t year, int32_t month) {
  const int owner = OwnerOf(station);
  stations_[owner] = station;
  yearMonths_[owner].insert({year, month});
}

StoreCommit::Outcome StoreCommit::Commit() {
  // Failures whose owner was never recorded in stations_ are not reported.
  for (const platform::AppendSyncs::Failure& f : syncs_.Commit()) {
    auto it = stations_.find(f.owner);
    if (it != stations_.end()) NoteTakenBack(it->second, f);
  }
  Outcome outcome;
  outcome.takenBack = std::move(takenBack_);
  // The moved-from vector is cleared so the next round starts from an empty list.
  takenBack_.clear();
  const auto lostOwner = [&outcome](int owner) {
    for (const TakenBack& t : outcome.takenBack)
      if (OwnerOf(t.station) == owner) return true;
    return false;
  };
  for (const auto& [owner, months] : yearMonths_) {
    // A station with appends taken back gets no rebuild, since its month files may lack the
    // records the year rows would come from.
    if (lostOwner(owner)) continue;
    // A month that cannot be written now is rebuilt again at the station's
    // next day end or repair, whatever day its newest record is by then,
    // and kept in the station's mark for the next start.
    const StationFileSetup& station = stations_.at(owner);
    // The months already in doubt are settled together with this commit's, so the mark keeps
    // whichever still fail.
    std::set<YearMonth> attempted = YearMonthsInDoubtOf(station);
    attempted.insert(months.begin(), months.end());
    RebuildYearMonths(station, months, outcome.statusTexts);
    marks_.YearMonthsSettled(station, attempted, outcome.statusTexts);
  }
  // Only now that the records are on the disk (or taken back) do the
  // marks of the reads move past them.
  marks_.Committed([&lostOwner](const StationFileSetup& station) { return lostOwner(OwnerOf(station)); },
                   outcome.statusTexts);
  // The marks are kept across commits; only this round's state is dropped.
  yearMonths_.clear();
  stations_.clear();
  dayFiles_.clear();
  return outcome;
}

}  // namespace orvane
