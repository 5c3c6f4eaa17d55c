#pragma once
// The choices of the environment windows as pure mappings between the
// stored settings and what the windows select: observation interval,
// collection cycle, retry count, log collection, display units and mounted
// sensors. A stored value outside its range selects what the windows show
// for it (see each function); nothing here fails.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/SettingValues.h"
#include "app/Settings.h"

namespace orvane {

// Interval options: 0 "10分", 1 "30分", 2 "60分". A stored interval whose
// code is none of these selects no option until the user picks one.
std::optional<int> IntervalOptionOf(const RecordInterval& interval);
RecordInterval IntervalOfOption(int option);  // "0", "1" or "2"

// The item of CollectCycle::Texts() a stored cycle selects; an unknown cycle
// shows "手動収集" (item 0).
int CycleItemOf(const CollectCycle& cycle);
// The cycle of a list item; an item outside the list is "手動収集".
CollectCycle CycleOfItem(int item);

// The retry list "1" to "10": the entry of a stored count, nullopt for a
// count that is not a whole number from 1 to 10 (no entry selected).
std::optional<int> RetryEntryOf(const RetryCount& retry);
RetryCount RetryOfEntry(int entry);

// Log collection options: 0 "ON" for -1, 1 "OFF" otherwise.
int LogOptionOf(int16_t logCollection);
int16_t LogCollectionOf(int option);

// The display-unit window's options, one per frame (option indexes of the
// frames' control arrays).
struct UnitOptions {
  int temperature = 0;    // 0 ℃, 1 ﾟF
  int precipitation = 0;  // 0 mm, 1 inch
  int sun = 0;            // 0 MJ/㎡, 1 kW/㎡
  int windDirection = 0;  // 0 "16方位(NSEW)", 1 "度(°)", 2 "16方位(東西南北)"
  int atmospheric = 0;    // 0 hPa, 1 mb, 2 mmHg, 3 inHg
  int windSpeed = 0;      // 0 m/s, 1 km/h, 2 mph, 3 Knot

  bool operator==(const UnitOptions&) const = default;
};
using GraphUnitTable = std::array<int16_t, kGraphUnitCount>;
// A stored value out of its range selects the frame's last option (the
// second one for the two-way frames, "度(°)" for the wind direction).
UnitOptions UnitOptionsOf(const GraphUnitTable& units);
// Writes the options into indexes 0, 1, 2, 3, 4, 6, 7 and 10.
void StoreUnitOptions(const UnitOptions& options, GraphUnitTable& units);

// Mounted-sensor check boxes: a flag of -1 shows ticked; ticked stores -1.
inline bool SensorTicked(int16_t flag) { return flag == -1; }
inline int16_t SensorFlag(bool ticked) { return ticked ? -1 : 0; }

}  // namespace orvane
