#pragma once
// The forecast views on their own pages, for a main window that shows them
// in the widgets of this folder:
//
//   Show24HourEstView(tabs, dateTime, groupNo, pluvetNo);  // view codes 28..31
//   Show12MonthEst(page, date, groupNo, pluvetNo);         // view code 32
//
// Each builds through ForecastViewState (one model run per element, the
// shared parse cache, the current views kept for the printed pages), draws
// and writes the result frames. Dates are local date-times.
#include "forecast/qt/DayForecastTabs.h"
#include "forecast/qt/TwelveMonthPage.h"

namespace orvane {

// Temperature, solar radiation and humidity, then wind speed only for a
// station (not 0) with a wind sensor, whose tab is enabled exactly then
// (disabling the current tab moves the selection, which the tab widget
// reports through currentChanged). A tab not built keeps its picture.
// Returns whether the wind view was built.
bool Show24HourEstView(DayForecastTabs& tabs, double dateTime, int group, int station);

void Show12MonthEst(TwelveMonthPage& page, double date, int group, int station);

}  // namespace orvane
