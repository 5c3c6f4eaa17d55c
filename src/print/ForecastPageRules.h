#pragma once
// What the printed forecast pages work out themselves: the value axis of
// each 24-hour page and the header lines. Pure rules, table-tested.
#include <string>
#include <vector>

#include "forecast/DayForecastView.h"
#include "forecast/ForecastAxes.h"
#include "print/PrintSnapshot.h"

namespace orvane {

// The value axis of a 24-hour page over the observations (-24..24 h) and
// the forecast (0..24 h): temperature and wind speed as the screen's views
// scale them; solar radiation 0 to 7 when a value reaches 6, else 0 to 6;
// humidity 20 to 120 by 10 whatever the data.
ValueAxis DayPageAxis(DayElement element, const HourSeries& observed, const DayForecastResult& forecast);

// "24時間先予測", group line, "", the element's tab caption,
// "基準時刻  2006/07/05  9:00", "".
std::vector<std::string> DayForecastHeaderLines(const HeaderTexts& texts);
// "12ヶ月先予測", group line, "", "気温", "予測基準日  2006/07/05", "".
std::vector<std::string> TwelveMonthHeaderLines(const HeaderTexts& texts);

// A result line: the heading, two blanks, the value, two blanks, the time
// or period.
std::string ResultLineText(const ResultLine& line);

}  // namespace orvane
