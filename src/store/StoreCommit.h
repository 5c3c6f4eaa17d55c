#pragma once
// What a collector's store puts off until its commit, so that the many
// answers of a collection cost a flush per file and a year-file rebuild
// per month instead of one each per answer and per day: the flush of what
// it appends to the day and month files (platform::AppendSyncs, each
// station's files under one owner: what a station appended since the last
// commit reaches the disk, or is taken back as far as no flush put it
// there already), and the rebuild
// of the year-file months whose days ended meanwhile, made once the month
// files they come from are on the disk. The store's objects are handed one
// (DeferredCommit); without it they flush and rebuild at once.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AppendFile.h"
#include "store/AskAgainMarks.h"
#include "store/StationFileSetup.h"
#include "store/YearMonth.h"

namespace orvane {

class StoreCommit {
 public:
  StoreCommit() = default;
  // What is still put off is done (nobody is told).
  ~StoreCommit();
  StoreCommit(const StoreCommit&) = delete;
  StoreCommit& operator=(const StoreCommit&) = delete;

  // As platform::AppendToFile, the flush put off to the commit.
  platform::AppendOutcome Append(const StationFileSetup& station, const std::string& path, std::string_view bytes,
                                 std::string_view firstLines);
  // Before the station's records go into the day file `dayFile`: when it
  // wrote another day file since the last commit, what it appended to that
  // one is flushed first. A power cut keeps the unflushed end of each file
  // or not, whatever the others keep; so it never takes records from one
  // day file while keeping later ones in another, and the collection after
  // the newest stored record fetches again all that a power cut took (the
  // month file, which may lose more, is put back from the day files at the
  // start: RepairDerivedFilesOf). False when that flush failed: the
  // station's appends since the last commit are taken back at once
  // (logged; the commit reports the station), and `error` is the errno of
  // the flush.
  bool BeforeDayFile(const StationFileSetup& station, const std::string& dayFile, int& error);
  // What the station appended to `file` since the last commit reaches the
  // disk now, its folder entry with it when the file was created: records
  // that go in behind the station's newest stored one are on the disk
  // before the month file is written from them. False as BeforeDayFile.
  bool FlushNow(const StationFileSetup& station, const std::string& file, int& error);
  // The station's year file is to take the month `month` of `year` from
  // its month file at the commit.
  void RebuildYearMonth(const StationFileSetup& station, int32_t year, int32_t month);
  // The stations' "ask again" marks: the commit moves them as what the
  // reads answered reaches the disk, and drops the year months it rebuilt.
  AskAgainMarks& Marks() { return marks_; }

  struct TakenBack {
    StationFileSetup station;
    int error = 0;                         // the errno of the flush that failed
    std::vector<std::string> statusTexts;  // the file error, as logged
  };
  struct Outcome {
    // Stations whose appends since the last commit did not reach the disk:
    // their files are back where they ended before them, the file error is
    // logged, and their derived files are looked at again at their next
    // repair.
    std::vector<TakenBack> takenBack;
    // What kept a year file from being rebuilt (logged; the station's next
    // repair rebuilds it).
    std::vector<std::string> statusTexts;
  };
  // Flushes every file appended to since the last commit once, then
  // rebuilds the year months of the stations whose appends are on the
  // disk, then moves the marks of the stations' reads (AskAgainMarks).
  Outcome Commit();

 private:
  void NoteTakenBack(const StationFileSetup& station, const platform::AppendSyncs::Failure& failure);

  platform::AppendSyncs syncs_;
  std::map<int, StationFileSetup> stations_;       // by owner tag
  std::map<int, std::set<YearMonth>> yearMonths_;  // by owner
  std::map<int, std::string> dayFiles_;            // the day file each owner wrote last
  std::vector<TakenBack> takenBack_;               // by BeforeDayFile, for the commit to report
  AskAgainMarks marks_;
};

}  // namespace orvane
