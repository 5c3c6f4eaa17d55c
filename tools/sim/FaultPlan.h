#pragma once
// Which fault switches hit which answer of a group.
#include <map>
#include <set>
#include <vector>

#include "sim/Config.h"

namespace orvane::sim {

class FaultPlan {
 public:
  FaultPlan(int group, const std::vector<FaultSpec>& all);

  // A modem fault set for this group (the answer count does not apply).
  bool Has(FaultKind kind) const;

  // Counts one more answer of `station` and returns the faults that hit it.
  std::set<FaultKind> NextAnswer(int station);

 private:
  std::vector<FaultSpec> specs_;
  int groupCount_ = 0;
  std::map<int, int> stationCounts_;
};

}  // namespace orvane::sim
