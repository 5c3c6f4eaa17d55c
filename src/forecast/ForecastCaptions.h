#pragma once
// Texts of the forecast result labels, shared by the screen views and the
// printed forecast pages: a result line is a row heading with a value and
// the time (24-hour views) or ten-day period (12-month view) it falls in.
#include <array>
#include <string>

#include "forecast/ForecastTypes.h"

namespace orvane {

inline constexpr const char* kDayResultFrameCaption = "24時間先予測の結果";
inline constexpr const char* kDayHighHeading = "最高値と出現時刻";
inline constexpr const char* kDayLowHeading = "最低値と出現時刻";
inline constexpr const char* kYearHighFrameCaption = "最高気温12ヶ月先予測の結果";
inline constexpr const char* kYearLowFrameCaption = "最低気温12ヶ月先予測の結果";
inline constexpr const char* kYearHighHeading = "最高値と出現旬";
inline constexpr const char* kYearLowHeading = "最低値と出現旬";
// What a result label reads without a forecast.
inline constexpr const char* kNoResult = "-";

struct ResultLine {
  std::string heading;
  std::string value;
  std::string when;
  bool operator==(const ResultLine&) const = default;
};

// "12.3" + unit: one decimal, halves away from zero.
std::string ResultValueText(float value, const std::string& unit);
// "7/21 5:30": month, day, hour without leading zero, minutes two digits.
std::string ResultTimeText(const ForecastTime& t);

}  // namespace orvane
