/*
 * Thin named entry points that forward each forecast request to the day or twelve-month model,
 * plus one program-wide parse cache. Each call returns its result by value and leaves nothing
 * behind.
 */
#include "forecast/ForecastModels.h"

namespace orvane {

DayForecastResult CalcTemp24HourEst(const DayForecastRequest& request, ForecastFileCache* cache) {
  return ForecastDay(DayElement::Temperature, request, cache);
}

DayForecastResult CalcSolar24HourEst(const DayForecastRequest& request, ForecastFileCache* cache) {
  return ForecastDay(DayElement::Solar, request, cache);
}

DayForecastResult CalcHumidity24HourEst(const DayForecastRequest& request, ForecastFileCache* cache) {
  return ForecastDay(DayElement::Humidity, request, cache);
}

DayForecastResult CalcWind24HourEst(const DayForecastRequest& request, ForecastFileCache* cache) {
  return ForecastDay(DayElement::Wind, request, cache);
}

YearForecastResult Calc12MonthEst(const YearForecastRequest& request, ForecastFileCache* cache) {
  return ForecastTwelveMonths(request, cache);
}

// A function-local static is built on the first call, and every later caller gets that same
// instance.
ForecastFileCache& SharedForecastCache() {
  static ForecastFileCache cache;
  return cache;
}

}  // namespace orvane
