#pragma once
// Correction and plausibility limits of a decoded observation record.
#include "link/RecordDecoder.h"

namespace orvane {

// corrected = value * gain + offset.
struct CorrectionPair {
  double gain = 1;
  double offset = 0;
};

// A station's correction pairs by element. Only rain, temperature,
// humidity, pressure, solar radiation, wind and ground temperature have
// pairs of their own; the other entries are not read.
using RecordCorrection = PerElement<CorrectionPair>;

// Corrects every element that is corrected: each with its own pair, the
// maximum gust with the pair of the mean wind. Directions and the gust time
// stay as they are.
void ApplyCorrection(DecodedRecord& record, const RecordCorrection& correction);

// Clamps every value into its plausibility range. `intervalCode` is the
// record's DType (1, 3 or 6), which scales the solar-radiation limit;
// `noLimit` selects the wide ranges of the "-nolimit" switch.
void ApplyLimits(DecodedRecord& record, int intervalCode, bool noLimit);

// A gust with a speed but no time is dated 2 s into the period, so that the
// day file never shows a gust at the very start of a period.
void CompleteGustTime(DecodedRecord& record);

}  // namespace orvane
