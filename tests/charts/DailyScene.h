#pragma once
// A synthetic day of ten-minute records for the detailed daily graphs,
// shared by the golden-list test and the benchmarks.
#include <vector>

#include "ReportScene.h"
#include "charts/ChartEngine.h"

namespace orvane::scene {

// A smooth-looking daily swing without library maths, so the display list
// is the same on every platform: a parabola per half day.
inline std::vector<float> Daily(float base, float swing, float phase) {
  std::vector<float> v(144);
  for (int i = 0; i < 144; ++i) {
    const float t = static_cast<float>((i + 288 - static_cast<int>(phase)) % 144) / 72.0f;  // 0..2
    const float u = t < 1 ? t : t - 1;                                                      // 0..1
    const float bump = 4 * u * (1 - u);
    v[static_cast<size_t>(i)] = base + (t < 1 ? swing : -swing) * bump;
  }
  return v;
}

// Ten-minute records all day, except a gap at 4:00-5:00 and a stretch
// recorded every 30 minutes in the evening.
inline std::vector<float> DayDTypes() {
  std::vector<float> d(144, 1.0f);
  for (int i = 110; i < 128; ++i) d[static_cast<size_t>(i)] = 3.0f;
  return d;
}

inline void ApplyGaps(std::vector<float>& v) {
  for (int i = 23; i < 29; ++i) v[static_cast<size_t>(i)] = kChartMissing;
  for (int i = 110; i < 128; ++i) {
    if ((i - 110) % 3 != 2) v[static_cast<size_t>(i)] = kChartMissing;
  }
}

// The Raw arrays of that day.
inline Arrays DetailDay() {
  using A = GraphArray;
  Arrays a;
  a.Missing(144);
  auto rain = std::vector<float>(144, 0.0f);
  for (int i = 60; i < 80; ++i) rain[static_cast<size_t>(i)] = 0.5f * static_cast<float>(i % 4);
  auto sun = Daily(0, 0.4f, 36);
  for (float& s : sun) s = s < 0 ? 0 : s;
  a[A::Temp] = Daily(12, 6, 40);
  a[A::Humi] = Daily(70, 20, 110);
  a[A::DPoint] = Daily(5, 2, 40);
  a[A::Rain] = rain;
  a[A::Atmo] = Daily(1008, 4, 0);
  a[A::Sun] = sun;
  a[A::Wind] = Daily(4, 3, 50);
  a[A::WDir] = Daily(180, 90, 20);
  a[A::MaxWind] = Daily(9, 5, 50);
  a[A::MaxWindDir] = Daily(200, 80, 30);
  a[A::GTemp] = Daily(15, 1, 60);
  for (A e : {A::Temp, A::Humi, A::DPoint, A::Atmo, A::Wind, A::WDir, A::MaxWind, A::MaxWindDir, A::GTemp}) {
    ApplyGaps(a[e]);
  }
  a.dtypes = DayDTypes();
  return a;
}

}  // namespace orvane::scene
