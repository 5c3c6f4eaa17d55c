#pragma once
// The element graphs of the four reports as data. A GraphDef names the box
// a graph is drawn on, its title, its quantity kind and its series; the
// report family supplies everything the graphs of one report share (set A
// or B, margins, bar gap and cells, the x axis). DrawGraph (DrawGraph.h)
// reads one definition and makes the engine calls; screen and printed
// pages draw the same definitions.
#include <optional>
#include <string>
#include <vector>

#include "charts/GraphData.h"
#include "platform/DrawSurface.h"
#include "store/Elements.h"
#include "viewdata/Report.h"

namespace orvane {

// The graphs of each report (viewdata/Report.h) span:
// Detailed daily: 144 ten-minute slots of one day (set A).
// Day: 72 hours of the shown day and the two before it.
// Month: the days of the previous and the shown month.
// Year: the 36 ten-day periods of the year.

enum class SeriesForm : uint8_t { Line, Bars };

struct GraphSeriesDef {
  // Legend text. Bars of the detailed daily report get "(10分)", "(30分)" or
  // "(60分)" after it by the day's longest recording interval.
  std::string name;
  GraphArray values;
  platform::Color color = 0;
  SeriesForm form = SeriesForm::Line;
};

// A length along the plot as a share of the plot width w: w × num ÷ den.
struct PlotShare {
  int32_t num = 0;
  int32_t den = 1;
};

// The x axis of a graph outside the four reports (the three-site
// comparison): `slotCount` points or bar cells across the plot, labels
// `labelFirst` + i × `labelStride` followed by `labelSuffix` every `step`
// (rounded to whole twips) from the plot's left edge, moved right by
// `labelShift`, and `gridCount` + 1 vertical grid lines at the same step.
struct StepAxisDef {
  int16_t slotCount = 0;
  int labelCount = 0;
  int labelFirst = 1;
  int labelStride = 1;
  std::string labelSuffix;
  PlotShare step;
  int16_t gridCount = 0;
  PlotShare labelShift;
  int16_t barGap = 0;        // percent of a bar cell left free
  bool shownValues = false;  // the series already hold display values
};

struct GraphDef {
  Report family = Report::Detail;
  int box = 0;  // index among the report's graph boxes
  std::string title;
  int16_t kind = 0;                    // ElementKind: unit conversion and value scale
  std::vector<GraphSeriesDef> series;  // registration (and legend) order
  SensorNeed need = SensorNeed::Always;
  // Direction graphs: the speed array whose calm entries (0 to 0.2 m/s)
  // take the direction of the last entry before them that has a speed.
  std::optional<GraphArray> calmSpeed;
  // Set: the graph takes its x axis, bar gap and value handling from here
  // (series set B), and its family is not read.
  std::optional<StepAxisDef> stepAxis;
  // Direction graphs without a calm fill of their own (the printed pages:
  // the screen's graphs have filled the day's arrays already, and a month or
  // year shows each day's or period's direction as stored) still plot
  // 360 - degrees. A graph with calmSpeed always does.
  bool plotsDirections = false;

  bool IsDirectionGraph() const { return calmSpeed.has_value() || plotsDirections; }
};

// The one of four things that belongs to `family`.
template <class T>
const T& ForFamily(Report family, const T& detail, const T& day, const T& month, const T& year) {
  switch (family) {
    case Report::Detail: return detail;
    case Report::Day: return day;
    case Report::Month: return month;
    case Report::Year: return year;
  }
  return detail;
}

// The row of `rows` drawn on box `box`, or null.
template <class Row>
const Row* RowOnBox(const std::vector<Row>& rows, int box) {
  for (const Row& r : rows) {
    if (r.box == box) return &r;
  }
  return nullptr;
}

// The graphs of one report, in the order of their boxes.
const std::vector<GraphDef>& ReportGraphDefs(Report family);
// The graph of a report on box `box`, or null (the rose boxes 8 and 11).
const GraphDef* FindGraphDef(Report family, int box);

}  // namespace orvane
