/*
 * Runs the 12-month model on a ten-day history whose year index 1 is 1999. After checking the
 * request it loads the history, finds the reference period, averages normals for each of the 36
 * calendar periods and reads the reference's observed means. Each series is then fitted, shifted
 * by its departure, fitted again and read for the 36 periods after the reference. The status turns
 * Ok only when both series get that far.
 */
#include "forecast/YearForecastModel.h"

#include <array>
#include <cstddef>

#include "forecast/ExtremeDating.h"
#include "forecast/HarmonicFit.h"
#include "forecast/TenDayHistory.h"

namespace orvane {

namespace {

constexpr double kMissing = -999.0;
constexpr int kPeriods = 36;
constexpr int kHarmonics = 9;
constexpr HarmonicPrecision kYearFit{true, true, true, true, true};

using PeriodCurve = std::array<float, kPeriods + 1>;  // index 0 = period 36 again

struct Reference {
  int month;
  int tenDay;
  int calendarIndex;
  int yearIndex;
};

Reference ReferenceOf(const YearForecastRequest& r, int years) {
  // This is the period before the requested one, with wrapping. January's first ten-day becomes
  // December's third (calendar index 36) with yearIndex years - 1. March's second ten-day gives
  // March's first, index 7.
  Reference ref{r.month, r.tenDay - 1, 0, years};
  if (ref.tenDay == 0) {
    ref.tenDay = 3;
    ref.month = r.month - 1;
    if (ref.month == 0) {
      ref.month = 12;
      ref.yearIndex = years - 1;
    }
  }
  ref.calendarIndex = (ref.month - 1) * 3 + ref.tenDay;
  return ref;
}

// Ten-day normals over every year, the requested period of the requested
// year left out (it is still incomplete).
PeriodCurve Normals(const TenDayHistory& h, const YearForecastRequest& r, TenDaySeriesKind kind) {
  PeriodCurve p{};
  for (int m = 1; m <= 12; ++m) {
    for (int t = 1; t <= 3; ++t) {
      double sum = 0.0;
      double count = 0.0;
      for (int y = 1; y <= h.years(); ++y) {
        // Only the newest year's requested period is skipped; the same period of earlier years
        // still counts.
        if (y == h.years() && m == r.month && t == r.tenDay) continue;
        const double v = h.mean(y, m, t, kind);
        if (v == kMissing) continue;
        sum += v;
        count += 1.0;
      }
      p[static_cast<size_t>((m - 1) * 3 + t)] =
          count > 0 ? static_cast<float>(sum / count) : static_cast<float>(kMissing);
    }
  }
  // Index 0 repeats period 36, so the samples at 0..36 line up with calendar indexes.
  p[0] = p[kPeriods];
  return p;
}

PeriodCurve Sample(const HarmonicCoefficients& c) {
  PeriodCurve out{};
  for (int x = 0; x <= kPeriods; ++x) out[static_cast<size_t>(x)] = static_cast<float>(EvaluateHarmonics(c, x));
  return out;
}

TenDaySeries Forecast(const PeriodCurve& normals, double observation, const Reference& ref) {
  const PeriodCurve smooth = Sample(FitHarmonics(normals.data(), kPeriods, kHarmonics, kYearFit));
  // An observation of 12.0 against a smoothed 10.5 gives +1.5, which is added to all 37 samples
  // before the second fit.
  const double departure = observation - smooth[static_cast<size_t>(ref.calendarIndex)];
  PeriodCurve shifted{};
  for (size_t x = 0; x < shifted.size(); ++x) shifted[x] = static_cast<float>(smooth[x] + departure);
  const PeriodCurve resmooth = Sample(FitHarmonics(shifted.data(), kPeriods, kHarmonics, kYearFit));

  TenDaySeries out;
  for (int k = 1; k <= kPeriods; ++k) {
    int c = ref.calendarIndex + k;
    // Wraps past December: reference 35 and k = 3 give 38, then 2, the second ten-day of January.
    if (c > kPeriods) c -= kPeriods;
    out.values[static_cast<size_t>(k)] = resmooth[static_cast<size_t>(c)];
  }
  out.values[0] = static_cast<float>(observation);

  // Strict comparisons keep the earliest period on a tie.
  float maxValue = -9999.0f;
  float minValue = 9999.0f;
  int qMax = 1;
  int qMin = 1;
  for (int q = 1; q <= kPeriods; ++q) {
    const float v = out.values[static_cast<size_t>(q)];
    if (v > maxValue) {
      maxValue = v;
      qMax = q;
    }
    if (v < minValue) {
      minValue = v;
      qMin = q;
    }
  }
  out.maxValue = maxValue;
  out.minValue = minValue;
  out.maxPeriod = PeriodAfter(qMax, ref.month, ref.tenDay);
  out.minPeriod = PeriodAfter(qMin, ref.month, ref.tenDay);
  return out;
}

}  // namespace

YearForecastResult ForecastTwelveMonths(const YearForecastRequest& request, ForecastFileCache* cache) {
  YearForecastResult result;
  result.high.values.fill(kForecastMissing);
  result.low.values.fill(kForecastMissing);
  if (request.month < 1 || request.month > 12 || request.tenDay < 1 || request.tenDay > 3) return result;
  // Year 2024 gives 26 years; 1999 or earlier gives fewer than 1 and returns before anything is
  // read.
  const int years = request.year - 1998;
  if (years < 1) return result;

  const TenDayHistory history = LoadTenDayHistory(years, request.dataFolder, request.group, request.station, cache);
  const Reference ref = ReferenceOf(request, years);
  const std::array<TenDaySeriesKind, 2> kinds{TenDaySeriesKind::High, TenDaySeriesKind::Low};
  std::array<PeriodCurve, 2> normals{};
  for (size_t i = 0; i < kinds.size(); ++i) {
    normals[i] = Normals(history, request, kinds[i]);
    for (float v : normals[i]) {
      if (v == static_cast<float>(kMissing)) return result;
    }
  }
  // Without a year before the first one there is no reference period.
  if (ref.yearIndex < 1) return result;
  std::array<double, 2> observed{};
  for (size_t i = 0; i < kinds.size(); ++i) {
    observed[i] = history.mean(ref.yearIndex, ref.month, ref.tenDay, kinds[i]);
    if (observed[i] == kMissing) return result;
  }
  result.high = Forecast(normals[0], observed[0], ref);
  result.low = Forecast(normals[1], observed[1], ref);
  result.status = ForecastStatus::Ok;
  return result;
}

}  // namespace orvane
