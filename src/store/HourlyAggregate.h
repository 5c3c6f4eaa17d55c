#pragma once
// The hourly record of a month file from the day records of the hour.
#include <vector>

#include "store/StoreTypes.h"

namespace orvane {

// The hour ending at `hourEnd` (minute 0; hour 24 for the hour ending at
// midnight) is formed from the records of that day from (h-1):01 to h:00.
// Rain and solar radiation are summed, the maximum gust and its direction
// are those of the first record that reached it, and the other values are
// those of the record at the full hour. Exist is false when that record is
// absent: an hour is never filled with values nobody measured.
HourRecord AggregateHour(const std::vector<DayRecord>& records, const DateTimeParts& hourEnd);

}  // namespace orvane
