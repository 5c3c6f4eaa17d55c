#pragma once
// Rounding rules of the chart geometry, written once.
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane {

// Nearest whole number, halves to even; NaN gives 0 and values beyond the
// 32-bit range are held at its ends, so no geometry ever becomes undefined.
inline int32_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::nearbyint(v));  // default mode: to nearest, ties to even
}

// Whole-number quotient truncated toward zero, the operands first rounded
// halves to even (integer division of the ladders).
inline int32_t IntDivide(double a, int32_t b) { return RoundHalfEven(a) / b; }

}  // namespace orvane
