#pragma once
// Small deterministic report data for the graph and rose tests: arrays
// owned by the scene, reached through a GraphData like the program's own.
#include <array>
#include <string>
#include <vector>

#include "charts/GraphData.h"

namespace orvane::scene {

// A smooth-looking swing of `count` points without library maths, so the
// display lists are the same on every platform: one parabola up, one down.
inline Series Swing(int count, float base, float swing, int phase) {
  Series v(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int at = (i + 2 * count - phase) % count;
    const float t = static_cast<float>(at) * 2.0f / static_cast<float>(count);  // 0..2
    const float u = t < 1 ? t : t - 1;
    v[static_cast<size_t>(i)] = base + (t < 1 ? swing : -swing) * 4 * u * (1 - u);
  }
  return v;
}

struct Arrays {
  std::array<Series, kGraphValueArrays> values;
  std::array<TextSeries, kGraphNameArrays> names;
  Series dtypes;

  Series& operator[](GraphArray a) { return values[static_cast<size_t>(a)]; }
  TextSeries& Names(GraphArray a) { return names[static_cast<size_t>(a) - kGraphValueArrays]; }

  // Every array `count` entries of missing values ("-999" for names).
  void Missing(int count) {
    for (Series& s : values) s.assign(static_cast<size_t>(count), kMissingValue);
    for (TextSeries& s : names) s.assign(static_cast<size_t>(count), kMissingText);
    dtypes.assign(static_cast<size_t>(count), kMissingValue);
  }

  GraphData Data(const CivilDate& date) {
    GraphData d;
    for (size_t i = 0; i < values.size(); ++i) d.values[i] = &values[i];
    for (size_t i = 0; i < names.size(); ++i) d.names[i] = &names[i];
    d.dtypes = &dtypes;
    d.date = date;
    return d;
  }
};

// Degrees 0..360 as the 16-point name of the nearest point.
inline std::string PointName(float degrees) {
  static const char* const kNames[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  const int k = static_cast<int>((degrees + 11.25f) / 22.5f) % 16;
  return kNames[k < 0 ? 0 : k];
}

// Values of every element over `count` slots, with a few gaps; wind calm
// now and then, so the direction graphs have something to fill.
inline Arrays Weather(int count) {
  using A = GraphArray;
  Arrays a;
  a.Missing(count);
  a[A::Temp] = Swing(count, 12, 6, count / 3);
  a[A::MaxTemp] = Swing(count, 17, 6, count / 3);
  a[A::AvgTemp] = Swing(count, 12, 5, count / 3);
  a[A::MinTemp] = Swing(count, 7, 4, count / 3);
  a[A::GTemp] = Swing(count, 15, 1, count / 2);
  a[A::Humi] = Swing(count, 70, 20, count / 4);
  a[A::DPoint] = Swing(count, 5, 2, count / 3);
  a[A::Atmo] = Swing(count, 1008, 4, 0);
  a[A::Wind] = Swing(count, 3, 3, count / 5);
  a[A::MaxWind] = Swing(count, 8, 5, count / 5);
  a[A::WDir] = Swing(count, 180, 90, count / 7);
  a[A::MaxWindDir] = Swing(count, 200, 80, count / 6);
  a[A::NetRadiation] = Swing(count, 6, 4, count / 3);
  a[A::PossibleSun] = Swing(count, 12, 2, 0);
  Series sun = Swing(count, 0, 12, count / 4);
  for (float& s : sun) s = s < 0 ? 0 : s;
  a[A::Sun] = sun;
  a[A::Sunshine] = Swing(count, 5, 4, count / 4);
  a[A::Evaporation] = Swing(count, 3, 2, count / 4);
  a[A::Rain] = Series(static_cast<size_t>(count), 0.0f);
  for (int i = count / 3; i < count / 2; ++i) a[A::Rain][static_cast<size_t>(i)] = 0.5f * (i % 4);
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<size_t>(i);
    a.Names(A::ModeWindDirName)[k] = PointName(a[A::WDir][k]);
    a.Names(A::MaxWindDirName)[k] = PointName(a[A::MaxWindDir][k]);
  }
  a.dtypes.assign(static_cast<size_t>(count), 1.0f);
  // A gap in every line, after the first third.
  for (size_t i = static_cast<size_t>(count / 3) + 1; i < static_cast<size_t>(count / 3) + 3; ++i) {
    for (GraphArray e : {A::Temp, A::Humi, A::Atmo, A::MaxTemp, A::MinTemp}) a[e][i] = kMissingValue;
  }
  return a;
}

}  // namespace orvane::scene
