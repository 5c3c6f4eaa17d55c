#pragma once
// Statistics over index ranges of observation series. -999 marks a missing
// value (and "no result"); "-999" marks a missing entry of a text series.
// A range is inclusive at both ends; an omitted first index means 0, an
// omitted last index the last entry. Indexes outside the series are
// clipped to it, and a range whose first index is greater than its last
// gives "no result" (statistics) or changes nothing (fills).
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane {

inline constexpr float kMissingValue = -999.0f;
inline constexpr const char* kMissingText = "-999";

using Series = std::vector<float>;
using TextSeries = std::vector<std::string>;
using RangeIndex = std::optional<int>;

// Largest value greater than -999 (strict comparison: the first of equal
// maxima wins); -999 when none.
float MaxOfRange(std::span<const float> series, RangeIndex first = {}, RangeIndex last = {});
// Smallest value other than -999 and below 9999; -999 when none.
float MinOfRange(std::span<const float> series, RangeIndex first = {}, RangeIndex last = {});
// Mean of the values other than -999 (single-precision sum / count).
float MeanOfRange(std::span<const float> series, RangeIndex first = {}, RangeIndex last = {});
// Sum of the values other than -999; -999 when there is none.
float SumOfRange(std::span<const float> series, RangeIndex first = {}, RangeIndex last = {});
// Mean direction (0..360 degrees) of wind directions in degrees by summing
// unit vectors; -999 when the range holds no value other than -999.
float VectorMeanOfRange(std::span<const float> series, RangeIndex first = {}, RangeIndex last = {});
// Label at the first index of the series' maximum (as MaxOfRange); "-999"
// when no value exceeds -999.
std::string LabelAtMaxOfRange(std::span<const float> series, std::span<const std::string> labels, RangeIndex first = {},
                              RangeIndex last = {});

void FillRangeWithOne(std::span<float> series, RangeIndex first = {}, RangeIndex last = {});
void FillRangeMissing(std::span<float> series, RangeIndex first = {}, RangeIndex last = {});
void FillTextRangeMissing(std::span<std::string> series, RangeIndex first = {}, RangeIndex last = {});

}  // namespace orvane
