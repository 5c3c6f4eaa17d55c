/*
 * Formats the value and time texts of the result labels.
 */
#include "forecast/ForecastCaptions.h"

#include <cstdio>

#include "app/NumberFormat.h"

namespace orvane {

std::string ResultValueText(float value, const std::string& unit) { return FormatSingle(value, "0.0") + unit; }

std::string ResultTimeText(const ForecastTime& t) {
  char buf[48];
  // The minutes are padded to two digits, giving texts such as 5:30 and 24:00.
  std::snprintf(buf, sizeof buf, "%d/%d %d:%02d", t.month, t.day, t.hour, t.minute);
  return buf;
}

}  // namespace orvane
