/*
 * Keeps one group's fault specs and counts its answers, so a spec fires on a chosen range of
 * answers. NextAnswer must be called once per answer; Has ignores counts and stations.
 */
#include "sim/FaultPlan.h"

#include <algorithm>

namespace orvane::sim {

FaultPlan::FaultPlan(int group, const std::vector<FaultSpec>& all) {
  std::copy_if(all.begin(), all.end(), std::back_inserter(specs_),
               [group](const FaultSpec& f) { return f.group == 0 || f.group == group; });
}

bool FaultPlan::Has(FaultKind kind) const {
  return std::any_of(specs_.begin(), specs_.end(), [kind](const FaultSpec& f) { return f.kind == kind; });
}

std::set<FaultKind> FaultPlan::NextAnswer(int station) {
  const int groupCount = ++groupCount_;
  const int stationCount = ++stationCounts_[station];
  std::set<FaultKind> hit;
  for (const FaultSpec& f : specs_) {
    if (f.station != 0 && f.station != station) continue;
    const int n = f.station != 0 ? stationCount : groupCount;
    // Ranges are inclusive, and station specs use that station's own count: first 2 and last 3 hit
    // the second and third answers.
    if (n >= f.first && n <= f.last) hit.insert(f.kind);
  }
  return hit;
}

}  // namespace orvane::sim
