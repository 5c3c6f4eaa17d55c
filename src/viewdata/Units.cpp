/*
 * Converts metric values into the chosen display unit and looks up unit texts. Both are indexed by
 * quantity kind and by the unit choice that ChosenUnit takes from DisplayUnits.
 */
#include "viewdata/Units.h"

#include <array>
#include <cmath>

#include "app/Settings.h"
#include "viewdata/SeriesStats.h"

namespace orvane {
namespace {

// Unit texts by kind (rows) and choice (columns); nullptr = no text.
constexpr int kChoices = 4;
constexpr std::array<std::array<const char*, kChoices>, 10> kLabels = {{
    {"℃", "ﾟF", nullptr, nullptr},
    {"mm", "inch", nullptr, nullptr},
    {"MJ/㎡", "kW/㎡", nullptr, nullptr},
    {"m/s", "km/h", "mph", "Knot"},
    {"hPa", "mb", "mmHg", "inHg"},
    {"％", nullptr, nullptr, nullptr},
    {"16方位", "16方位", "°(度)", nullptr},
    {"16方位", "16方位", "°(度)", nullptr},
    {"h", nullptr, nullptr, nullptr},
    {"MJ/㎡", nullptr, nullptr, nullptr},
}};

// Rainfall in inches is shown with two decimals; halves go away from zero.
double RoundToHundredths(double v) { return std::round(v * 100.0) / 100.0; }

}  // namespace

float ConvertUnitValue(float value, int16_t kind, int16_t unit) {
  // -999 is returned before any formula, so a missing value never turns into a converted number.
  if (value == kMissingValue) return kMissingValue;
  const double v = value;
  // Choice 0, kinds without a case, and choices without a formula (pressure choice 1, mb, among
  // them) leave the value as it is. For example, 20 ℃ with choice 1 becomes 68.
  double r = v;
  switch (kind) {
    case kKindTemperature:
      if (unit == 1) r = v * 1.8 + 32.0;
      break;
    case kKindRainfall:
      // For example, 10 mm / 25.4 = 0.3937, which rounds to 0.39.
      if (unit == 1) r = RoundToHundredths(v / 25.4);
      break;
    case kKindSolar:
      if (unit == 1) r = v / 3.6;
      break;
    case kKindWindSpeed:
      if (unit == 1)
        r = v * 3.6;
      else if (unit == 2)
        r = v * 2.237;
      else if (unit == 3)
        r = v / 0.51444444;
      break;
    case kKindPressure:
      if (unit == 2)
        r = v / 1.33322;
      else if (unit == 3)
        r = v / 33.863788;
      break;
    default: break;
  }
  return static_cast<float>(r);
}

std::string UnitLabelOf(int16_t kind, int16_t unit) {
  if (kind < 0 || kind >= static_cast<int16_t>(kLabels.size())) return {};
  if (unit < 0 || unit >= kChoices) return {};
  // A nullptr slot, such as humidity with any choice but 0, gives an empty text.
  const char* text = kLabels[static_cast<size_t>(kind)][static_cast<size_t>(unit)];
  return text ? std::string(text) : std::string();
}

int16_t ChosenUnit(const DisplayUnits& units, int kind) {
  return kind >= 0 && kind < kGraphUnitCount ? units[static_cast<size_t>(kind)] : 0;
}

std::string GetUnitLabel(int16_t kind, const DisplayUnits& units) {
  if (kind < 0 || kind >= static_cast<int16_t>(kLabels.size())) return {};
  return UnitLabelOf(kind, ChosenUnit(units, kind));
}

}  // namespace orvane
