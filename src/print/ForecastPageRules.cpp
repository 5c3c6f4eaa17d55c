/*
 * Works out what the printed forecast pages compute for themselves. DayPageAxis picks each 24-hour
 * page's value axis from the observed and forecast series, and the header and result-line builders
 * join fixed captions with the snapshot's texts.
 */
#include "print/ForecastPageRules.h"

#include <span>

#include "print/PageFrame.h"

namespace orvane {
namespace {

// Solar radiation: a seventh step once the largest value reaches 6.
ValueAxis SolarPageAxis(std::initializer_list<std::span<const float>> series) {
  // Starts below any real reading, and values marked kForecastMissing never count. Example:
  // readings 2.5 and 6.0 give a largest of 6.0, so the axis runs 0 to 7 by 1.
  float largest = -9999.0f;
  for (std::span<const float> values : series) {
    for (float v : values) {
      if (v != kForecastMissing && v > largest) largest = v;
    }
  }
  // With no usable value at all (empty or all missing), the largest is taken as 6, so the axis
  // runs 0 to 7.
  if (largest == -9999.0f) largest = 6.0f;
  return ValueAxis{0.0, largest >= 6.0f ? 7.0 : 6.0, 1.0};
}

}  // namespace

ValueAxis DayPageAxis(DayElement element, const HourSeries& observed, const DayForecastResult& forecast) {
  const std::span<const float> obs(observed.values());
  const std::span<const float> est(forecast.series);
  switch (element) {
    case DayElement::Temperature: return TemperatureAxis({obs, est});
    case DayElement::Solar: return SolarPageAxis({obs, est});
    case DayElement::Humidity: return ValueAxis{20.0, 120.0, 10.0};
    case DayElement::Wind: return WindAxis({obs, est});
  }
  // Reached only for a value outside the enumeration, which gets the humidity axis.
  return ValueAxis{20.0, 120.0, 10.0};
}

std::vector<std::string> DayForecastHeaderLines(const HeaderTexts& t) {
  return {"24時間先予測",
          GroupLine(t.groupName, t.pluvetName),
          "",
          t.tabCaption,
          "基準時刻  " + SlashDate(t.date) + "  " + std::to_string(t.hour) + ":00",
          ""};
}

std::vector<std::string> TwelveMonthHeaderLines(const HeaderTexts& t) {
  return {"12ヶ月先予測", GroupLine(t.groupName, t.pluvetName), "",
          t.tabCaption,   "予測基準日  " + SlashDate(t.date),   ""};
}

std::string ResultLineText(const ResultLine& line) { return line.heading + "  " + line.value + "  " + line.when; }

}  // namespace orvane
