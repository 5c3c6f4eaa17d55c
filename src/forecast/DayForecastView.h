#pragma once
// A built 24-hour forecast view: everything one element's tab shows, worked
// out once per build (the month files read, the model run) so that the
// drawing and the printed forecast page only read it.
#include <array>
#include <cstddef>
#include <string>

#include "forecast/DayObservations.h"
#include "forecast/ForecastAxes.h"
#include "forecast/ForecastCaptions.h"
#include "forecast/ForecastHours.h"
#include "forecast/ForecastTypes.h"

namespace orvane {

class ForecastFileCache;

// The chosen station, date and clock hour (0..23) of a 24-hour view.
struct DayViewRequest {
  std::string dataFolder;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int group = 0;
  int station = 0;
};

struct DayForecastView {
  DayElement element = DayElement::Temperature;
  bool built = false;  // false: an empty view, never built
  DayReference reference;
  int group = 0;
  int station = 0;
  HourTable hours;
  HourSeries observed;         // offsets -24..24
  DayForecastResult forecast;  // the element's own model run
  ValueAxis axis;
  ResultLine high;  // heading, highest value, its time ("-" without forecast)
  ResultLine low;

  bool hasForecast() const { return forecast.status == ForecastStatus::Ok; }
  // The four result captions in the order of the element's labels.
  std::array<std::string, 4> Captions() const;
};

// One element: reads the observations, runs the element's model.
DayForecastView BuildDayForecastView(DayElement element, const DayViewRequest& request, ForecastFileCache* cache);

// The views of the four elements, by element.
struct DayForecastViewSet {
  std::array<DayForecastView, 4> views;
  const DayForecastView& of(DayElement e) const { return views[static_cast<size_t>(e)]; }
};
// Views before any build: no observation, no forecast, "-" results.
DayForecastViewSet EmptyDayForecastViews();

}  // namespace orvane
