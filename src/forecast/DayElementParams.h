#pragma once
// What differs between the 24-hour forecast elements: one table row each.
#include "forecast/DayCombination.h"
#include "forecast/ForecastTypes.h"
#include "forecast/HarmonicFit.h"

namespace orvane {

struct DayElementParams {
  DayElement element;
  int valueColumn;  // month-file value column after date and time (1 = rainfall)
  int halfWidth;    // window: reference day +- halfWidth days
  HarmonicPrecision precision;
  bool clipLow;  // curve values below clipLowAt become clipLowAt
  double clipLowAt;
  bool clipHigh;  // curve values above clipHighAt become clipHighAt
  double clipHighAt;
  CombineRule rule;
  bool trendBend;  // temperature: bend by the recent trend before refitting
};

const DayElementParams& ParamsOf(DayElement element);

}  // namespace orvane
