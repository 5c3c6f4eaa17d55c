#pragma once
// Every group and station list of the program holds only the groups (the
// stations of one group) in use, in ascending number order. These turn a
// list position, counted from 1, back into the group or station number.
// Only a flag holding -1 counts as set. Positions below 1 and positions past
// the last entry give 0.
#include <cstdint>

namespace orvane {

// The number 1..8 of the listPos-th group in use.
int32_t GroupNoFromListIndex(int32_t listPos);
// The number 1..16 of the listPos-th station in use of group groupNo
// (1..8; any other group has no stations).
int32_t PluvetNoFromListIndex(int32_t groupNo, int32_t listPos);
// The same, counting only the stations both in use and collected.
int32_t CollectPluvetNoFromListIndex(int32_t groupNo, int32_t listPos);

}  // namespace orvane
