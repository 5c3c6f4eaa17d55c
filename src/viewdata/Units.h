#pragma once
// Display units. Observations are stored and computed in metric units (℃,
// mm, MJ/㎡, m/s, hPa); tables, graphs and print pages convert a value into
// the unit the user chose just before showing it. The units are handed to
// them as a value (DisplayUnits: the user's choice is GraphUnit, read by
// the window that shows or prints).
#include <cstdint>
#include <string>

#include "app/Settings.h"
#include "store/Elements.h"

namespace orvane {

// The quantity kinds (ElementKind, also the index into GraphUnit) are
// those of the element table.

// GraphUnit entry 10: the calm text of the wind tables (0 "CALM", 1 "静穏").
inline constexpr int kGraphUnitCalmText = 10;

// The unit `units` choose for kind `kind`; 0 for a kind outside 0..10.
int16_t ChosenUnit(const DisplayUnits& units, int kind);

// `value` (metric) converted into choice `unit` of quantity `kind`; -999
// stays -999. Callers pass ChosenUnit(units, kind) as unit.
float ConvertUnitValue(float value, int16_t kind, int16_t unit);

// Unit text of choice `unit` for quantity `kind`; empty for a pair without
// a text and for a kind outside 0..9.
std::string UnitLabelOf(int16_t kind, int16_t unit);

// Unit text of the choice `units` make for `kind`.
std::string GetUnitLabel(int16_t kind, const DisplayUnits& units);

}  // namespace orvane
