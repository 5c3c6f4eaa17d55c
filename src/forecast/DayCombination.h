#pragma once
// How each 24-hour element combines the smoothed climatological day curve
// S with the departure D of the reference hour's observation from it.
#include <array>
#include <cstddef>

namespace orvane {

using HourCurve = std::array<float, 25>;  // index 0 = the same clock hour as 24

enum class CombineRule {
  Shift,     // every hour moved by D
  Solar,     // D >= 0 spares the night (S <= 0.2); D < 0 floors at 0
  Humidity,  // D >= 0 caps at 100; D < 0 spares hours at or above 95, floors at 0
  Wind,      // hours at or below the low-wind threshold keep S; D < 0 floors at 0
};

// Mean of the six smallest of S(1)..S(24), every hour taken once, the sum
// held in single precision.
float LowWindThreshold(const HourCurve& s);

// F(h) for h = 0..24 under the rule.
HourCurve CombineDeparture(CombineRule rule, const HourCurve& s, double departure);

}  // namespace orvane
