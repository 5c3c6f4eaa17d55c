// The three-site comparison page: its own header (the three sites and the
// view shown), then what the view shows. A day or a month: the table of
// the chosen element narrow at the left, its graph beside it. The year:
// the year table over as many pages as it needs, or the three year graphs
// (maximum and minimum temperature side by side, rainfall across below).
// The graphs are the screen's comparison graphs on the page's placements.
#include "charts/ChartMath.h"
#include "print/GridPrinters.h"
#include "print/PageFrame.h"
#include "print/PrintedPages.h"

namespace orvane {
namespace {

using platform::DrawSurface;

// Title, the three site lines, an empty line, the view shown, an empty line.
constexpr int kSiteHeaderLines = 7;
// A row of the narrow table holds its text with this much to spare above
// and below it.
constexpr double kRowSpare = 20;

// Margins of the plot from the page's edges and the frame round the graph.
struct SiteGraphCell {
  int graph;  // comparison graph id
  double left, right, top, bottom;
  double frameLeft, frameTop, frameWidth, frameHeight;
};

void DrawSiteGraph(DrawSurface& s, const SiteGraphCell& c, PrintSnapshot& snap, ChartEngine& engine) {
  SiteSeries& series = snap.siteSeries[static_cast<size_t>(c.graph)];
  GraphData data;
  data.values[static_cast<size_t>(GraphArray::SiteA)] = &series[0];
  data.values[static_cast<size_t>(GraphArray::SiteB)] = &series[1];
  data.values[static_cast<size_t>(GraphArray::SiteC)] = &series[2];
  const GraphPlacement placement{RoundHalfEven(c.left), RoundHalfEven(c.right), RoundHalfEven(c.top),
                                 RoundHalfEven(c.bottom), 1};
  DrawGraph(s, ComparisonGraph(c.graph).graph, data, placement, engine);
  s.SetDrawWidth(1);
  s.SetForeColor(0);
  s.Box(c.frameLeft, c.frameTop, c.frameLeft + c.frameWidth, c.frameTop + c.frameHeight, 0);
}

// The site lines' names are cut to the header's room.
std::vector<std::string> SiteHeaderLines(const DrawSurface& s, const PageFrame& f, const SiteTexts& t) {
  std::vector<std::string> lines{"3地点比較"};
  const char* const names[kSiteCount] = {"A地点  ", "B地点  ", "C地点  "};
  for (size_t i = 0; i < kSiteCount; ++i) {
    std::string group = t.groups[i];
    std::string station = t.pluvets[i];
    FitGroupLineNames(s, HeaderRoom(f), names[i], group, station);
    lines.push_back(names[i] + GroupLine(group, station));
  }
  lines.push_back("");
  lines.push_back(t.periodCaption + " " + t.elementCaption);
  lines.push_back("");
  return lines;
}

}  // namespace

double ThreeSiteHeightForRows(const PrintSnapshot& snap, double lineHeight) {
  if (snap.sites.period >= 2 || snap.grid.rows <= 0) return 0;
  // The rows share 0.9 H less the header below 0.1 H.
  const double rows = snap.grid.rows * (lineHeight + 2 * kRowSpare);
  return (rows + kSiteHeaderLines * lineHeight) / 0.8;
}

void PrintThreeSitePage(DrawSurface& s, PrintSnapshot& snap, ChartEngine& engine) {
  const PageFrame f(s);
  s.SetFontBold(false);
  s.SetForeColor(0);
  PrintLines(s, f.L, f.T, SiteHeaderLines(s, f, snap.sites));
  const double top = s.CurrentY();
  const int period = snap.sites.period;
  const int element = snap.sites.element;

  if (period < 2) {
    PrintGridFitted(s, snap.grid);
    const double quarter = (f.W8 - 710.0) / 4;
    const int graph = period == 0 ? (element == 0 ? kDayTempGraph : kDayRainGraph)
                                  : (element == 0 ? kMonthTempGraph : kMonthRainGraph);
    DrawSiteGraph(s,
                  {graph, f.L + 1055 + quarter, f.L + 755, top + 500, f.T + 1300.0, f.L + 455 + quarter, top,
                   3 * quarter, f.H8 - 1400.0},
                  snap, engine);
    return;
  }
  if (element == 0) {
    PrintGridPaged(s, snap.grid);
    return;
  }
  const double cw = (f.W8 - 710.0) / 2;
  const double ch = (f.H8 - 1600.0) / 2;
  const double top2 = top + ch + 200;
  const SiteGraphCell cells[3] = {
      {kYearMaxTempGraph, f.L + 855, f.L + 605 + cw, top + 500, f.T + 600 + ch, f.L + 255, top, cw, ch},
      {kYearMinTempGraph, f.L + 1055 + cw, f.L + 405, top + 500, f.T + 600 + ch, f.L + 455 + cw, top, cw, ch},
      {kYearRainGraph, f.L + 855, f.L + 405, top2 + 500, f.T + 400.0, f.L + 255, top2, f.W8 - 510.0, ch},
  };
  for (const SiteGraphCell& c : cells) DrawSiteGraph(s, c, snap, engine);
}

}  // namespace orvane
