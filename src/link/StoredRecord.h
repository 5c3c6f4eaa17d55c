#pragma once
// From a decoded record to the values a station's day file stores: the
// station's correction pairs, the plausibility limits, the gust time and the
// dew point. The radio link and the salvage over the maintenance cable both
// store their records this way.
#include <cstdint>

#include "link/RecordDecoder.h"
#include "link/RecordLimits.h"
#include "link/StationDayFiles.h"

namespace orvane {

// The correction pairs of station index `station` (0 to 15) of group index
// `group` (0 to 7). Pairs that are not set are written back into `Setting`
// as factor 1 and offset 0 on the way.
RecordCorrection StationCorrection(int32_t group, int32_t station);

// The day-file set-up of a station: group and station numbers, ground
// temperature sensor, position and the data folder.
StationFileSetup StationSetupFor(int32_t group, int32_t station);

// When a gust without a time is dated 2 s into its period: the radio does
// it to the corrected and limited record; the cable does it as it decodes
// the record, so a gust that only the wind correction raised above 0 keeps
// the time it came with.
enum class GustTimeRule { kAfterLimits, kDoneAtDecoding };

// The record a station's day file stores: the decoded record corrected,
// held within the limits of its interval code (DType 1, 3 or 6; wide with
// "-nolimit"), its gust time completed by `gust`, the dew point of the
// limited values added, dated by its time stamp.
ObservationRecord PrepareStoredRecord(DecodedRecord record, const RecordCorrection& correction, int intervalCode,
                                      bool noLimit, GustTimeRule gust);

}  // namespace orvane
