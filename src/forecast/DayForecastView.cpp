/*
 * Builds the 24-hour view of one element from the hour table around the reference, its
 * observations, the model's forecast, a value axis and the high and low captions.
 * EmptyDayForecastViews gives all four elements a view that is not built, with every forecast hour
 * missing, until one is built.
 */
#include "forecast/DayForecastView.h"

#include "forecast/DayForecastModel.h"
#include "forecast/DayViewStyles.h"
#include "forecast/ForecastFileCache.h"

namespace orvane {

namespace {

// Temperature and wind axes are fitted to both the observed and the forecast values; any other
// rule takes the style's fixed low, top and step.
ValueAxis AxisOf(const DayViewStyle& style, const DayForecastView& v) {
  std::span<const float> observed(v.observed.values());
  std::span<const float> forecast(v.forecast.series);
  switch (style.axisRule) {
    case AxisRule::FromTemperatures: return TemperatureAxis({observed, forecast});
    case AxisRule::FromWindSpeeds: return WindAxis({observed, forecast});
    case AxisRule::Fixed: break;
  }
  return ValueAxis{style.fixedLow, style.fixedTop, style.fixedStep};
}

void SetCaptions(const DayViewStyle& style, DayForecastView& v) {
  // The headings and no-result texts go in first, so without a forecast they are what shows.
  v.high = {kDayHighHeading, kNoResult, kNoResult};
  v.low = {kDayLowHeading, kNoResult, kNoResult};
  if (!v.hasForecast()) return;
  v.high.value = ResultValueText(v.forecast.maxValue, style.resultUnit);
  v.high.when = ResultTimeText(v.forecast.maxTime);
  v.low.value = ResultValueText(v.forecast.minValue, style.resultUnit);
  v.low.when = ResultTimeText(v.forecast.minTime);
}

DayForecastView Build(DayElement element, const DayViewRequest& request, const HourTable& hours,
                      const DayObservations& observations, ForecastFileCache* cache) {
  const DayViewStyle& style = DayViewStyleOf(element);
  DayForecastView v;
  v.element = element;
  v.built = true;
  v.reference = DayReferenceOf(request.year, request.month, request.day, request.hour);
  v.group = request.group;
  v.station = request.station;
  v.hours = hours;
  v.observed = observations.of(element);
  // The model gets the reference's date and hour, not the request's own fields.
  const DayForecastRequest model{request.dataFolder, v.reference.year, v.reference.month, v.reference.day,
                                 v.reference.hour,   request.group,    request.station};
  v.forecast = ForecastDay(element, model, cache);
  // The axis comes after the forecast because it spans the forecast series too.
  v.axis = AxisOf(style, v);
  SetCaptions(style, v);
  return v;
}

// A view not built: no observation, no forecast, "-" results.
DayForecastView Unbuilt(DayElement element) {
  DayForecastView v;
  v.element = element;
  v.forecast.series.fill(kForecastMissing);
  SetCaptions(DayViewStyleOf(element), v);
  return v;
}

}  // namespace

std::array<std::string, 4> DayForecastView::Captions() const {
  // The style decides whether both values come before both times or each value stands with its
  // time.
  if (DayViewStyleOf(element).captionOrder == CaptionOrder::ValuesThenTimes) {
    return {high.value, low.value, high.when, low.when};
  }
  return {high.value, high.when, low.value, low.when};
}

DayForecastView BuildDayForecastView(DayElement element, const DayViewRequest& request, ForecastFileCache* cache) {
  // One hour table serves both the observations read here and the view.
  const HourTable hours(DayReferenceOf(request.year, request.month, request.day, request.hour));
  const DayObservations observations =
      ReadDayObservations(request.dataFolder, hours, request.group, request.station, cache);
  return Build(element, request, hours, observations, cache);
}

DayForecastViewSet EmptyDayForecastViews() {
  DayForecastViewSet set;
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind}) {
    set.views[static_cast<size_t>(e)] = Unbuilt(e);
  }
  return set;
}

}  // namespace orvane
