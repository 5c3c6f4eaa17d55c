#pragma once
// The value-axis scale ladders: for each quantity kind and display unit a
// fixed list of scales, the first that suits the data wins. All bounds and
// comparisons are single precision, as the values are.
#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

struct AxisScale {
  float min = 0;
  float max = 0;
  int16_t divisions = 0;
  std::string format;  // number format of the axis texts

  bool operator==(const AxisScale&) const = default;
};

enum class Ladder {
  TempC,
  TempF,
  RainMm,
  RainInch,
  SolarMJ,
  SolarKW,
  WindMs,
  WindKmh,
  WindMph,
  WindKnot,
  PressureHPa,
  PressureMmHg,
  PressureInHg,
  Humidity,
  Direction,
  Hours,
  NetRadiation,
};

struct LadderChoice {
  std::optional<Ladder> ladder;  // empty: the unit is not one of the kind's
  std::string rangeMessage;      // shown when no ladder belongs to kind and unit
};

// The ladder of quantity `kind` in display unit `unit`.
LadderChoice ChooseLadder(int16_t kind, int16_t unit);

// Runs one ladder; empty when none of its rows holds (only the net
// radiation and solar radiation ladders have no open last row).
std::optional<AxisScale> RunLadder(Ladder ladder, float minimum, float maximum, bool noLimit);

// A defined scale for data that no ladder row takes: the first row when
// there are no data (a bound of -999), else the last row.
AxisScale LadderEndRow(Ladder ladder, float minimum, float maximum);

// The scale of a kind the engine does not know.
AxisScale UnknownKindScale();

}  // namespace orvane
