/*
 * Forecasts one element's 24 hours from the station's own history. ForecastDay checks the request
 * and the window, loads the history of the element's value column, and averages each clock hour
 * into a profile. It smooths the profile by a harmonic fit and moves the fit through the reference
 * hour's observation, bending temperature by its recent trend. It then fits and samples again and
 * finds the extremes on a ten-minute grid. Every early return leaves the series all missing and
 * the status as first set.
 */
#include "forecast/DayForecastModel.h"

#include <cstddef>

#include "forecast/DayElementParams.h"
#include "forecast/DayHistory.h"
#include "forecast/DayWindow.h"
#include "forecast/ExtremeDating.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/HarmonicFit.h"
#include "forecast/TemperatureTrend.h"

namespace orvane {

namespace {

// The history's mark for a value it does not have.
constexpr double kMissing = -999.0;
constexpr int kHours = 24;
constexpr int kHarmonics = 3;
constexpr int kStepsPerHour = 6;

bool ValidRequest(const DayForecastRequest& r) {
  if (r.month < 1 || r.month > 12 || r.hour < 1 || r.hour > 24) return false;
  const auto lengths = ForecastMonthLengths(r.year);
  // Day 0 is let through as well as 1 up to the month's length.
  return r.day >= 0 && r.day <= lengths[static_cast<size_t>(r.month)];
}

double Clip(const DayElementParams& params, double v) {
  if (params.clipHigh && v > params.clipHighAt) v = params.clipHighAt;
  if (params.clipLow && v < params.clipLowAt) v = params.clipLowAt;
  return v;
}

// Mean of every value of each clock hour over all seasons and window days;
// index 0 is hour 24 again.
HourCurve MeanProfile(const DayHistory& history) {
  HourCurve p{};
  for (int h = 1; h <= kHours; ++h) {
    double sum = 0.0;
    double count = 0.0;
    for (int j = 1; j <= history.seasons(); ++j) {
      for (int k = -history.halfWidth(); k <= history.halfWidth(); ++k) {
        const double v = history.value(j, k, h);
        if (v == kMissing) continue;
        sum += v;
        count += 1.0;
      }
    }
    // A clock hour with no value at all becomes -999, which makes ForecastDay give up.
    p[static_cast<size_t>(h)] = count > 0 ? static_cast<float>(sum / count) : static_cast<float>(kMissing);
  }
  p[0] = p[kHours];
  return p;
}

HourCurve SampleHours(const DayElementParams& params, const HarmonicCoefficients& c) {
  HourCurve out{};
  for (int h = 0; h <= kHours; ++h) {
    out[static_cast<size_t>(h)] = static_cast<float>(Clip(params, EvaluateHarmonics(c, h)));
  }
  return out;
}

HarmonicCoefficients Fit(const DayElementParams& params, const HourCurve& y) {
  // The fit gets 24 values starting at index 0, the copy of hour 24.
  return FitHarmonics(y.data(), kHours, kHarmonics, params.precision);
}

void FindExtremes(const DayElementParams& params, const HarmonicCoefficients& c, const DayWindow& window, int s,
                  DayForecastResult& result) {
  double maxValue = -9999.0;
  double minValue = 9999.0;
  int qMax = 1;
  int qMin = 1;
  // Steps of a sixth of an hour, 144 for the day; strict comparisons keep the first step of a tie.
  for (int q = 1; q <= kHours * kStepsPerHour; ++q) {
    const double v = Clip(params, EvaluateHarmonics(c, q, kStepsPerHour));
    if (v > maxValue) {
      maxValue = v;
      qMax = q;
    }
    if (v < minValue) {
      minValue = v;
      qMin = q;
    }
  }
  result.maxValue = static_cast<float>(maxValue);
  result.minValue = static_cast<float>(minValue);
  result.maxTime = DateDayStep(qMax, s, window.day(0), window.day(1));
  result.minTime = DateDayStep(qMin, s, window.day(0), window.day(1));
}

}  // namespace

DayForecastResult ForecastDay(DayElement element, const DayForecastRequest& request, ForecastFileCache* cache) {
  const DayElementParams& params = ParamsOf(element);
  DayForecastResult result;
  result.series.fill(kForecastMissing);
  if (!ValidRequest(request)) return result;
  const DayWindow window(request.year, request.month, request.day, params.halfWidth);
  // A date before the history begins has no season to average.
  if (window.seasonCount() < 1) return result;

  const DayHistory history =
      LoadDayHistory(window, request.dataFolder, request.group, request.station, params.valueColumn, cache);
  const HourCurve p = MeanProfile(history);
  for (int h = 1; h <= kHours; ++h) {
    if (p[static_cast<size_t>(h)] == static_cast<float>(kMissing)) return result;
  }
  const int s = request.hour;
  const double observation = history.value(history.seasons(), 0, s);
  if (observation == kMissing) return result;

  const HourCurve smooth = SampleHours(params, Fit(params, p));
  // Example: an observation of 12.5 against a smooth 10.0 gives D = 2.5.
  const double departure = observation - smooth[static_cast<size_t>(s)];
  HourCurve combined = CombineDeparture(params.rule, smooth, departure);
  if (params.trendBend) {
    const float delta = RecentTrendDifference(RecentCurveValues(combined, s), RecentObservations(history, s));
    BendByRecentTrend(combined, s, delta);
  }

  const HarmonicCoefficients final = Fit(params, combined);
  const HourCurve resmooth = SampleHours(params, final);
  for (int i = 1; i <= kHours; ++i) {
    // series[i] is the resmoothed value i hours after the reference hour, its index taken through
    // WrapHour.
    result.series[static_cast<size_t>(i)] = resmooth[static_cast<size_t>(WrapHour(s + i))];
  }
  // series[0] is the observation itself, not the curve.
  result.series[0] = static_cast<float>(observation);
  FindExtremes(params, final, window, s, result);
  result.status = ForecastStatus::Ok;
  return result;
}

}  // namespace orvane
