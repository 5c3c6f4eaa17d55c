/*
 * Turns a list position, counted from 1, back into a group or station number. It walks the numbers
 * from 1 upward, counts those whose flag in the global Setting is -1, and returns the number at
 * which the count reaches the position. Each public function passes its own flag test to
 * NthNumber.
 */
#include "app/ListPositions.h"

#include "app/Settings.h"

namespace orvane {

namespace {

// The number of the listPos-th entry among 1..count for which `counts` holds.
template <typename Counts>
int32_t NthNumber(int32_t listPos, int32_t count, Counts counts) {
  if (listPos < 1) return 0;
  int32_t k = 0;
  for (int32_t n = 1; n <= count; ++n) {
    // With only groups 2 and 5 in use, position 2 stops at n = 5, and position 3 runs out and
    // gives 0.
    if (counts(n) && ++k == listPos) return n;
  }
  return 0;
}

bool ValidGroup(int32_t groupNo) { return groupNo >= 1 && groupNo <= kGroupCount; }

}  // namespace

int32_t GroupNoFromListIndex(int32_t listPos) {
  return NthNumber(listPos, kGroupCount, [](int32_t g) { return Setting.Groups[g].Enable == -1; });
}

int32_t PluvetNoFromListIndex(int32_t groupNo, int32_t listPos) {
  // Checked before Setting.Groups is indexed, so a group number outside 1..kGroupCount gives 0
  // without reading the array.
  if (!ValidGroup(groupNo)) return 0;
  const GroupInfo& group = Setting.Groups[groupNo];
  return NthNumber(listPos, kPluvetCount, [&](int32_t s) { return group.Pluvets[s].Enable == -1; });
}

int32_t CollectPluvetNoFromListIndex(int32_t groupNo, int32_t listPos) {
  if (!ValidGroup(groupNo)) return 0;
  const GroupInfo& group = Setting.Groups[groupNo];
  return NthNumber(listPos, kPluvetCount, [&](int32_t s) {
    const PluvetInfo& p = group.Pluvets[s];
    return p.Enable == -1 && p.Collect == -1;
  });
}

}  // namespace orvane
