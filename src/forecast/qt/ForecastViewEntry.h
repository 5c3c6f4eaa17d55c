#pragma once
// What the main window's view builder calls for the forecast views.
//
//   Show24HourEstView(tabs, date, hour, groupNo, pluvetNo);  // view codes 28..31
//   Show12MonthEst(page, date, groupNo, pluvetNo);           // view code 32
//
// Each runs the models once (through the shared parse cache), keeps the
// built views for the printed pages (CurrentDayForecast(),
// CurrentTwelveMonthForecast()), draws them and writes the result frames.
#include "forecast/qt/DayForecastTabs.h"
#include "forecast/qt/TwelveMonthPage.h"
#include "viewdata/Calendar.h"

namespace orvane {

// The 24-hour forecast of the station (group 1..8, station 1..16; 0 when
// none is chosen) for `date` at clock hour 0..23. The wind speed tab is
// built only for a station with a wind sensor and is enabled exactly then
// (disabling the current tab moves the selection, which the tab widget
// reports through currentChanged). Returns whether the wind view was built.
bool Show24HourEstView(DayForecastTabs& tabs, const CivilDate& date, int hour, int group, int station);

// The 12-month forecast of the station for `date`.
void Show12MonthEst(TwelveMonthPage& page, const CivilDate& date, int group, int station);

}  // namespace orvane
