#pragma once
// What a report graph or wind rose reads: the observation arrays of one
// report, named by element, and the date of the view. The direction graphs
// of the detailed daily and daily reports write their calm fill back into
// the direction arrays (the roses and printed wind pages of the same view
// read it), so the arrays are reached through non-const pointers.
#include <array>
#include <cstddef>
#include <cstdint>

#include "viewdata/Calendar.h"
#include "viewdata/SeriesStats.h"

namespace orvane {

enum class GraphArray : uint8_t {
  // Value arrays.
  Temp,
  GTemp,
  Humi,
  DPoint,
  Atmo,
  Wind,
  MaxWind,
  Rain,
  Sun,
  WDir,
  MaxWindDir,
  MaxTemp,
  AvgTemp,
  MinTemp,
  NetRadiation,
  Evaporation,
  Sunshine,
  PossibleSun,
  // One element at the three sites A, B and C of the three-site comparison.
  SiteA,
  SiteB,
  SiteC,
  // Name arrays (16-point English names).
  ModeWindDirName,
  MaxWindDirName,
};
inline constexpr size_t kGraphValueArrays = 21;
inline constexpr size_t kGraphNameArrays = 2;

constexpr bool IsNameArray(GraphArray a) { return static_cast<size_t>(a) >= kGraphValueArrays; }

struct GraphData {
  std::array<Series*, kGraphValueArrays> values{};  // null: not part of this report
  std::array<TextSeries*, kGraphNameArrays> names{};
  const Series* dtypes = nullptr;  // recording interval of each ten-minute slot
  CivilDate date;                  // the date of the view

  Series* Values(GraphArray a) const;
  TextSeries* Names(GraphArray a) const;
};

// A copy of the arrays a GraphData reaches, owned, with a GraphData onto the
// copy: a printed page draws from one taken when printing starts, so that
// nothing that rebuilds the views meanwhile changes what it reads.
struct GraphArrays {
  std::array<Series, kGraphValueArrays> values;
  std::array<TextSeries, kGraphNameArrays> names;
  Series dtypes;
  CivilDate date;

  static GraphArrays CopyOf(const GraphData& data);
  // Points into this copy (which must outlive it and stay in place).
  GraphData Data();
};

// The Raw arrays (the detailed daily report, after its table is built).
GraphData RawGraphData(const CivilDate& date);
// The View arrays (the daily, monthly and yearly reports, after their loads).
GraphData ViewGraphData(const CivilDate& date);

}  // namespace orvane
