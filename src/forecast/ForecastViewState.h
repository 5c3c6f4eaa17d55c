#pragma once
// The forecast views of the main window. Each call builds one view of the
// chosen station (group 1..8, station 1..16; 0 when none is chosen) from
// the data folder (Setting.DataFolder) through the shared parse cache, keeps it
// as the current view of its element for the printed forecast pages, and
// leaves LoadStatus as its model left it. Dates are local date-times (days
// since 1899-12-30); the 24-hour views use their hour, the 12-month view
// only the date.
//
//   view builder, per graph box:  captions = ShowTemp24HourEst(box, dateTime, groupNo, pluvetNo);
//   printed page:                 const DayForecastView& v = CurrentDayForecast().of(DayElement::Temperature);
#include <array>
#include <string>

#include "forecast/DayForecastView.h"
#include "forecast/TwelveMonthView.h"
#include "platform/DrawSurface.h"

namespace orvane {

// The 24-hour views last built, one per element (an element never built
// holds an empty view), and the 12-month view last built.
const DayForecastViewSet& CurrentDayForecast();
const TwelveMonthView& CurrentTwelveMonthForecast();

// Builds the element's 24-hour view and keeps it as the current one.
const DayForecastView& BuildCurrentDayForecast(DayElement element, double dateTime, int group, int station);
// The element is not built for the station shown (a station without wind
// sensors has no wind forecast): an empty view becomes the current one, so
// that the printed page never shows the forecast of a station shown before.
void ForgetDayForecast(DayElement element);
// Builds the 12-month view and keeps it as the current one.
const TwelveMonthView& BuildCurrentTwelveMonthForecast(double date, int group, int station);

// Build, keep and draw on `box`; the result-label texts in label order
// (temperature and solar radiation: highest value, its time, lowest value,
// its time; humidity and wind speed: highest, lowest, time of the highest,
// time of the lowest; 12-month: those of the maximum temperature, then of
// the minimum temperature, each highest, lowest, period of the highest,
// period of the lowest). "-" for each without a forecast.
std::array<std::string, 4> ShowTemp24HourEst(platform::DrawSurface& box, double dateTime, int group, int station);
std::array<std::string, 4> ShowSolar24HourEst(platform::DrawSurface& box, double dateTime, int group, int station);
std::array<std::string, 4> ShowHumidity24HourEst(platform::DrawSurface& box, double dateTime, int group, int station);
std::array<std::string, 4> ShowWind24HourEst(platform::DrawSurface& box, double dateTime, int group, int station);
std::array<std::string, 8> Show12MonthEst(platform::DrawSurface& box, double date, int group, int station);

}  // namespace orvane
