/*
 * Gives the report graphs pointers to observation arrays, indexed by GraphArray, and an owned
 * snapshot of them. RawGraphData and ViewGraphData point the slots at the program's Raw or View
 * arrays. CopyOf followed by Data gives a GraphData that reads a private copy instead.
 */
#include "charts/GraphData.h"

#include "viewdata/ObservationArrays.h"

namespace orvane {

Series* GraphData::Values(GraphArray a) const {
  const auto i = static_cast<size_t>(a);
  return i < kGraphValueArrays ? values[i] : nullptr;
}

TextSeries* GraphData::Names(GraphArray a) const {
  const auto i = static_cast<size_t>(a);
  // Name elements follow the value elements, so ModeWindDirName (21) reads names[0] and
  // MaxWindDirName (22) reads names[1]. A value element gives null.
  return IsNameArray(a) && i - kGraphValueArrays < kGraphNameArrays ? names[i - kGraphValueArrays] : nullptr;
}

GraphArrays GraphArrays::CopyOf(const GraphData& data) {
  GraphArrays copy;
  for (size_t i = 0; i < kGraphValueArrays; ++i) {
    // A null source slot leaves an empty array here, so Data() on the copy reaches an empty array
    // where the source had none.
    if (data.values[i]) copy.values[i] = *data.values[i];
  }
  for (size_t i = 0; i < kGraphNameArrays; ++i) {
    if (data.names[i]) copy.names[i] = *data.names[i];
  }
  if (data.dtypes) copy.dtypes = *data.dtypes;
  copy.date = data.date;
  return copy;
}

GraphData GraphArrays::Data() {
  GraphData d;
  for (size_t i = 0; i < kGraphValueArrays; ++i) d.values[i] = &values[i];
  for (size_t i = 0; i < kGraphNameArrays; ++i) d.names[i] = &names[i];
  d.dtypes = &dtypes;
  d.date = date;
  return d;
}

GraphData RawGraphData(const CivilDate& date) {
  GraphData d;
  // Eighteen pointers go in GraphArray order, and the three site slots stay null.
  d.values = {&RawTemp,    &RawGTemp,   &RawHumi,         &RawDPoint,      &RawAtmo,       &RawWind,
              &RawMaxWind, &RawRain,    &RawSun,          &RawWDir,        &RawMaxWindDir, &RawMaxTemp,
              &RawAvgTemp, &RawMinTemp, &RawNetRadiation, &RawEvaporation, &RawSunshine,   &RawPossibleSun};
  d.names = {&RawModeWindDirName, &RawMaxWindDirName};
  d.dtypes = &RawDType;
  d.date = date;
  return d;
}

GraphData ViewGraphData(const CivilDate& date) {
  GraphData d;
  d.values = {&ViewTemp,    &ViewGTemp,   &ViewHumi,         &ViewDPoint,      &ViewAtmo,       &ViewWind,
              &ViewMaxWind, &ViewRain,    &ViewSun,          &ViewWDir,        &ViewMaxWindDir, &ViewMaxTemp,
              &ViewAvgTemp, &ViewMinTemp, &ViewNetRadiation, &ViewEvaporation, &ViewSunshine,   &ViewPossibleSun};
  d.names = {&ViewModeWindDirName, &ViewMaxWindDirName};
  // dtypes is not set, so View data keeps it null.
  d.date = date;
  return d;
}

}  // namespace orvane
