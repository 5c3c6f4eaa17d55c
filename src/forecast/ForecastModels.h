#pragma once
// Entry points of the forecast models under the program's own names, and
// the parse cache that the forecast views share. Every model returns its
// own result; nothing is left in program-wide state.
//
//   ForecastFileCache& cache = SharedForecastCache();
//   DayForecastRequest ref{ViewDataFolder, 2006, 7, 20, 14, group, station};
//   DayForecastResult temp = CalcTemp24HourEst(ref, &cache);
//   if (temp.status == ForecastStatus::Ok) draw(temp.series, temp.maxValue, temp.maxTime, ...);
#include "forecast/DayForecastModel.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastTypes.h"
#include "forecast/YearForecastModel.h"

namespace orvane {

DayForecastResult CalcTemp24HourEst(const DayForecastRequest& request, ForecastFileCache* cache = nullptr);
DayForecastResult CalcSolar24HourEst(const DayForecastRequest& request, ForecastFileCache* cache = nullptr);
DayForecastResult CalcHumidity24HourEst(const DayForecastRequest& request, ForecastFileCache* cache = nullptr);
DayForecastResult CalcWind24HourEst(const DayForecastRequest& request, ForecastFileCache* cache = nullptr);
YearForecastResult Calc12MonthEst(const YearForecastRequest& request, ForecastFileCache* cache = nullptr);

// One cache for the whole program (the user-interface thread only).
ForecastFileCache& SharedForecastCache();

}  // namespace orvane
