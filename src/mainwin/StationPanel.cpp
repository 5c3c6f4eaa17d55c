/*
 * Builds the station panel's texts from the settings: number labels, position, and sunrise and
 * sunset. It also lists the groups and stations whose Enable is -1, in number order.
 */
#include "mainwin/StationPanel.h"

#include <cstdio>

#include "viewdata/Calendar.h"
#include "viewdata/SunTime.h"

namespace orvane {

namespace {

// At least two digits: 7 -> "07", 24 -> "24", 124 -> "124".
std::string TwoOrMore(int n) {
  char buf[16];
  // %02d only pads to two digits, so a wider number is kept whole.
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

std::string SunText(const SunEventTime& t) {
  if (!t.occurs) return "--";
  return TwoOrMore(t.hour) + "時 " + TwoOrMore(t.minute) + "分";
}

}  // namespace

// 0 means nothing is chosen and shows "--"; any other number is shown with at least two digits.
std::string IdText(int number) { return number != 0 ? TwoOrMore(number) : "--"; }

int IdNumber(const std::string& caption) {
  int n = 0;
  for (char c : caption) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Stops once the value passes 99999, so it cannot overflow. For example, "1234567" yields
    // 123456.
    if (n > 99999) break;
  }
  return n;
}

PositionTexts StationPositionTexts(const PluvetInfo& s) {
  return {std::to_string(s.LatitudeDegrees),  TwoOrMore(s.LatitudeMinutes),  TwoOrMore(s.LatitudeSecond),
          std::to_string(s.LongitudeDegrees), TwoOrMore(s.LongitudeMinutes), TwoOrMore(s.LongitudeSecond)};
}

SunTexts StationSunTexts(const PluvetInfo& station, double date) {
  const double lat = station.Latitude;
  const double lon = station.Longitude;
  // Either coordinate at 0 means no position, and the sun calculation is skipped.
  if (lat == 0 || lon == 0) return {"--", "--"};
  const CivilDate d = CivilDateFromSerial(date);
  const SunriseSunset sun = CalcSunriseSunset(d.year, d.month, d.day, lat, lon);
  return {SunText(sun.sunrise), SunText(sun.sunset)};
}

StationChoices StationsInUse(int groupNo) {
  StationChoices out;
  // Groups and stations are numbered from 1. `first` keeps the lowest station number whose Enable
  // is -1.
  if (groupNo < 1 || groupNo > kGroupCount) return out;
  const GroupInfo& group = Setting.Groups[groupNo];
  for (int s = 1; s <= kPluvetCount; ++s) {
    if (group.Pluvets[s].Enable != -1) continue;
    if (out.first == 0) out.first = s;
    out.names.push_back(group.Pluvets[s].Name);
  }
  return out;
}

std::vector<std::string> GroupNamesInUse() {
  std::vector<std::string> names;
  for (int g = 1; g <= kGroupCount; ++g) {
    if (Setting.Groups[g].Enable == -1) names.push_back(Setting.Groups[g].Name);
  }
  return names;
}

}  // namespace orvane
