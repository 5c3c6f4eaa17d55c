#include "compare/ComparisonGraphs.h"

#include "charts/ChartMath.h"
#include "viewdata/Units.h"

namespace orvane {
namespace {

constexpr int16_t kBarGapPercent = 50;

// title, kind, engine converts, margins L R T B, bars, points, labels
// (count, first, stride, suffix), step, grid count, label shift.
const std::array<ComparisonGraphDef, kComparisonGraphCount> kGraphs = {{
    {"気温比較グラフ",
     kKindTemperature,
     false,
     600,
     500,
     500,
     300,
     false,
     23,
     12,
     1,
     2,
     "時",
     {2, 23},
     11,
     {0, 1}},
    {"降水量比較グラフ",
     kKindRainfall,
     false,
     600,
     500,
     500,
     300,
     true,
     24,
     12,
     1,
     2,
     "時",
     {1, 12},
     12,
     {0, 1}},
    {"気温比較グラフ",
     kKindTemperature,
     false,
     600,
     500,
     500,
     300,
     false,
     30,
     11,
     1,
     3,
     "日",
     {1, 10},
     10,
     {0, 1}},
    {"降水量比較グラフ",
     kKindRainfall,
     false,
     600,
     500,
     500,
     300,
     true,
     31,
     11,
     1,
     3,
     "日",
     {3, 31},
     10,
     {0, 1}},
    {"最高気温",
     kKindTemperature,
     true,
     600,
     300,
     500,
     300,
     false,
     35,
     6,
     1,
     2,
     "月",
     {6, 35},
     5,
     {0, 1}},
    {"最低気温",
     kKindTemperature,
     true,
     600,
     300,
     500,
     300,
     false,
     35,
     6,
     1,
     2,
     "月",
     {6, 35},
     5,
     {0, 1}},
    {"降水量比較グラフ",
     kKindRainfall,
     true,
     600,
     500,
     500,
     700,
     true,
     36,
     12,
     1,
     1,
     "月",
     {1, 12},
     12,
     {3, 72}},
}};

double ShareOf(int32_t width, PlotShare share) {
  return share.den == 0 ? 0.0 : static_cast<double>(width) * share.num / share.den;
}

}  // namespace

const ComparisonGraphDef& ComparisonGraph(int id) {
  return kGraphs[static_cast<size_t>(id >= 0 && id < kComparisonGraphCount ? id : 0)];
}

std::vector<std::string> AxisLabels(const ComparisonGraphDef& def) {
  std::vector<std::string> labels;
  for (int i = 0; i < def.labelCount; ++i) {
    labels.push_back(std::to_string(def.labelFirst + i * def.labelStride) + def.labelSuffix);
  }
  return labels;
}

void DrawComparisonGraph(ChartEngine& engine, platform::DrawSurface& target,
                         const ComparisonGraphDef& def, const SiteSeries& sites) {
  engine.InitGraph(target, def.left, def.right, def.top, def.bottom, 0);
  const bool raw = !def.engineConverts;
  if (def.bars) {
    engine.SetGraphOptions(def.kind, kBarGapPercent, def.points, 0, raw);
  } else {
    engine.SetGraphOptions(def.kind, 0, 0, 0, raw);
  }
  const int32_t w = engine.GetPlotWidth();
  for (int s = 0; s < kSiteCount; ++s) {
    const Series& values = sites[static_cast<size_t>(s)];
    if (def.bars) {
      engine.AddBarSeriesB(SiteName(s), values, SiteColor(s));
    } else {
      engine.AddLineSeriesB(SiteName(s), values, SiteColor(s), def.points);
    }
  }
  engine.DrawLegendB();
  engine.DrawGraphTitle(def.title);
  engine.DrawAxisB();
  const int32_t step = RoundHalfEven(ShareOf(w, def.step));
  engine.DrawXAxisLabels(step, AxisLabels(def), ShareOf(w, def.labelShift));
  engine.DrawVerticalGrid(step, def.gridCount);
  engine.DrawGraphB();
}

const SiteSeries& ComparisonGraphSeries(int id) {
  static const std::array<const SiteSeries*, kComparisonGraphCount> kSeries = {
      &SiteDayTemp,     &SiteDayRain,     &SiteMonthTemp, &SiteMonthRain,
      &SiteYearMaxTemp, &SiteYearMinTemp, &SiteYearRain,
  };
  return *kSeries[static_cast<size_t>(id >= 0 && id < kComparisonGraphCount ? id : 0)];
}

void DrawThreePlaceGraph(ChartEngine& engine, platform::DrawSurface& target, int id) {
  DrawComparisonGraph(engine, target, ComparisonGraph(id), ComparisonGraphSeries(id));
}

void DrawThreePlaceGraph(platform::DrawSurface& target, int id) {
  DrawThreePlaceGraph(Chart(), target, id);
}

}  // namespace orvane
