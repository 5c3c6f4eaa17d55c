#include "forecast/ForecastViewState.h"

#include "forecast/ForecastModels.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/ReportTables.h"

namespace orvane {

namespace {

DayForecastViewSet& DayViews() {
  static DayForecastViewSet views = EmptyDayForecastViews();
  return views;
}

TwelveMonthView& YearView() {
  static TwelveMonthView view = EmptyTwelveMonthView();
  return view;
}

LoadState StatusOf(ForecastStatus s) { return s == ForecastStatus::Ok ? kLoadDataPresent : kLoadNoData; }

}  // namespace

const DayForecastViewSet& CurrentDayForecast() { return DayViews(); }
const TwelveMonthView& CurrentTwelveMonthForecast() { return YearView(); }

const DayForecastViewSet& RebuildDayForecast(const CivilDate& date, int hour, int group, int station) {
  const bool withWind = station != 0 && StationHasSensor(group, station, SensorNeed::Wind);
  const DayViewRequest request{ViewDataFolder, date.year, date.month, date.day, hour, group, station};
  DayForecastViewSet built = BuildDayForecastViews(request, withWind, &SharedForecastCache());
  DayForecastViewSet& current = DayViews();
  if (!withWind) built.views[static_cast<size_t>(DayElement::Wind)] = current.of(DayElement::Wind);
  current = std::move(built);
  const DayElement last = withWind ? DayElement::Wind : DayElement::Humidity;
  LoadStatus = StatusOf(current.of(last).forecast.status);
  return current;
}

const TwelveMonthView& RebuildTwelveMonthForecast(const CivilDate& date, int group, int station) {
  const TwelveMonthRequest request{ViewDataFolder, date.year, date.month, date.day, group, station};
  TwelveMonthView& current = YearView();
  current = BuildTwelveMonthView(request, &SharedForecastCache());
  LoadStatus = StatusOf(current.forecast.status);
  return current;
}

}  // namespace orvane
