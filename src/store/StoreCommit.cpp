#include "store/StoreCommit.h"

#include "store/AnnualReport.h"
#include "store/DataFileText.h"
#include "store/DerivedRepair.h"
#include "store/KnownFiles.h"
#include "store/StoreNotices.h"

namespace orvane {
namespace {

int OwnerOf(const StationFileSetup& station) { return station.GroupNo * 32 + station.ID; }

}  // namespace

StoreCommit::~StoreCommit() { Commit(); }

platform::AppendOutcome StoreCommit::Append(const StationFileSetup& station, const std::string& path,
                                            std::string_view bytes, std::string_view firstLines) {
  const int owner = OwnerOf(station);
  stations_[owner] = station;
  return syncs_.Append(path, bytes, firstLines, owner);
}

void StoreCommit::RebuildYearMonth(const StationFileSetup& station, int32_t year, int32_t month) {
  const int owner = OwnerOf(station);
  stations_[owner] = station;
  yearMonths_.insert({owner, year, month});
}

StoreCommit::Outcome StoreCommit::Commit() {
  Outcome outcome;
  for (const platform::AppendSyncs::Failure& f : syncs_.Commit()) {
    auto it = stations_.find(f.owner);
    if (it == stations_.end()) continue;
    const StationFileSetup& s = it->second;
    TakenBack lost{s, f.error, {}};
    ForgetKnownFile(f.path);
    NoteDerivedFilesInDoubt(s.Path, s.GroupNo, s.ID);
    LogAndNote(s.GroupNo, FileErrorText(FileTitle(f.path), f.error), lost.statusTexts);
    outcome.takenBack.push_back(std::move(lost));
  }
  for (const auto& [owner, year, month] : yearMonths_) {
    bool lost = false;
    for (const TakenBack& t : outcome.takenBack) lost = lost || OwnerOf(t.station) == owner;
    if (lost) continue;
    const StationFileSetup& s = stations_.at(owner);
    ReportAnnualResult(
        s.GroupNo,
        MakeAnnualReport(s.Path, year, month, s.GroupNo, s.ID, s.Latitude, s.Longitude, DaysSummarised::kEndedDays),
        outcome.statusTexts);
  }
  yearMonths_.clear();
  stations_.clear();
  return outcome;
}

}  // namespace orvane
