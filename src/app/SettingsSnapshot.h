#pragma once
// What a settings window puts back when it is cancelled: only the fields it
// edits. The collector keeps changing other fields of the same record while
// a window is open (a station's last clock-setting time, the lines of a
// group's communication log); putting the whole record back would undo
// them.
#include <cstdint>

#include "app/Settings.h"

namespace orvane {

// Families of fields, combined with |.
enum EditedFields : uint32_t {
  kInstallationFields = 1u << 0,  // ServerName, Pref, Locale
  kGroupFields = 1u << 1,         // each group's Name, Enable, Channel, ComPort, ComEnable
  kStationFields = 1u << 2,       // each station's Name, Enable, Collect and position
  kRouteFields = 1u << 3,         // each station's standard route (route 1) and route in use
  kCorrectionFields = 1u << 4,    // each station's seven correction pairs
  kSensorFields = 1u << 5,        // each station's WindSensor and GroundTempSensor
};

// The fields each settings window edits.
inline constexpr uint32_t kGroupEditorFields = kInstallationFields | kGroupFields | kStationFields | kRouteFields;
inline constexpr uint32_t kStationEditorFields = kStationFields | kRouteFields;
inline constexpr uint32_t kRouteEditorFields = kRouteFields;
inline constexpr uint32_t kCorrectionEditorFields = kCorrectionFields;
inline constexpr uint32_t kSensorWindowFields = kSensorFields;

class SettingsSnapshot {
 public:
  SettingsSnapshot() = default;
  SettingsSnapshot(const SystemSetting& setting, uint32_t fields) : copy_(setting), fields_(fields) {}

  // Puts the snapshot's fields back into `setting`; every other field keeps
  // its present value.
  void RestoreInto(SystemSetting& setting) const;

  uint32_t fields() const { return fields_; }

 private:
  SystemSetting copy_;
  uint32_t fields_ = 0;
};

}  // namespace orvane
