/*
 * Puts back, from the copy taken when the window opened, only the families of fields named in the
 * bit mask. RestoreInto handles the installation fields, then walks groups 1 to kGroupCount and,
 * inside each group, stations 1 to kPluvetCount. RestoreStation handles the per-station families.
 * Each bit is tested on its own, so any combination of bits works. Fields outside the chosen
 * families, and index 0 of both arrays, keep their present values.
 */
#include "app/SettingsSnapshot.h"

namespace orvane {

namespace {

void RestoreStation(PluvetInfo& to, const PluvetInfo& from, uint32_t fields) {
  if (fields & kStationFields) {
    to.Name = from.Name;
    to.Enable = from.Enable;
    to.Collect = from.Collect;
    to.Latitude = from.Latitude;
    to.Longitude = from.Longitude;
    to.LatitudeDegrees = from.LatitudeDegrees;
    to.LatitudeMinutes = from.LatitudeMinutes;
    to.LatitudeSecond = from.LatitudeSecond;
    to.LongitudeDegrees = from.LongitudeDegrees;
    to.LongitudeMinutes = from.LongitudeMinutes;
    to.LongitudeSecond = from.LongitudeSecond;
  }
  if (fields & kRouteFields) {
    // Only route 1 is copied back. Every other route and each Hop keep their present values.
    to.Route[1] = from.Route[1];
    to.Used_route = from.Used_route;
  }
  // The MaxWind and RTemp pairs are not among the seven and keep their present values.
  if (fields & kCorrectionFields) {
    ReviseData& r = to.Revise;
    const ReviseData& f = from.Revise;
    r.Rain = f.Rain, r.Rain_X = f.Rain_X;
    r.Temp = f.Temp, r.Temp_X = f.Temp_X;
    r.Humi = f.Humi, r.Humi_X = f.Humi_X;
    r.Atmo = f.Atmo, r.Atmo_X = f.Atmo_X;
    r.Sun = f.Sun, r.Sun_X = f.Sun_X;
    r.Wind = f.Wind, r.Wind_X = f.Wind_X;
    r.GTemp = f.GTemp, r.GTemp_X = f.GTemp_X;
  }
  if (fields & kSensorFields) {
    to.WindSensor = from.WindSensor;
    to.GroundTempSensor = from.GroundTempSensor;
  }
}

}  // namespace

void SettingsSnapshot::RestoreInto(SystemSetting& setting) const {
  if (fields_ & kInstallationFields) {
    setting.ServerName = copy_.ServerName;
    setting.Pref = copy_.Pref;
    setting.Locale = copy_.Locale;
  }
  // Group fields and station fields are tested separately, so a mask without kGroupFields still
  // restores stations.
  for (int g = 1; g <= kGroupCount; ++g) {
    GroupInfo& to = setting.Groups[g];
    const GroupInfo& from = copy_.Groups[g];
    if (fields_ & kGroupFields) {
      to.Name = from.Name;
      to.Enable = from.Enable;
      to.Channel = from.Channel;
      to.ComPort = from.ComPort;
      to.ComEnable = from.ComEnable;
    }
    for (int s = 1; s <= kPluvetCount; ++s) RestoreStation(to.Pluvets[s], from.Pluvets[s], fields_);
  }
}

}  // namespace orvane
