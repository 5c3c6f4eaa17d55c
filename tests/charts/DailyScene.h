#pragma once
// A synthetic day of ten-minute records and the call sequence of a detailed
// daily graph, shared by the golden-list test, the PNG example and the
// benchmark. The graph procedures of the reports follow the same sequence.
#include <string>
#include <vector>

#include "charts/ChartEngine.h"
#include "charts/ChartMath.h"
#include "platform/DrawSurface.h"

namespace orvane::scene {

struct DailyElement {
  std::string title;
  std::string name;
  int16_t kind;
  bool bars;
  platform::Color color;
  std::vector<float> values;
};

// A smooth-looking daily swing without library maths, so the display list
// is the same on every platform: a parabola per half day.
inline std::vector<float> Daily(float base, float swing, float phase) {
  std::vector<float> v(144);
  for (int i = 0; i < 144; ++i) {
    const float t = static_cast<float>((i + 288 - static_cast<int>(phase)) % 144) / 72.0f;  // 0..2
    const float u = t < 1 ? t : t - 1;                                                     // 0..1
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

inline std::vector<DailyElement> ElevenElements() {
  auto rain = std::vector<float>(144, 0.0f);
  for (int i = 60; i < 80; ++i) rain[static_cast<size_t>(i)] = 0.5f * static_cast<float>(i % 4);
  auto sun = Daily(0, 0.4f, 36);
  for (float& s : sun) s = s < 0 ? 0 : s;
  std::vector<DailyElement> e = {
      {"気温グラフ", "気温", 0, false, platform::Rgb(255, 0, 0), Daily(12, 6, 40)},
      {"湿度グラフ", "湿度", 5, false, platform::Rgb(0, 0, 255), Daily(70, 20, 110)},
      {"露点温度グラフ", "露点温度", 0, false, platform::Rgb(255, 0, 0), Daily(5, 2, 40)},
      {"降水量グラフ", "降水量(30分)", 1, true, platform::Rgb(0, 0, 255), rain},
      {"気圧グラフ", "気圧", 4, false, platform::Rgb(128, 0, 128), Daily(1008, 4, 0)},
      {"日射量グラフ", "日射量(30分)", 2, true, platform::Rgb(255, 0, 0), sun},
      {"平均風速グラフ", "平均風速", 3, false, platform::Rgb(0, 128, 128), Daily(4, 3, 50)},
      {"風向グラフ", "風向", 7, false, platform::Rgb(0, 128, 0), Daily(180, 90, 20)},
      {"最大瞬間風速グラフ", "最大瞬間風速", 3, false, platform::Rgb(0, 128, 128), Daily(9, 5, 50)},
      {"最大時風向グラフ", "最大時風向", 7, false, platform::Rgb(0, 128, 0), Daily(200, 80, 30)},
      {"地中温度グラフ", "地中温度", 0, false, platform::Rgb(255, 0, 0), Daily(15, 1, 60)},
  };
  for (auto& el : e) {
    if (!el.bars) ApplyGaps(el.values);
  }
  return e;
}

// One detailed daily graph: 144 intervals, labels every two hours at 1:00, 3:00 ...
inline void DrawDailyGraph(ChartEngine& engine, platform::DrawSurface& target,
                           const DailyElement& e, const std::vector<float>& dtypes) {
  engine.InitGraph(target, 500, 300, 500, 300, 0);
  const int32_t intervals = e.bars ? 144 : 143;
  if (e.bars) {
    engine.SetGraphOptions(e.kind, 0, 144, 0, false);
  } else {
    engine.SetGraphOptions(e.kind);
  }
  const int32_t step = RoundHalfEven(static_cast<double>(engine.GetPlotWidth() * 12) / intervals);
  if (e.bars) {
    float largest = 1;
    for (float d : dtypes) largest = d > largest ? d : largest;
    engine.AddBarSeriesA(e.name, e.values, dtypes, largest, e.color);
  } else {
    engine.AddLineSeriesA(e.name, e.values, dtypes, e.color, 143);
  }
  engine.DrawLegendA();
  engine.DrawGraphTitle(e.title);
  engine.DrawAxisA();
  std::vector<std::string> labels;
  for (int k = 0; k < 12; ++k) labels.push_back(std::to_string(2 * k + 1) + "時");
  const double offset = step * 5.0 / 12.0;
  engine.DrawXAxisLabels(step, labels, offset);
  engine.DrawVerticalGrid(step, 11, offset);
  engine.DrawGraphA();
}

}  // namespace orvane::scene
