#pragma once
// What differs between the four 24-hour forecast views: one row each of
// value axis, drawing limit, frame, grid-label format, unit texts and the
// order of the result captions. One drawing routine reads the row.
#include <optional>
#include <string>

#include "forecast/ForecastTypes.h"
#include "platform/DrawSurface.h"

namespace orvane {

enum class AxisRule {
  FromTemperatures,  // TemperatureAxis over observations and forecast
  FromWindSpeeds,    // WindAxis over observations and forecast
  Fixed,             // fixedLow..fixedTop every fixedStep
};

// Where the four result captions go: value/time of the highest value then
// of the lowest (temperature, solar radiation), or both values then both
// times (humidity, wind speed).
enum class CaptionOrder { ValueTimeValueTime, ValuesThenTimes };

struct DayViewStyle {
  DayElement element;
  const char* tabCaption;  // "気温", "日射量", "湿度", "風速"
  AxisRule axisRule;
  double fixedLow, fixedTop, fixedStep;
  std::optional<double> drawLimit;  // observations at or above it are drawn at it
  platform::Color frameColor;
  int frameWidth;
  const char* gridLabelFormat;  // "##0.0", or "0" for whole numbers
  const char* axisUnit;         // above the value axis
  const char* resultUnit;       // behind the two result values
  CaptionOrder captionOrder;
};

const DayViewStyle& DayViewStyleOf(DayElement element);

}  // namespace orvane
