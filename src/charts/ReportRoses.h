#pragma once
// The wind roses of the four reports as data: which arrays a rose counts,
// which of their rows, its box, title and date line.
#include <string>
#include <vector>

#include "charts/GraphDef.h"
#include "charts/WindRose.h"

namespace orvane {

enum class RoseRows : uint8_t {
  All,         // every entry (the day's ten-minute slots, the year's periods)
  ShownDay,    // the last day of the three-day hourly arrays (entries 48..)
  ShownMonth,  // the shown month of the two-month daily arrays
};

enum class RoseDateLine : uint8_t { None, Day, Month, Year };

struct RoseDef {
  Report family = Report::Detail;
  int box = 8;
  std::string title;
  double titleLeft = 500;
  RoseDateLine dateLine = RoseDateLine::None;
  double dateLeft = 0;    // the date line starts this far left of the box's right edge
  GraphArray speeds;      // calm test: below 0.2 m/s is calm
  GraphArray directions;  // degrees (WDir, MaxWindDir) or 16-point names
  RoseRows rows = RoseRows::All;
};

// The two roses of a report (boxes 8 and 11).
const std::vector<RoseDef>& ReportRoseDefs(Report family);
const RoseDef* FindRoseDef(Report family, int box);

// Share of each compass point among the counted rows that have wind (0.2
// m/s or more) and one of the 16 directions.
RosePercentages CountRose(const RoseDef& rose, const GraphData& data);

// "2006年07月05日", "2006年07月", "2006年"; empty for no date line.
std::string RoseDateText(RoseDateLine line, const CivilDate& date);

// Clears the box and draws the rose of `rose` on it, its compass labels in
// `labelStyle` (RoseStyle).
void DrawReportRose(platform::DrawSurface& surface, const RoseDef& rose, const GraphData& data, int16_t labelStyle);

}  // namespace orvane
