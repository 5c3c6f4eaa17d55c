#pragma once
// Which stored records of a day a new record's period replaces. A stored
// record with hour H and minute M is kept before the new record (hour h,
// minute m) when `before` holds, after it when `after` holds, and is
// replaced when neither does.
#include <cstdint>

namespace orvane {

struct DayMergeRule {
  bool (*before)(int H, int M, int h, int m);
  bool (*after)(int H, int M, int h, int m);
};

// The rule of a new record by its type (3: 30 minutes, 6: 60 minutes, any
// other: 10 minutes) and its minute. A 30- or 60-minute record off its own
// grid replaces only the record of its own time stamp.
const DayMergeRule& DayMergeRuleFor(int dtype, int minute);

// Length of a record's period in seconds: 1800, 3600 or 600.
int32_t RecordPeriodSeconds(int dtype);

}  // namespace orvane
