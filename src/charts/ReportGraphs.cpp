#include "charts/ReportGraphs.h"

#include "app/Settings.h"
#include "charts/DrawGraph.h"
#include "charts/ReportRoses.h"

namespace orvane {
namespace {

constexpr SensorNeed kAll = SensorNeed::Always;
constexpr SensorNeed kWind = SensorNeed::Wind;
constexpr SensorNeed kGround = SensorNeed::GroundTemp;

void DrawBox(Report family, int box, platform::DrawSurface& surface, const GraphData& data, ChartEngine& engine) {
  if (const GraphDef* graph = FindGraphDef(family, box)) {
    DrawGraph(surface, *graph, data, ScreenPlacement(family), engine);
  } else if (const RoseDef* rose = FindRoseDef(family, box)) {
    // Labelled in the units the engine draws the direction graphs in.
    const ChartSettings& settings = engine.Settings();
    DrawReportRose(surface, *rose, data, settings.graphUnit ? settings.graphUnit(kKindWindDirName) : 0);
  }
}

}  // namespace

const std::vector<ReportDrawStep>& ReportDrawOrder(Report family) {
  // temperature, humidity, dew point, pressure, rain, solar | speed,
  // direction, rose, gust, gust direction, rose | ground temperature
  static const std::vector<ReportDrawStep> detail = {{0, kAll},   {1, kAll},   {2, kAll},    {4, kAll},  {3, kAll},
                                                     {5, kAll},   {6, kWind},  {7, kWind},   {8, kWind}, {9, kWind},
                                                     {10, kWind}, {11, kWind}, {12, kGround}};
  // temperature, rain, humidity, dew point, pressure, solar | as above
  static const std::vector<ReportDrawStep> day = {{0, kAll},   {3, kAll},   {1, kAll},    {2, kAll},  {4, kAll},
                                                  {5, kAll},   {6, kWind},  {7, kWind},   {8, kWind}, {9, kWind},
                                                  {10, kWind}, {11, kWind}, {12, kGround}};
  // temperature, rain, humidity, dew point, pressure, net radiation,
  // evaporation, solar, sunshine | speed, gust, both roses, both direction
  // graphs | ground temperature
  static const std::vector<ReportDrawStep> period = {
      {0, kAll}, {3, kAll},  {1, kAll},  {2, kAll},  {4, kAll},   {12, kAll},  {13, kAll},  {5, kAll},
      {7, kAll}, {6, kWind}, {9, kWind}, {8, kWind}, {11, kWind}, {14, kWind}, {15, kWind}, {10, kGround}};
  return ForFamily(family, detail, day, period, period);
}

ReportSensors StationSensors(int group, int station) {
  if (group < 1 || group > kGroupCount || station < 1 || station > kPluvetCount) return {};
  const PluvetInfo& p = Setting.Groups[group].Pluvets[station];
  return {p.WindSensor == -1, p.GroundTempSensor == -1};
}

void DrawReportBox(Report family, int box, platform::DrawSurface& surface, double viewDate) {
  const CivilDate date = CivilDateFromSerial(viewDate);
  DrawBox(family, box, surface, family == Report::Detail ? RawGraphData(date) : ViewGraphData(date), Chart());
}

}  // namespace orvane
