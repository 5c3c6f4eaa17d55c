#include "forecast/qt/ForecastViewEntry.h"

#include "forecast/ForecastViewState.h"

namespace orvane {

bool Show24HourEstView(DayForecastTabs& tabs, const CivilDate& date, int hour, int group, int station) {
  const DayForecastViewSet& views = RebuildDayForecast(date, hour, group, station);
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity}) {
    tabs.Page(e).ShowView(views.of(e));
  }
  if (views.windBuilt) tabs.Page(DayElement::Wind).ShowView(views.of(DayElement::Wind));
  tabs.setTabEnabled(static_cast<int>(DayElement::Wind), views.windBuilt);
  return views.windBuilt;
}

void Show12MonthEst(TwelveMonthPage& page, const CivilDate& date, int group, int station) {
  page.ShowView(RebuildTwelveMonthForecast(date, group, station));
}

}  // namespace orvane
