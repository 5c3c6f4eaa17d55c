#pragma once
// Records of the day and month files as the data-file classes hold them.
#include <cstdint>

#include "app/LocalTime.h"
#include "store/Elements.h"

namespace orvane {

// One read of one station, from its plan to its end, as the collection
// numbers it; 0 is none.
using ReadId = int64_t;

// Where a read of a station starts (a local date-time), and before when its
// slots only fill what the day files lack (0: the whole read shows the
// station's gaps, its stored records of slots it answers it lacks go).
struct ReadBounds {
  double start = 0;
  double fillOnlyBefore = 0;
};

// One record as the link or the maintenance port hands it to the day file:
// the corrected, limited values in the units of the day file.
struct ObservationRecord {
  bool exist = true;  // false: written as a missing-record ("X") line
  double date = 0;    // local date-time, the end of the record's period
  ObservationValues values;
  int32_t MaxWindTime = 0;  // seconds from the start of the period to the gust
  int16_t DType = 1;        // 1, 3 or 6: 10-, 30- or 60-minute record
};

// One line of a day file.
struct DayRecord : ObservationValues {
  bool Exist = false;  // false: written as a missing-record ("X") line
  DateTimeParts Time;
  DateTimeParts MaxWindTime;  // time of day of the maximum gust; date parts 0
  int16_t DType = 1;          // 1, 3 or 6: 10-, 30- or 60-minute record

  bool operator==(const DayRecord&) const = default;
};

// One line of a month file: the hourly record.
struct HourRecord : ObservationValues {
  bool Exist = false;
  DateTimeParts Time;

  bool operator==(const HourRecord&) const = default;
};

}  // namespace orvane
