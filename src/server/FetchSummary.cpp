#include "server/FetchSummary.h"

#include "app/LocalTime.h"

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

std::vector<std::string> FetchSummary::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [key, gap] : incomplete_) {
    lines.push_back("group " + std::to_string(key.first + 1) + " station " + std::to_string(key.second + 1) +
                    ": not stored from " + FormatLocalDateTime(gap.from) + " (" + ReasonText(gap.why) + ")");
  }
  return lines;
}

}  // namespace orvane
