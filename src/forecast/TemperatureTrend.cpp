/*
 * Compares the observed and modelled change over the hours before reference hour s and bends the
 * hour curve by the difference. RecentCurveValues and RecentObservations collect the four values
 * s-3..s, RecentTrendDifference reduces them to one delta, and BendByRecentTrend applies that
 * delta. Hours are clock hours 1..24, and WrapHour folds offsets back into that range.
 */
#include "forecast/TemperatureTrend.h"

namespace orvane {

namespace {

constexpr float kMissingObservation = -999.0f;

float WeightedTrend(float d3, float d2, float d1) {
  // The d3 term always drops out, so the result is (0.5 d2 + d1) / 1.5. For example, d2 = 1 and d1
  // = 2 give 2.5 / 1.5, about 1.67.
  return static_cast<float>((0.0 * d3 + 0.5 * d2 + 1.0 * d1) / (0.0 + 0.5 + 1.0));
}

}  // namespace

std::array<float, 4> RecentCurveValues(const HourCurve& f, int s) {
  std::array<float, 4> out{};
  for (int k = -3; k <= 0; ++k) out[static_cast<size_t>(k + 3)] = f[static_cast<size_t>(WrapHour(s + k))];
  return out;
}

std::array<float, 4> RecentObservations(const DayHistory& history, int s) {
  std::array<float, 4> out{};
  for (int k = -3; k <= 0; ++k) {
    // Offsets at or below hour 0 read the day before. For s = 2, the hours read are 23 and 24 of
    // day -1, then 1 and 2 of day 0.
    const int day = s + k <= 0 ? -1 : 0;
    out[static_cast<size_t>(k + 3)] = static_cast<float>(history.value(history.seasons(), day, WrapHour(s + k)));
  }
  return out;
}

int WrapHour(int hour) {
  // A single fold is made: 26 gives 2, 0 gives 24 and -3 gives 21.
  if (hour > 24) return hour - 24;
  if (hour <= 0) return hour + 24;
  return hour;
}

float RecentTrendDifference(const std::array<float, 4>& model, const std::array<float, 4>& observed) {
  std::array<float, 3> dF{};
  std::array<float, 3> dO{};
  for (size_t k = 0; k < 3; ++k) {
    dF[k] = model[k + 1] - model[k];
    const bool missing = observed[k] == kMissingObservation || observed[k + 1] == kMissingObservation;
    dO[k] = missing ? 0.0f : observed[k + 1] - observed[k];
  }
  const float modelTrend = WeightedTrend(dF[0], dF[1], dF[2]);
  const float observedTrend = WeightedTrend(dO[0], dO[1], dO[2]);
  return observedTrend - modelTrend;
}

void BendByRecentTrend(HourCurve& f, int s, float delta) {
  auto at = [&f](int h) -> float& { return f[static_cast<size_t>(h)]; };
  float minValue = 999.0f;
  float maxValue = -999.0f;
  int minHour = 0;
  int maxHour = 0;
  for (int h = 1; h <= 24; ++h) {
    if (at(h) < minValue) {
      minValue = at(h);
      minHour = h;
    }
    if (at(h) > maxValue) {
      maxValue = at(h);
      maxHour = h;
    }
  }
  // A curve outside -999..999 finds no extreme; leave it as it is.
  if (minHour == 0 || maxHour == 0) return;

  // Each raised hour adds its original step to the original hour before it. That sum is the
  // original value, so every hour from s+1 to the first extreme ends up exactly delta above the
  // unbent curve.
  const HourCurve before = f;
  std::array<float, 25> inc{};
  for (int k = 1; k <= 24; ++k) {
    inc[static_cast<size_t>(k)] =
        before[static_cast<size_t>(WrapHour(s + k))] - before[static_cast<size_t>(WrapHour(s + k - 1))];
  }
  // Extremes before s move to the next day, so that first is the nearer coming extreme. For
  // example, with s = 14, a minimum at 5 and a maximum at 15, the minimum becomes 29, first is 15,
  // second is 29 and n is 1.
  if (minHour < s) minHour += 24;
  if (maxHour < s) maxHour += 24;
  int first = minHour <= maxHour ? minHour : maxHour;
  int second = minHour <= maxHour ? maxHour : minHour;
  const int n = first - s;
  for (int k = 1; k <= n; ++k) {
    const double raised =
        static_cast<double>(before[static_cast<size_t>(WrapHour(s + k - 1))]) + inc[static_cast<size_t>(k)] + delta;
    at(WrapHour(s + k)) = static_cast<float>(raised);
  }
  // o1 is the rise actually reached at the first extreme. It is 0 when that extreme lies at s and
  // no hour was raised.
  const float o1 = n == 0 ? 0.0f : at(WrapHour(first)) - before[static_cast<size_t>(WrapHour(first))];
  first = WrapHour(first);
  second = WrapHour(second);
  for (int h = first + 1; h <= second; ++h) {
    // Linear ramp: the offset runs from o1 at first to o1 - 2 o1 = -o1 at second.
    at(h) = static_cast<float>(at(h) + o1 - 2.0 * o1 * (h - first) / (second - first));
  }
  for (int h = second + 1; h <= 24; ++h) {
    // Past the second extreme the offset climbs from -o1 and would reach o1 again at hour first +
    // 24; at hour 24 only part of that rise is reached.
    at(h) = static_cast<float>(at(h) - o1 + 2.0 * o1 * (h - second) / (first + 24 - second));
  }
}

}  // namespace orvane
