#include "server/FetchSummary.h"

#include <algorithm>
#include <cmath>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/CollectionRequests.h"
#include "store/DataFileText.h"

namespace orvane {

const char* ReasonText(IncompleteReason why) {
  switch (why) {
    case IncompleteReason::kNoAnswer: return "no answer";
    case IncompleteReason::kPortLost: return "port lost";
    case IncompleteReason::kFileBusy: return "busy file";
    case IncompleteReason::kDiskFull: return "disk full";
    case IncompleteReason::kWriteError: return "write error";
    case IncompleteReason::kStopped: return "collection stopped";
  }
  return "";
}

void FetchSummary::RecordStored(int32_t, int32_t, double) { ++records_; }

void FetchSummary::StationIncomplete(int32_t groupIndex, int32_t stationIndex, double from, IncompleteReason why) {
  const auto key = std::make_pair(groupIndex, stationIndex);
  auto it = incomplete_.find(key);
  if (it == incomplete_.end()) {
    incomplete_.emplace(key, Gap{from, why});
  } else if (from < it->second.from) {
    // The first reason stays: a busy file is what stopped the jobs that the
    // stop of the collection then drops.
    it->second.from = from;
  }
}

void FetchSummary::StationUnanswered(int32_t groupIndex, int32_t stationIndex, IncompleteReason why) {
  unanswered_.try_emplace(std::make_pair(groupIndex, stationIndex), why);
}

namespace {

std::string LineOf(const std::pair<int32_t, int32_t>& station, double from, IncompleteReason why) {
  return "group " + std::to_string(station.first + 1) + " station " + std::to_string(station.second + 1) +
         ": not stored from " + FormatLocalDateTime(from) + " (" + ReasonText(why) + ")";
}

// The most orvane-backlog asks for.
constexpr int kMostDays = 366;
constexpr int64_t kDaySeconds = 86400;

// The smallest --days N that asks again for the record `from`. --days N
// asks from the first record of the day N days before today at the
// observation interval (00:10, 00:30 or 01:00: BacklogChoice chooses that
// day's 01:00, and PlanChosenHour goes back to the hour's first record):
// N is the number of days, rounded up, by which today's first record lies
// after `from`. So a record of today or of the day before needs 1, and a
// record at 00:00, the last of the day before its date, needs a day more
// than the rest of its date's records.
int RepeatDaysFor(double from, double now) {
  const int64_t firstToday =
      DateToUnixTime(std::floor(now)) + ReadKindForInterval(Setting.Interval.Code()).intervalSeconds;
  const int64_t behind = firstToday - DateToUnixTime(from);
  return static_cast<int>(std::clamp<int64_t>((behind + kDaySeconds - 1) / kDaySeconds, 1, kMostDays));
}

}  // namespace

std::string YearFileUnwrittenText(const YearFileInDoubt& year, double now) {
  const std::string unwritten = "the year file " + FileTitle(year.file) + " could not be written (" +
                                ReasonText(WriteFailureReason(year.error)) + ")";
  if (year.kept) return unwritten + "; the next start rebuilds it";
  // Asked again from that month's first day, every day of it ends again
  // and its year rows follow.
  const double firstRecord = MakeLocalDate(year.earliest.first, year.earliest.second, 1) +
                             ReadKindForInterval(Setting.Interval.Code()).intervalSeconds / 86400.0;
  return unwritten + ", nor noted for the next start: once the cause is gone, run orvane-backlog --days " +
         std::to_string(RepeatDaysFor(firstRecord, now));
}

std::vector<std::string> FetchSummary::UnansweredLines() const {
  std::vector<std::string> lines;
  for (const auto& [key, why] : unanswered_)
    if (!incomplete_.count(key))
      lines.push_back("group " + std::to_string(key.first + 1) + " station " + std::to_string(key.second + 1) + " (" +
                      ReasonText(why) + ")");
  return lines;
}

std::vector<std::string> FetchSummary::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [key, gap] : incomplete_) lines.push_back(LineOf(key, gap.from, gap.why));
  return lines;
}

FetchSummary::Parted FetchSummary::Part(
    const std::function<bool(int32_t groupIndex, int32_t stationIndex, double from)>& asksAgain, double now) const {
  Parted parted;
  for (const auto& [key, gap] : incomplete_) {
    if (asksAgain(key.first, key.second, gap.from)) {
      parted.askedAgain.push_back(LineOf(key, gap.from, gap.why));
      continue;
    }
    parted.toRepeat.push_back(LineOf(key, gap.from, gap.why));
    parted.repeatDays = std::max(parted.repeatDays, RepeatDaysFor(gap.from, now));
  }
  return parted;
}

}  // namespace orvane
