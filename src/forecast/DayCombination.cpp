/*
 * Combines the smoothed day curve S with one departure D into the forecast curve. CombineDeparture
 * works out the low-wind threshold once, and only for the Wind rule. It then runs CombineHour on
 * all 25 entries, index 0 included, and Store narrows each result to float.
 */
#include "forecast/DayCombination.h"

#include <algorithm>
#include <cstddef>

namespace orvane {

namespace {

float Store(double v) { return static_cast<float>(v); }

float CombineHour(CombineRule rule, float s, double d, float lowWind) {
  const double shifted = static_cast<double>(s) + d;
  switch (rule) {
    case CombineRule::Shift: return Store(shifted);
    case CombineRule::Solar:
      // Night hours, where S is at most 0.2, keep S: S = 0.1 with D = 0.5 stays 0.1, while S = 0.3
      // becomes 0.8.
      if (d >= 0) return static_cast<double>(s) <= 0.2 ? s : Store(shifted);
      return Store(std::max(shifted, 0.0));
    case CombineRule::Humidity:
      if (d >= 0) return Store(std::min(shifted, 100.0));
      // A relative humidity below 0 % is no forecast: floor it.
      return s >= 95.0f ? s : Store(std::max(shifted, 0.0));
    case CombineRule::Wind: {
      if (s <= lowWind) return s;
      return Store(d < 0 ? std::max(shifted, 0.0) : shifted);
    }
  }
  return Store(shifted);
}

}  // namespace

float LowWindThreshold(const HourCurve& s) {
  std::array<bool, 25> taken{};
  float sum = 0.0f;
  // Each pass takes the smallest hour not yet taken, and strict < keeps the earliest of equal
  // hours; six smallest of 1, 1, 2, 2, 3, 3 give 12 / 6 = 2.
  for (int slot = 0; slot < 6; ++slot) {
    float best = 9999.0f;
    int bestHour = 0;
    for (int h = 1; h <= 24; ++h) {
      if (taken[static_cast<size_t>(h)]) continue;
      if (s[static_cast<size_t>(h)] < best) {
        best = s[static_cast<size_t>(h)];
        bestHour = h;
      }
    }
    taken[static_cast<size_t>(bestHour)] = bestHour != 0;
    sum = sum + best;
  }
  return sum / 6.0f;
}

HourCurve CombineDeparture(CombineRule rule, const HourCurve& s, double departure) {
  const float lowWind = rule == CombineRule::Wind ? LowWindThreshold(s) : 0.0f;
  HourCurve f{};
  for (size_t h = 0; h < f.size(); ++h) f[h] = CombineHour(rule, s[h], departure, lowWind);
  return f;
}

}  // namespace orvane
