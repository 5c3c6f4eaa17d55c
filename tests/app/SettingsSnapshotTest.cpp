/*
 * Checks that a SettingsSnapshot taken with a field mask restores, on RestoreInto, only the field
 * groups its mask selects. Every other change stays in the live record. Each case copies the
 * Configured record, snapshots it, and changes every field as both a cancelled window and the
 * collector would. It keeps that changed copy, then restores. Each field is then compared with
 * either the original or the changed copy. The log, the last write time and MaxWind_X must keep
 * the changed value under every mask.
 */
#include "app/SettingsSnapshot.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Groups 1 and 2 each get one station in slot 3, with a value in every field kind the cases check,
// so any change is visible in each.
SystemSetting Configured() {
  SystemSetting s;
  s.ServerName = "server";
  s.Pref = 13;
  s.Locale = "13101";
  for (int g = 1; g <= 2; ++g) {
    GroupInfo& group = s.Groups[g];
    group.Name = "G" + std::to_string(g);
    group.Enable = -1;
    group.Channel = 7;
    group.CommLog = "start\r\n";
    PluvetInfo& p = group.Pluvets[3];
    p.Name = "P3";
    p.Enable = -1;
    p.Latitude = 35.5f;
    p.Route[1][1] = 3;
    p.Used_route = 1;
    p.Revise.Temp_X = 1.5f;
    p.Revise.MaxWind_X = 2.0f;
    p.WindSensor = -1;
    p.LastWriteTimeDate = 45000.0;
  }
  return s;
}

// Every kind of field changed: by the window being cancelled and by the
// collector meanwhile.
void ChangeEverything(SystemSetting& s) {
  s.ServerName = "edited";
  s.Pref = 1;
  for (int g = 1; g <= 2; ++g) {
    GroupInfo& group = s.Groups[g];
    group.Name = "edited";
    group.Channel = 9;
    // The log is appended to, not replaced, so the expected log holds both the original line and
    // the new one.
    group.CommLog += "collector line\r\n";
    PluvetInfo& p = group.Pluvets[3];
    p.Name = "edited";
    p.Enable = 0;
    p.Latitude = 40.0f;
    p.Route[1][1] = 2;
    p.Used_route = 0;
    // Temp_X and MaxWind_X sit in the same Revise struct, but only Temp_X comes back under the
    // correction mask. Restoring must therefore work field by field, not struct by struct.
    p.Revise.Temp_X = 1.9f;
    p.Revise.MaxWind_X = 5.0f;
    p.WindSensor = 0;
    p.LastWriteTimeDate = 46000.0;
  }
}

TEST(SettingsSnapshotTest, CancelPutsBackOnlyTheWindowsFields) {
  struct Case {
    const char* window;
    uint32_t fields;
    bool installation, group, station, route, correction, sensor;
  };
  // The group editor's mask also covers installation, station and route fields, and the station
  // editor's covers routes too. A zero mask restores nothing.
  const Case cases[] = {
      {"group editor", kGroupEditorFields, true, true, true, true, false, false},
      {"station editor", kStationEditorFields, false, false, true, true, false, false},
      {"route editor", kRouteEditorFields, false, false, false, true, false, false},
      {"correction editor", kCorrectionEditorFields, false, false, false, false, true, false},
      {"sensor window", kSensorWindowFields, false, false, false, false, false, true},
      {"wizard list page", 0, false, false, false, false, false, false},
  };
  const SystemSetting before = Configured();
  for (const Case& c : cases) {
    SystemSetting live = before;
    // The snapshot is taken before the edits. RestoreInto then writes back into whatever record it
    // is given.
    const SettingsSnapshot snapshot(live, c.fields);
    ChangeEverything(live);
    // changed keeps every edit and is the expected value for each field outside the mask.
    SystemSetting changed = live;
    snapshot.RestoreInto(live);

    // pick gives the record a field must match: the original when the case marks that field group
    // restored, otherwise the changed copy.
    const auto pick = [&](bool restored) -> const SystemSetting& { return restored ? before : changed; };
    EXPECT_EQ(live.ServerName, pick(c.installation).ServerName) << c.window;
    EXPECT_EQ(live.Pref, pick(c.installation).Pref) << c.window;
    for (int g = 1; g <= 2; ++g) {
      const GroupInfo& got = live.Groups[g];
      EXPECT_EQ(got.Name, pick(c.group).Groups[g].Name) << c.window;
      EXPECT_EQ(got.Channel, pick(c.group).Groups[g].Channel) << c.window;
      const PluvetInfo& p = got.Pluvets[3];
      EXPECT_EQ(p.Name, pick(c.station).Groups[g].Pluvets[3].Name) << c.window;
      EXPECT_EQ(p.Enable, pick(c.station).Groups[g].Pluvets[3].Enable) << c.window;
      EXPECT_EQ(p.Latitude, pick(c.station).Groups[g].Pluvets[3].Latitude) << c.window;
      // Route[1] compares a whole entry array, so the entire route row must come back together.
      EXPECT_EQ(p.Route[1], pick(c.route).Groups[g].Pluvets[3].Route[1]) << c.window;
      EXPECT_EQ(p.Used_route, pick(c.route).Groups[g].Pluvets[3].Used_route) << c.window;
      EXPECT_EQ(p.Revise.Temp_X, pick(c.correction).Groups[g].Pluvets[3].Revise.Temp_X) << c.window;
      EXPECT_EQ(p.WindSensor, pick(c.sensor).Groups[g].Pluvets[3].WindSensor) << c.window;
      // What the collector keeps changing, and pairs no window edits.
      EXPECT_EQ(got.CommLog, changed.Groups[g].CommLog) << c.window;
      // These values stay as changed for every mask, including the group editor's wide one.
      EXPECT_EQ(p.LastWriteTimeDate, changed.Groups[g].Pluvets[3].LastWriteTimeDate) << c.window;
      EXPECT_EQ(p.Revise.MaxWind_X, changed.Groups[g].Pluvets[3].Revise.MaxWind_X) << c.window;
    }
  }
}

}  // namespace
}  // namespace orvane
