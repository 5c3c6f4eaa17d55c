#pragma once
// The texts of the main window's station panel: the group and station
// numbers, the station's position and the day's sunrise and sunset. The
// window's views read the chosen station back from the two number labels.
#include <string>
#include <vector>

#include "app/Settings.h"

namespace orvane {

// The text of a number label: "03" for 3, "--" for 0 (none chosen).
std::string IdText(int number);
// The number a label shows: its leading digits ("03" -> 3), 0 for "--" or
// any text that does not begin with a digit.
int IdNumber(const std::string& caption);

// Degrees as stored (no leading zero), minutes and seconds with two digits.
struct PositionTexts {
  std::string latDeg, latMin, latSec;
  std::string lonDeg, lonMin, lonSec;
  bool operator==(const PositionTexts&) const = default;
};
PositionTexts StationPositionTexts(const PluvetInfo& station);

struct SunTexts {
  std::string sunrise, sunset;
  bool operator==(const SunTexts&) const = default;
};
// "04時 25分" and "19時 00分" for the date (a local date-time) at the
// station's position; "--" when the station has no position (latitude or
// longitude 0) and for an event that does not happen that day.
SunTexts StationSunTexts(const PluvetInfo& station, double date);

// The stations in use of a group: their names in number order and the
// number of the first (0 when none, or for a group outside 1..8).
struct StationChoices {
  std::vector<std::string> names;
  int first = 0;
};
StationChoices StationsInUse(int groupNo);
// The names of the groups in use, in number order.
std::vector<std::string> GroupNamesInUse();

}  // namespace orvane
