#include "forecast/qt/ForecastViewEntry.h"

#include "forecast/ForecastViewState.h"
#include "viewdata/ReportTables.h"

namespace orvane {

// Each entry point builds its views through the current-forecast builders and hands them to the
// page widgets.
bool Show24HourEstView(DayForecastTabs& tabs, double dateTime, int group, int station) {
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity}) {
    tabs.Page(e).ShowView(BuildCurrentDayForecast(e, dateTime, group, station));
  }
  // Station 0 never gets wind. When wind is skipped, the wind page keeps its last view.
  const bool withWind = station != 0 && StationHasSensor(group, station, SensorNeed::Wind);
  if (withWind) {
    tabs.Page(DayElement::Wind).ShowView(BuildCurrentDayForecast(DayElement::Wind, dateTime, group, station));
  }
  // The element's enum value is used as its tab index.
  tabs.setTabEnabled(static_cast<int>(DayElement::Wind), withWind);
  return withWind;
}

void Show12MonthEst(TwelveMonthPage& page, double date, int group, int station) {
  page.ShowView(BuildCurrentTwelveMonthForecast(date, group, station));
}

}  // namespace orvane
