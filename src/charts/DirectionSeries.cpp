#include "charts/DirectionSeries.h"

#include <algorithm>
#include <optional>

namespace orvane {

bool IsCalmSpeed(float speed) { return speed >= 0.0f && speed <= 0.2f; }

void FillCalmDirections(const Series& speeds, Series& directions) {
  const size_t n = std::min(speeds.size(), directions.size());
  // The nearest earlier entry with a speed; a calm one already carries its fill.
  std::optional<size_t> source;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && source && IsCalmSpeed(speeds[i])) directions[i] = directions[*source];
    if (speeds[i] >= 0.0f) source = i;
  }
}

Series PlottedDirections(const Series& degrees) {
  Series out(degrees.size());
  for (size_t k = 0; k < degrees.size(); ++k) {
    const float d = degrees[k];
    out[k] = d >= 0.0f && d <= 360.0f ? 360.0f - d : d;
  }
  return out;
}

}  // namespace orvane
