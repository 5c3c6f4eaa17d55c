/*
 * Walks route 1 of each named station in each group in use and replaces empty or broken routes
 * through SetDirectRoute. Only broken routes set the returned warning.
 */
#include "setup/RouteRepair.h"

#include "setup/StationRows.h"

namespace orvane {

bool RepairStandardRoutes(SystemSetting& setting) {
  bool warned = false;
  for (int g = 1; g <= kGroupCount; ++g) {
    GroupInfo& group = setting.Groups[g];
    if (group.Enable == 0) continue;
    for (int s = 1; s <= kPluvetCount; ++s) {
      PluvetInfo& p = group.Pluvets[s];
      if (p.Name.empty()) continue;
      if (p.Route[1][1] == 0) {
        SetDirectRoute(p, s);
        continue;
      }
      for (int i = 1; i <= kPluvetCount; ++i) {
        const int hop = p.Route[1][i];
        if (hop == s) break;
        // hop > kPluvetCount is tested before Pluvets[hop] is read.
        const bool broken = hop == 0 || hop > kPluvetCount || group.Pluvets[hop].Enable == 0;
        if (broken) {
          SetDirectRoute(p, s);
          warned = true;
          break;
        }
      }
    }
  }
  return warned;
}

}  // namespace orvane
