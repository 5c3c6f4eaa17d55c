/*
 * Derives the value axes from the data. Every given series is scanned, and missing or non-finite
 * values are skipped. The temperature axis comes from the rounded extremes. The wind axis takes
 * the first 5-multiple top that holds the largest value.
 */
#include "forecast/ForecastAxes.h"

#include <algorithm>
#include <cmath>

#include "forecast/ForecastTypes.h"

namespace orvane {

namespace {

// Rounded half to even, held within 16 bits as the axis numbers are.
double RoundToShort(double v) { return std::clamp(std::nearbyint(v), -32768.0, 32767.0); }

// Excludes both the missing marker and NaN or infinite values.
bool Present(float v) { return v != kForecastMissing && std::isfinite(v); }

}  // namespace

int ValueAxis::lines() const {
  // A non-positive step or inverted ends (NaN fails both tests as well) gives a single line rather
  // than a negative or undefined count.
  if (!(step > 0) || !(top >= low)) return 1;
  // Example: low -2, top 26, step 4 give 28/4 + 1 = 8 lines.
  return static_cast<int>(std::lround((top - low) / step)) + 1;
}

ValueAxis TemperatureAxis(std::initializer_list<std::span<const float>> series) {
  double largest = -9999.0;
  double smallest = 9999.0;
  for (std::span<const float> values : series) {
    for (float v : values) {
      if (!Present(v)) continue;
      largest = std::max(largest, static_cast<double>(v));
      smallest = std::min(smallest, static_cast<double>(v));
    }
  }
  const bool any = largest != -9999.0;
  const double mx = any ? largest : 50.0;
  // Without values the defaults 0..50 give a bottom of 0, a top of 50 and a step of 10, so the
  // axis runs -10..60.
  const double mn = smallest != 9999.0 ? smallest : 0.0;
  const double top = RoundToShort(mx);
  const double bottom = RoundToShort(mn);
  // Example: values 12.4..27.6 round to 12 and 28, and the step round(16/5) is 3, giving an axis
  // 9..30. A span of 1 gives round(0.2) = 0, so the step becomes 1.5.
  double step = std::nearbyint((top - bottom) / 5.0);
  if (step == 0.0 || step == 1.0) step = 1.5;
  ValueAxis axis{bottom - step, bottom - step + 7.0 * step, step};
  if (any && axis.top < largest) {
    // A step of 1.5 becomes 2, and 4 becomes 5; the axis is rebuilt from the same bottom.
    step = std::floor(step) + 1.0;
    axis = ValueAxis{bottom - step, bottom - step + 7.0 * step, step};
  }
  return axis;
}

ValueAxis WindAxis(std::initializer_list<std::span<const float>> series) {
  double largest = -9999.0;
  for (std::span<const float> values : series) {
    for (float v : values) {
      if (Present(v) && v > largest) largest = v;
    }
  }
  if (largest == -9999.0) largest = 30.0;
  for (int top = 5; top <= 30; top += 5) {
    // Example: a largest value of 12.3 gives top 15 and step 3.
    if (largest <= top) return ValueAxis{0.0, static_cast<double>(top), top / 5.0};
  }
  return ValueAxis{0.0, 30.0, 6.0};
}

}  // namespace orvane
