/*
 * Builds the view in one pass. The reference comes from the date and the period walk from the
 * reference; the observations are read over that walk, one model run makes both series, and the
 * result captions come from that run. The empty view has every forecast value missing and every
 * result left at its placeholder.
 */
#include "forecast/TwelveMonthView.h"

#include "forecast/YearForecastModel.h"

namespace orvane {

namespace {

constexpr const char* kUnit = "℃";

TenDayResults ResultsOf(const char* frameCaption, bool ok, const TenDaySeries& series) {
  // Headings are always set; value and period stay kNoResult unless the run succeeded.
  TenDayResults r{frameCaption, {kYearHighHeading, kNoResult, kNoResult}, {kYearLowHeading, kNoResult, kNoResult}};
  if (!ok) return r;
  r.high.value = ResultValueText(series.maxValue, kUnit);
  r.high.when = PeriodName(series.maxPeriod.month, series.maxPeriod.tenDay);
  r.low.value = ResultValueText(series.minValue, kUnit);
  r.low.when = PeriodName(series.minPeriod.month, series.minPeriod.tenDay);
  return r;
}

}  // namespace

std::array<std::string, 8> TwelveMonthView::Captions() const {
  return {highSeries.high.value, highSeries.low.value, highSeries.high.when, highSeries.low.when,
          lowSeries.high.value,  lowSeries.low.value,  lowSeries.high.when,  lowSeries.low.when};
}

TwelveMonthView BuildTwelveMonthView(const TwelveMonthRequest& request, ForecastFileCache* cache) {
  TwelveMonthView v;
  v.built = true;
  v.reference = TenDayReferenceOf(request.year, request.month, request.day);
  v.group = request.group;
  v.station = request.station;
  v.periods = PeriodWalk(v.reference);
  v.observed =
      ReadTenDayObservations(request.dataFolder, v.reference, v.periods, request.group, request.station, cache);
  // The model gets the chosen date's own ten-day number and steps back to the reference period
  // itself.
  const YearForecastRequest model{request.dataFolder, request.year,  request.month,
                                  v.reference.tenDay, request.group, request.station};
  v.forecast = ForecastTwelveMonths(model, cache);
  const bool ok = v.hasForecast();
  v.highSeries = ResultsOf(kYearHighFrameCaption, ok, v.forecast.high);
  v.lowSeries = ResultsOf(kYearLowFrameCaption, ok, v.forecast.low);
  return v;
}

TwelveMonthView EmptyTwelveMonthView() {
  // built stays false, and periods and observed keep their defaults.
  TwelveMonthView v;
  v.forecast.high.values.fill(kForecastMissing);
  v.forecast.low.values.fill(kForecastMissing);
  v.highSeries = ResultsOf(kYearHighFrameCaption, false, v.forecast.high);
  v.lowSeries = ResultsOf(kYearLowFrameCaption, false, v.forecast.low);
  return v;
}

}  // namespace orvane
