#pragma once
// A built 12-month forecast view: the ten-day means observed around the
// chosen date, the model's run and the result captions, worked out once per
// build so that the drawing and the printed 12-month page only read them.
#include <array>
#include <string>

#include "forecast/ForecastCaptions.h"
#include "forecast/ForecastTypes.h"
#include "forecast/TenDayObservations.h"
#include "forecast/TenDayWalk.h"

namespace orvane {

class ForecastFileCache;

struct TwelveMonthRequest {
  std::string dataFolder;
  int year = 0;
  int month = 0;
  int day = 0;
  int group = 0;
  int station = 0;
};

// The results of one series (daily maximum or minimum temperature).
struct TenDayResults {
  std::string frameCaption;
  ResultLine high;  // heading, highest forecast value, its period ("-" without forecast)
  ResultLine low;
};

struct TwelveMonthView {
  bool built = false;  // false: an empty view, never built
  TenDayReference reference;
  int group = 0;
  int station = 0;
  PeriodWalk periods;
  TenDayObservations observed;
  YearForecastResult forecast;
  TenDayResults highSeries;  // ten-day means of the daily maximum
  TenDayResults lowSeries;   // of the daily minimum

  bool hasForecast() const { return forecast.status == ForecastStatus::Ok; }
  // The eight result captions in label order: for the maximum series its
  // highest value, lowest value, their periods; then the same of the minimum.
  std::array<std::string, 8> Captions() const;
};

TwelveMonthView BuildTwelveMonthView(const TwelveMonthRequest& request, ForecastFileCache* cache);
// The view before any build: no observation, no forecast, "-" results.
TwelveMonthView EmptyTwelveMonthView();

}  // namespace orvane
