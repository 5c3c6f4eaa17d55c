#include "server/FetchSummary.h"

#include <algorithm>

#include "app/LocalTime.h"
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

std::string YearFileUnwrittenText(const std::string& file, int error) {
  return "the year file " + FileTitle(file) + " could not be written (" + ReasonText(WriteFailureReason(error)) +
         "); the next start rebuilds it";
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

namespace {

std::string LineOf(const std::pair<int32_t, int32_t>& station, double from, IncompleteReason why) {
  return "group " + std::to_string(station.first + 1) + " station " + std::to_string(station.second + 1) +
         ": not stored from " + FormatLocalDateTime(from) + " (" + ReasonText(why) + ")";
}

// The most orvane-backlog asks for.
constexpr int kMostDays = 366;

}  // namespace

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
    // --days N asks from 00:10 of the day N - 1 days before today: the day
    // a record at 00:00 ends is the day before.
    const int64_t days = DayNumberOfDate(now) - DayNumberOfDate(RecordDay(gap.from)) + 1;
    parted.repeatDays = std::max(parted.repeatDays, static_cast<int>(std::clamp<int64_t>(days, 1, kMostDays)));
  }
  return parted;
}

}  // namespace orvane
