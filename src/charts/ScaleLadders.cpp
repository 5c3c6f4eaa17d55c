/*
 * Picks a graph's y-axis scale from its element kind, its display unit and the data's minimum and
 * maximum. ChooseLadder maps kind and unit to a ladder or to an error text. RunLadder then either
 * centres a scale on the data (Celsius, Fahrenheit, hPa), returns a fixed one (humidity,
 * direction) or walks a table until a row encloses the data. LadderEndRow and UnknownKindScale
 * give fallback scales.
 */
#include "charts/ScaleLadders.h"

#include <cmath>
#include <vector>

#include "charts/ChartMath.h"

namespace orvane {
namespace {

// Missing extremes arrive as this value, and TempC, TempF, PressureHPa and LadderEndRow test for
// it exactly.
constexpr float kMissing = -999.0f;

// A row that holds when minimum > lo and maximum < hi (two-sided ladders) or
// when maximum <= hi (maximum-only ladders, lo = 0).
struct Row {
  float lo;
  float hi;
  int16_t n;
  const char* format;
};

struct TableLadder {
  Ladder id;
  bool twoSided;
  std::vector<Row> rows;
  std::optional<Row> otherwise;  // taken when no row holds
};

// Rows are tried in order, from the tightest range to the widest, and the first that holds wins.
const std::vector<TableLadder>& Tables() {
  // clang-format off
  static const std::vector<TableLadder> kTables = {
      {Ladder::NetRadiation, true,
       {{-1, 1, 4, "#0.0"}, {-2, 2, 4, "#0.0"}, {-5, 5, 4, "#0.0"}, {-10, 10, 4, "##0"},
        {-30, 30, 4, "##0"}, {-100, 100, 4, "###0"}, {-300, 300, 6, "###0"}},
       std::nullopt},
      {Ladder::PressureMmHg, true,
       {{740, 760, 4, "##0"}, {730, 770, 4, "##0"}, {720, 780, 6, "##0"}, {710, 790, 4, "###0"}},
       Row{650, 850, 4, "###0"}},
      {Ladder::PressureInHg, true,
       {{29, 30, 5, "#0.0"}, {28.5f, 30.5f, 4, "#0.0"}, {28, 31, 6, "#0.0"}},
       Row{25, 33, 4, "#0.0"}},
      {Ladder::RainMm, false,
       {{0, 2, 2, "#0"},      {0, 4, 2, "#0"},      {0, 10, 5, "#0"},     {0, 20, 4, "#0"},
        {0, 40, 4, "#0"},     {0, 60, 3, "#0"},     {0, 80, 4, "#0"},     {0, 100, 5, "##0"},
        {0, 120, 6, "##0"},   {0, 150, 3, "##0"},   {0, 200, 4, "##0"},   {0, 300, 6, "##0"},
        {0, 400, 4, "##0"},   {0, 600, 3, "##0"},   {0, 800, 4, "##0"},   {0, 1000, 5, "###0"},
        {0, 1500, 3, "###0"}, {0, 2000, 4, "###0"}, {0, 2500, 5, "###0"}},
       Row{0, 3000, 6, "###0"}},
      {Ladder::RainInch, false,
       {{0, 0.3f, 3, "0.0"}, {0, 1, 5, "0.0"}, {0, 3, 6, "0.0"}, {0, 10, 5, "#0"},
        {0, 30, 6, "#0"}},
       Row{0, 120, 12, "##0"}},
      {Ladder::SolarMJ, false,
       {{0, 1, 5, "0.0"}, {0, 1.5f, 3, "0.0"}, {0, 7, 7, "0"}, {0, 40, 4, "#0"},
        {0, 80, 4, "#0"}, {0, 300, 6, "##0"}, {0, 500, 5, "##0"}, {0, 1000, 5, "###0"},
        {0, 1500, 5, "###0"}},
       std::nullopt},
      {Ladder::SolarKW, false,
       {{0, 2.5f, 5, "0.0"}, {0, 10, 5, "#0"}, {0, 25, 5, "#0"}, {0, 500, 5, "##0"},
        {0, 1000, 5, "##0"}},
       std::nullopt},
      {Ladder::WindMs, false,
       {{0, 10, 5, "#0"}, {0, 15, 3, "#0"}, {0, 20, 4, "#0"}, {0, 40, 8, "#0"}},
       Row{0, 80, 8, "#0"}},
      {Ladder::WindKmh, false, {{0, 80, 4, "#0"}, {0, 160, 8, "##0"}}, Row{0, 300, 15, "##0"}},
      {Ladder::WindMph, false, {{0, 50, 5, "#0"}, {0, 100, 10, "##0"}}, Row{0, 180, 18, "##0"}},
      {Ladder::WindKnot, false, {{0, 40, 4, "#0"}, {0, 80, 8, "#0"}}, Row{0, 160, 16, "##0"}},
      {Ladder::Hours, false, {{0, 18, 6, "#0"}}, Row{0, 180, 6, "##0"}},
  };
  // clang-format on
  return kTables;
}

const TableLadder* FindTable(Ladder id) {
  for (const auto& t : Tables()) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

AxisScale FromRow(const Row& r) { return AxisScale{r.lo, r.hi, r.n, r.format}; }

std::optional<AxisScale> RunTable(const TableLadder& t, float minimum, float maximum) {
  for (const Row& r : t.rows) {
    // Two-sided tests are strict and one-sided tests are inclusive. For RainMm with maximum 15,
    // the rows up to 2, 4 and 10 fail, so the 0 to 20 row with 4 divisions is taken. For
    // PressureMmHg with 735 to 765, 740 to 760 fails and 730 to 770 holds.
    const bool holds = t.twoSided ? (minimum > r.lo && maximum < r.hi) : (maximum <= r.hi);
    if (holds) return FromRow(r);
  }
  // With no otherwise row (net radiation and both solar ladders), data past the last row gives no
  // scale.
  if (t.otherwise) return FromRow(*t.otherwise);
  return std::nullopt;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

AxisScale TempC(float minimum, float maximum) {
  if (maximum == kMissing || minimum == kMissing) return {-10, 50, 6, "##0"};
  const float s = minimum + maximum;
  // The sum is rounded half away from zero before it is halved, so the centre can end in .5. With
  // min 12.3 and max 25.8, s is 38.1, trunc(38.6) is 38 and c is 19.
  const float c = static_cast<float>(std::trunc(static_cast<double>(s) + 0.5 * Sign(s)) / 2.0);
  const float d = maximum - c;
  // The axis is laid out around IntDivide(c, 5) × 5, not around c itself.
  const float b = static_cast<float>(IntDivide(c, 5) * 5);
  AxisScale scale;
  // d, the distance from the centre to the maximum, picks the width. Up to 10 gives a 25-degree
  // span of five divisions, and up to 15 gives a 35-degree span of seven. In the example above, d
  // is 6.8, so the first branch is taken.
  if (d <= 10) {
    scale = {b - 10, b + 15, 5, ""};
  } else if (d <= 15) {
    scale = {b - 15, b + 20, 7, ""};
  } else if (minimum < -10 || maximum > 50) {
    return {-50, 50, 4, "##0"};
  } else {
    return {-10, 50, 6, "##0"};
  }
  // Only the two computed spans reach this line, and their format follows the sign of the axis
  // minimum.
  scale.format = scale.min >= 0 ? "#0" : "##0";
  return scale;
}

AxisScale TempF(float minimum, float maximum) {
  if (maximum == kMissing || minimum == kMissing) return {14, 122, 6, "##0"};
  // Unlike TempC, the centre here is the plain mean, and the spans are 40 or 56 degrees around a
  // multiple of 8.
  const float c = (minimum + maximum) / 2.0f;
  const float d = maximum - c;
  const float b = static_cast<float>(IntDivide(c, 8) * 8);
  if (d <= 16) return {b - 16, b + 24, 5, "##0"};
  if (d <= 24) return {b - 24, b + 32, 7, "##0"};
  if (minimum < 14 || maximum > 122) return {-58, 122, 4, "##0"};
  return {14, 122, 6, "##0"};
}

AxisScale PressureHPa(float minimum, float maximum) {
  if (maximum == kMissing || minimum == kMissing) return {940, 1060, 4, "###0"};
  const float c = (minimum + maximum) / 2.0f;
  const float d = maximum - c;
  const float b = static_cast<float>(IntDivide(c, 10) * 10);
  // A half-width of up to 25 hPa gives a 50 hPa span around the tens-aligned centre. Wider data
  // takes the first of the fixed spans that strictly encloses it, ending at 900 to 1060.
  if (d <= 25) return {b - 20, b + 30, 5, "###0"};
  if (minimum > 970 && maximum < 1030) return {970, 1030, 6, "###0"};
  if (minimum > 950 && maximum < 1050) return {950, 1050, 5, "###0"};
  return {900, 1060, 4, "###0"};
}

}  // namespace

// The unit is an index into each kind's unit list. A unit outside the list gives no ladder and
// that kind's error text, and an unknown kind gives the general error.
LadderChoice ChooseLadder(int16_t kind, int16_t unit) {
  switch (kind) {
    case 0:
      if (unit == 0) return {Ladder::TempC, ""};
      if (unit == 1) return {Ladder::TempF, ""};
      return {std::nullopt, "気温レンジエラー"};
    case 1:
      if (unit == 0) return {Ladder::RainMm, ""};
      if (unit == 1) return {Ladder::RainInch, ""};
      return {std::nullopt, "降水量レンジエラー"};
    case 2:
      if (unit == 0) return {Ladder::SolarMJ, ""};
      if (unit == 1) return {Ladder::SolarKW, ""};
      return {std::nullopt, "日射量レンジエラー"};
    case 3: {
      static constexpr Ladder kWind[] = {Ladder::WindMs, Ladder::WindKmh, Ladder::WindMph, Ladder::WindKnot};
      if (unit >= 0 && unit <= 3) return {kWind[unit], ""};
      return {std::nullopt, "風速レンジエラー"};
    }
    case 4:
      // Units 0 and 1 share the hPa ladder.
      if (unit == 0 || unit == 1) return {Ladder::PressureHPa, ""};
      if (unit == 2) return {Ladder::PressureMmHg, ""};
      if (unit == 3) return {Ladder::PressureInHg, ""};
      return {std::nullopt, "気圧レンジエラー"};
    case 5:
      if (unit == 0) return {Ladder::Humidity, ""};
      return {std::nullopt, "湿度レンジエラー"};
    case 6:
      // Both direction kinds, 16-point names (6) and degrees (7), take the same fixed ladder for
      // units 0 to 2.
      if (unit >= 0 && unit <= 2) return {Ladder::Direction, ""};
      return {std::nullopt, "風向(16方位)レンジエラー"};
    case 7:
      if (unit >= 0 && unit <= 2) return {Ladder::Direction, ""};
      return {std::nullopt, "風向(角度)レンジエラー"};
    case 8:
      if (unit == 0) return {Ladder::Hours, ""};
      return {std::nullopt, "時刻レンジエラー"};
    case 9:
      if (unit == 0) return {Ladder::NetRadiation, ""};
      return {std::nullopt, "放射量レンジエラー"};
    default: return {std::nullopt, "その他のエラー"};
  }
}

// noLimit is read only for humidity, where it lets the axis run to 120 instead of 100.
std::optional<AxisScale> RunLadder(Ladder ladder, float minimum, float maximum, bool noLimit) {
  switch (ladder) {
    case Ladder::TempC: return TempC(minimum, maximum);
    case Ladder::TempF: return TempF(minimum, maximum);
    case Ladder::PressureHPa: return PressureHPa(minimum, maximum);
    case Ladder::Humidity: return noLimit ? AxisScale{0, 120, 6, "##0"} : AxisScale{0, 100, 5, "##0"};
    case Ladder::Direction: return AxisScale{0, 360, 4, "##0"};
    default: break;
  }
  // Every other ladder is looked up in the tables, and a ladder found neither in the switch nor in
  // the tables gives no scale.
  const TableLadder* t = FindTable(ladder);
  if (!t) return std::nullopt;
  return RunTable(*t, minimum, maximum);
}

// Falls back to a table's edges: the tightest row when data is missing, otherwise the widest
// listed row, never the otherwise row. For RainMm that is 0 to 2 or 0 to 2500. Ladders handled by
// the switch have no table and get UnknownKindScale.
AxisScale LadderEndRow(Ladder ladder, float minimum, float maximum) {
  const TableLadder* t = FindTable(ladder);
  if (!t || t->rows.empty()) return UnknownKindScale();
  const bool noData = minimum == kMissing || maximum == kMissing;
  return FromRow(noData ? t->rows.front() : t->rows.back());
}

// A 0 to 1 axis with the empty format, which FormatNumber writes as general numbers.
AxisScale UnknownKindScale() { return AxisScale{0, 1, 5, ""}; }

}  // namespace orvane
