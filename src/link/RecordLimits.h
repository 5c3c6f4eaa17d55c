#pragma once
// Correction and plausibility limits of a decoded observation record.
#include "link/RecordDecoder.h"

namespace orvane {

// A station's correction pairs in the order rain, temperature, humidity,
// pressure, solar radiation, wind, ground temperature.
struct RecordCorrection {
  enum Element { kRain, kTemp, kHumi, kAtmo, kSun, kWind, kGTemp, kCount };
  double gain[kCount] = {1, 1, 1, 1, 1, 1, 1};
  double offset[kCount] = {0, 0, 0, 0, 0, 0, 0};
};

// value * gain + offset for every corrected element; the maximum gust uses
// the pair of the mean wind. Directions and the gust time stay as they are.
void ApplyCorrection(DecodedRecord& record, const RecordCorrection& correction);

// Clamps every value into its plausibility range. `intervalCode` is the
// record's DType (1, 3 or 6), which scales the solar-radiation limit;
// `noLimit` selects the wide ranges of the "-nolimit" switch.
void ApplyLimits(DecodedRecord& record, int intervalCode, bool noLimit);

// A gust with a speed but no time is dated 2 s into the period, so that the
// day file never shows a gust at the very start of a period.
void CompleteGustTime(DecodedRecord& record);

}  // namespace orvane
