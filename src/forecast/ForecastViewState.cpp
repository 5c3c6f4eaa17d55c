/*
 * Builds each forecast view from a local date-time and keeps it in function-local static slots,
 * one per day element plus one for the twelve-month view. Each build also sets LoadStatus from the
 * model's status. The Show functions build a view, draw it onto the given surface and return its
 * captions. Printed pages read the kept views through CurrentDayForecast and
 * CurrentTwelveMonthForecast, so they see whatever was built or forgotten last. Every build reads
 * through SharedForecastCache.
 */
#include "forecast/ForecastViewState.h"

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "forecast/DayForecastDrawing.h"
#include "forecast/ForecastModels.h"
#include "forecast/TwelveMonthDrawing.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {

namespace {

// The set is created on first use from EmptyDayForecastViews, so an element that was never built
// reads as an empty view.
DayForecastViewSet& DayViews() {
  static DayForecastViewSet views = EmptyDayForecastViews();
  return views;
}

TwelveMonthView& YearView() {
  static TwelveMonthView view = EmptyTwelveMonthView();
  return view;
}

// Ok maps to kLoadDataPresent; any other status maps to kLoadNoData.
LoadState StatusOf(ForecastStatus s) { return s == ForecastStatus::Ok ? kLoadDataPresent : kLoadNoData; }

std::array<std::string, 4> ShowDay(DayElement element, platform::DrawSurface& box, double dateTime, int group,
                                   int station) {
  const DayForecastView& view = BuildCurrentDayForecast(element, dateTime, group, station);
  DrawDayForecastView(box, view);
  return view.Captions();
}

}  // namespace

const DayForecastViewSet& CurrentDayForecast() { return DayViews(); }
const TwelveMonthView& CurrentTwelveMonthForecast() { return YearView(); }

const DayForecastView& BuildCurrentDayForecast(DayElement element, double dateTime, int group, int station) {
  const CivilDateTime t = SplitLocalDate(dateTime);
  const DayViewRequest request{Setting.DataFolder, t.Year, t.Month, t.Day, t.Hour, group, station};
  // The DayElement value is cast to an index into the set, so the enum order decides which slot
  // each element uses.
  DayForecastView& current = DayViews().views[static_cast<size_t>(element)];
  current = BuildDayForecastView(element, request, &SharedForecastCache());
  // LoadStatus is shared by all views, and every build overwrites it with the status of the latest
  // model run.
  LoadStatus = StatusOf(current.forecast.status);
  return current;
}

void ForgetDayForecast(DayElement element) {
  const size_t e = static_cast<size_t>(element);
  // Only this element's slot is reset, from the matching slot of a fresh empty set; the other
  // elements keep their views.
  DayViews().views[e] = EmptyDayForecastViews().views[e];
}

const TwelveMonthView& BuildCurrentTwelveMonthForecast(double date, int group, int station) {
  const CivilDateTime t = SplitLocalDate(date);
  TwelveMonthView& current = YearView();
  // Only the year, month and day of the split date go into the request; the hour is dropped.
  current = BuildTwelveMonthView(TwelveMonthRequest{Setting.DataFolder, t.Year, t.Month, t.Day, group, station},
                                 &SharedForecastCache());
  LoadStatus = StatusOf(current.forecast.status);
  return current;
}

std::array<std::string, 4> ShowTemp24HourEst(platform::DrawSurface& box, double dateTime, int group, int station) {
  return ShowDay(DayElement::Temperature, box, dateTime, group, station);
}

std::array<std::string, 4> ShowSolar24HourEst(platform::DrawSurface& box, double dateTime, int group, int station) {
  return ShowDay(DayElement::Solar, box, dateTime, group, station);
}

std::array<std::string, 4> ShowHumidity24HourEst(platform::DrawSurface& box, double dateTime, int group, int station) {
  return ShowDay(DayElement::Humidity, box, dateTime, group, station);
}

std::array<std::string, 4> ShowWind24HourEst(platform::DrawSurface& box, double dateTime, int group, int station) {
  return ShowDay(DayElement::Wind, box, dateTime, group, station);
}

std::array<std::string, 8> Show12MonthEst(platform::DrawSurface& box, double date, int group, int station) {
  const TwelveMonthView& view = BuildCurrentTwelveMonthForecast(date, group, station);
  DrawTwelveMonthView(box, view);
  return view.Captions();
}

}  // namespace orvane
