/*
 * Computes statistics over inclusive, clipped index ranges of float and text series, and fills
 * such ranges. Every function first turns its optional bounds into a concrete range through
 * Resolve, then loops over it. Missing values (-999) are skipped or produce -999 as described in
 * the declarations.
 */
#include "viewdata/SeriesStats.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

struct Range {
  int first;
  int last;
  bool empty() const { return first > last; }
};

Range Resolve(size_t size, RangeIndex first, RangeIndex last) {
  // For example, with size 10, no first and a last of 20, the result is {0, 9}. An empty series
  // gives upper -1 and so the range {0, -1}, over which the loops run zero times.
  const int upper = static_cast<int>(size) - 1;
  Range r{first.value_or(0), last.value_or(upper)};
  r.first = std::max(r.first, 0);
  r.last = std::min(r.last, upper);
  return r;
}

// The constant used for degree/radian conversion of wind directions.
constexpr double kPi = 3.141592;

}  // namespace

float MaxOfRange(std::span<const float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  // Starting at -999 with a strict > means a missing value is never picked and an empty range
  // returns -999.
  float best = kMissingValue;
  for (int i = r.first; i <= r.last; ++i) {
    if (series[i] > best) best = series[i];
  }
  return best;
}

float MinOfRange(std::span<const float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  // 9999 is the starting bound, so values of 9999 and above are never taken. taken tells "none
  // found" apart from a real minimum.
  float best = 9999.0f;
  bool taken = false;
  for (int i = r.first; i <= r.last; ++i) {
    if (series[i] != kMissingValue && series[i] < best) {
      best = series[i];
      taken = true;
    }
  }
  return taken ? best : kMissingValue;
}

float MeanOfRange(std::span<const float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  // The sum is kept in float, so long ranges accumulate single-precision rounding.
  float sum = 0.0f;
  int count = 0;
  for (int i = r.first; i <= r.last; ++i) {
    if (series[i] != kMissingValue) {
      sum += series[i];
      ++count;
    }
  }
  return count > 0 ? sum / static_cast<float>(count) : kMissingValue;
}

float SumOfRange(std::span<const float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  float sum = 0.0f;
  bool seen = false;
  for (int i = r.first; i <= r.last; ++i) {
    if (series[i] != kMissingValue) {
      sum += series[i];
      seen = true;
    }
  }
  return seen ? sum : kMissingValue;
}

float VectorMeanOfRange(std::span<const float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  double c = 0.0;
  double s = 0.0;
  bool seen = false;
  for (int i = r.first; i <= r.last; ++i) {
    if (series[i] == kMissingValue) continue;
    // Each direction adds a unit vector. For 90° and 180°, c ≈ -1 and s ≈ 1, so atan gives -45 and
    // c < 0 adds 180, giving 135.
    const double rad = series[i] * kPi / 180.0;
    c += std::cos(rad);
    s += std::sin(rad);
    seen = true;
  }
  if (!seen) return kMissingValue;
  // An exact zero cosine sum would make atan divide by zero, so the direction is taken from the
  // sign of s instead.
  if (c == 0.0) return s >= 0.0 ? 90.0f : 270.0f;
  const double a = std::atan(s / c) * 180.0 / kPi;
  // atan only gives -90..90. A negative c moves the result to the left half. Otherwise a negative
  // s adds 360; for example, 270° and 0° give -45 + 360 = 315.
  if (c < 0.0) return static_cast<float>(a + 180.0);
  if (s < 0.0) return static_cast<float>(a + 360.0);
  return static_cast<float>(a);
}

std::string LabelAtMaxOfRange(std::span<const float> series, std::span<const std::string> labels, RangeIndex first,
                              RangeIndex last) {
  // The range is limited to the shorter of the two spans, so labels[at] is always in bounds.
  const Range r = Resolve(std::min(series.size(), labels.size()), first, last);
  float best = kMissingValue;
  int at = -1;
  for (int i = r.first; i <= r.last; ++i) {
    if (series[i] > best) {
      best = series[i];
      at = i;
    }
  }
  // at stays -1 when no value exceeds -999, which is also the case for an empty range.
  return at >= 0 ? labels[at] : std::string(kMissingText);
}

void FillRangeWithOne(std::span<float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  for (int i = r.first; i <= r.last; ++i) series[i] = 1.0f;
}

void FillRangeMissing(std::span<float> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  for (int i = r.first; i <= r.last; ++i) series[i] = kMissingValue;
}

void FillTextRangeMissing(std::span<std::string> series, RangeIndex first, RangeIndex last) {
  const Range r = Resolve(series.size(), first, last);
  for (int i = r.first; i <= r.last; ++i) series[i] = kMissingText;
}

}  // namespace orvane
