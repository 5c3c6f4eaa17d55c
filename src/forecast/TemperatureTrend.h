#pragma once
// The bend of the temperature curve by the recent trend: the hours up to
// the next extreme follow the difference between the observed and the
// modelled rise of the last hours, and ramps lead back to the curve.
#include <array>
#include <cstddef>

#include "forecast/DayCombination.h"
#include "forecast/DayHistory.h"

namespace orvane {

// Observed minus modelled trend over the four hours s-3..s, the newest
// increment weighted 1.0, the one before 0.5, the oldest 0. An observed
// increment with a missing (-999) end counts as 0.
float RecentTrendDifference(const std::array<float, 4>& model, const std::array<float, 4>& observed);

// Values at the four hours s-3..s: of the curve, and the reference season's
// observations, where hours before 1 are hours 21..24 of the day before the
// reference day.
std::array<float, 4> RecentCurveValues(const HourCurve& f, int s);
std::array<float, 4> RecentObservations(const DayHistory& history, int s);

// Clock hour 1..24 of hour s + k (1 <= s <= 24, -23 <= k <= 47).
int WrapHour(int hour);

// Bends F (clock hours 1..24) for reference hour s by delta: the hours after
// s up to the first coming extreme of F rise by delta, then a ramp runs to
// -delta at the second extreme and one back towards delta at clock hour 24.
void BendByRecentTrend(HourCurve& f, int s, float delta);

}  // namespace orvane
