#include "compare/ComparisonGraphs.h"

#include <array>

#include "viewdata/Units.h"

namespace orvane {
namespace {

constexpr int16_t kBarGapPercent = 50;

struct Row {
  const char* title;
  int16_t kind;
  bool shownValues;  // false: metric values the engine converts
  GraphPlacement margins;
  SeriesForm form;
  int16_t slots;
  int labelCount, labelFirst, labelStride;
  const char* labelSuffix;
  PlotShare step;
  int16_t gridCount;
  PlotShare labelShift;
};

// Day and month graphs draw the values as their tables show them; the year
// graphs draw the year table's metric series. Labels stand on the first,
// third, ... hour, on days 1, 4, ..., 31, on every sixth ten-day period,
// and on every month in the middle of its three bar cells.
// clang-format off
const Row kRows[kComparisonGraphCount] = {
    // title, kind, values as shown in the tables, margins (left right top
    // bottom, screen), form, slots; then labels (count, first, stride,
    // suffix), label and grid step, grid count, label shift.
    {"気温比較グラフ",   kKindTemperature, true,  {600, 500, 500, 300, 0}, SeriesForm::Line, 24,
         12, 1, 2, "時", {2, 23}, 11, {0, 1}},
    {"降水量比較グラフ", kKindRainfall,    true,  {600, 500, 500, 300, 0}, SeriesForm::Bars, 24,
         12, 1, 2, "時", {1, 12}, 12, {0, 1}},
    {"気温比較グラフ",   kKindTemperature, true,  {600, 500, 500, 300, 0}, SeriesForm::Line, 31,
         11, 1, 3, "日", {1, 10}, 10, {0, 1}},
    {"降水量比較グラフ", kKindRainfall,    true,  {600, 500, 500, 300, 0}, SeriesForm::Bars, 31,
         11, 1, 3, "日", {3, 31}, 10, {0, 1}},
    {"最高気温",         kKindTemperature, false, {600, 300, 500, 300, 0}, SeriesForm::Line, 36,
         6, 1, 2, "月", {6, 35}, 5, {0, 1}},
    {"最低気温",         kKindTemperature, false, {600, 300, 500, 300, 0}, SeriesForm::Line, 36,
         6, 1, 2, "月", {6, 35}, 5, {0, 1}},
    {"降水量比較グラフ", kKindRainfall,    false, {600, 500, 500, 700, 0}, SeriesForm::Bars, 36,
         12, 1, 1, "月", {1, 12}, 12, {3, 72}},
};
// clang-format on

ComparisonGraphDef DefOf(const Row& r) {
  ComparisonGraphDef d;
  d.placement = r.margins;
  d.graph.title = r.title;
  d.graph.kind = r.kind;
  const GraphArray arrays[kSiteCount] = {GraphArray::SiteA, GraphArray::SiteB, GraphArray::SiteC};
  for (int s = 0; s < kSiteCount; ++s) {
    d.graph.series.push_back({SiteName(s), arrays[s], SiteColor(s), r.form});
  }
  d.graph.stepAxis = StepAxisDef{r.slots, r.labelCount, r.labelFirst, r.labelStride,  r.labelSuffix,
                                 r.step,  r.gridCount,  r.labelShift, kBarGapPercent, r.shownValues};
  return d;
}

}  // namespace

const ComparisonGraphDef& ComparisonGraph(int id) {
  static const std::array<ComparisonGraphDef, kComparisonGraphCount> kGraphs = [] {
    std::array<ComparisonGraphDef, kComparisonGraphCount> out;
    for (int i = 0; i < kComparisonGraphCount; ++i) out[static_cast<size_t>(i)] = DefOf(kRows[i]);
    return out;
  }();
  return kGraphs[static_cast<size_t>(id >= 0 && id < kComparisonGraphCount ? id : 0)];
}

void DrawComparisonGraph(ChartEngine& engine, platform::DrawSurface& target, const ComparisonGraphDef& def,
                         const SiteSeries& sites) {
  SiteSeries values = sites;
  GraphData data;
  data.values[static_cast<size_t>(GraphArray::SiteA)] = &values[0];
  data.values[static_cast<size_t>(GraphArray::SiteB)] = &values[1];
  data.values[static_cast<size_t>(GraphArray::SiteC)] = &values[2];
  DrawGraph(target, def.graph, data, def.placement, engine);
}

const SiteSeries& ComparisonGraphSeries(int id) {
  static const std::array<const SiteSeries*, kComparisonGraphCount> kSeries = {
      &SiteDayTemp, &SiteDayRain, &SiteMonthTemp, &SiteMonthRain, &SiteYearMaxTemp, &SiteYearMinTemp, &SiteYearRain,
  };
  return *kSeries[static_cast<size_t>(id >= 0 && id < kComparisonGraphCount ? id : 0)];
}

void DrawThreePlaceGraph(ChartEngine& engine, platform::DrawSurface& target, int id) {
  DrawComparisonGraph(engine, target, ComparisonGraph(id), ComparisonGraphSeries(id));
}

void DrawThreePlaceGraph(platform::DrawSurface& target, int id) { DrawThreePlaceGraph(Chart(), target, id); }

}  // namespace orvane
