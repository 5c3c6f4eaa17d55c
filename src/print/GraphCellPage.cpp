// Graph and wind pages: under the header, cells of a heading line, an
// empty line and a framed graph or wind rose. The daily, monthly and
// yearly pages stack up to three cells of (0.8 H - 12 lines) / 3 down the
// page; the detailed daily pages put two rows in the left column and one
// cell (or the wind rose over both rows) in the right one. Every cell
// height is taken once, after the first heading, in the font of that
// moment; the headings after it print in the font the chart engine leaves.
#include <cstddef>

#include "charts/ChartMath.h"
#include "charts/DrawGraph.h"
#include "print/PageFrame.h"
#include "print/PrintedPages.h"

namespace orvane {
namespace {

using platform::DrawSurface;

// The box around a cell: black, one pixel, unfilled.
void FrameCell(DrawSurface& s, double left, double top, double width, double height) {
  s.SetForeColor(0);
  s.SetDrawWidth(1);
  s.SetCurrentY(top);
  s.Box(left, top, left + width, top + height, 0);
}

void PrintHeading(DrawSurface& s, double x, const std::string& heading) {
  PrintLineAt(s, x, heading);
  s.PrintLine("");
}

struct CellContext {
  DrawSurface& s;
  const PageFrame& f;
  GraphData data;
  ChartEngine& engine;
  int16_t labelStyle;
};

// A graph drawn in a cell: the plot 600 inside the box's left edge, 500
// inside its right edge and 500 below its top; the margins are whole twips.
void DrawCellGraph(CellContext& c, const GraphDef& graph, double left, double right, double top, double bottom,
                   double boxLeft, double boxTop, double boxWidth, double boxHeight) {
  const GraphPlacement placement{RoundHalfEven(left), RoundHalfEven(right), RoundHalfEven(top), RoundHalfEven(bottom),
                                 1};
  DrawGraph(c.s, graph, c.data, placement, c.engine);
  FrameCell(c.s, boxLeft, boxTop, boxWidth, boxHeight);
}

void StackedCells(CellContext& c, const PageLayout& layout) {
  DrawSurface& s = c.s;
  const PageFrame& f = c.f;
  const double width = f.W8 - 510.0;
  double height = 0;
  for (size_t k = 0; k < layout.cells.size(); ++k) {
    const PageCellDef& cell = layout.cells[k];
    PrintHeading(s, f.L, cell.heading);
    if (k == 0) height = (f.H8 - layout.cellLines * LineHeight(s)) / 3;
    const double y = s.CurrentY();
    // The cells still to come below this one on a page of three.
    const int below = 2 - static_cast<int>(k);
    if (cell.graph) {
      const double bottom = 0.1 * f.H + layout.plotBelow + below * (3 * LineHeight(s) + height);
      DrawCellGraph(c, *cell.graph, f.L + 855, f.L + 755, y + 500, bottom, f.L + 255, y, width, height);
    } else if (cell.rose) {
      PrintRoseCell(s, *cell.rose, c.data, RoseBox{f.L + 255.0, y, width, height}, c.labelStyle);
    }
    if (k + 1 < layout.cells.size()) {
      s.SetCurrentY(y + height);
      s.PrintLine("");
    }
  }
}

void TwoColumnCells(CellContext& c, const PageLayout& layout) {
  DrawSurface& s = c.s;
  const PageFrame& f = c.f;
  const double columnWidth = (f.W8 - 710.0) / 2;
  const double right = f.L + 355 + columnWidth;  // x of the right column (0.5 W)
  const double rowTop = s.CurrentY();
  double height = 0;
  double y = rowTop;
  for (size_t k = 0; k < layout.cells.size(); ++k) {
    const PageCellDef& cell = layout.cells[k];
    const bool rightColumn = cell.place == CellPlace::TopRight || cell.place == CellPlace::RightColumn;
    if (cell.place == CellPlace::BottomLeft) {
      s.SetCurrentY(y + height);
      s.PrintLine("");
    } else if (rightColumn) {
      s.SetCurrentY(rowTop);
    }
    PrintHeading(s, rightColumn ? right : f.L, cell.heading);
    if (k == 0) height = (f.H8 - layout.cellLines * LineHeight(s)) / 2;
    y = s.CurrentY();

    if (cell.rose) {
      // Over both rows, down to the bottom margin.
      const RoseBox box{right + 100, y, columnWidth, f.H8 - 6 * LineHeight(s)};
      PrintRoseCell(s, *cell.rose, c.data, box, c.labelStyle);
      continue;
    }
    if (!cell.graph) continue;
    const double topRowBottom = 0.1 * f.H + layout.plotBelow + 3 * LineHeight(s) + height;
    switch (cell.place) {
      case CellPlace::TopLeft:
        DrawCellGraph(c, *cell.graph, f.L + 855, f.L + 955 + columnWidth, y + 500, topRowBottom, f.L + 255, y,
                      columnWidth, height);
        break;
      case CellPlace::BottomLeft:
        DrawCellGraph(c, *cell.graph, f.L + 855, f.L + 955 + columnWidth, y + 500, 0.1 * f.H + layout.plotBelow,
                      f.L + 255, y, columnWidth, height);
        break;
      case CellPlace::TopRight:
        DrawCellGraph(c, *cell.graph, right + 700, 0.1 * f.W + 755, y + 500, topRowBottom, right + 100, y, columnWidth,
                      height);
        break;
      default:  // the whole width, as high as a top-row cell
        DrawCellGraph(c, *cell.graph, f.L + 855, f.L + 755, y + 500, topRowBottom, f.L + 255, y, f.W8 - 510.0, height);
        break;
    }
  }
}

}  // namespace

void PrintGraphCells(DrawSurface& s, const PageLayout& layout, PrintSnapshot& snap, ChartEngine& engine) {
  const PageFrame f(s);
  s.SetFontBold(false);
  PrintReportHeader(s, f, layout, snap.header);
  if (layout.cells.empty()) return;
  CellContext c{s, f, snap.arrays.Data(), engine, snap.graphUnit[kKindWindDirName]};
  if (layout.cells.front().place == CellPlace::Stacked) {
    StackedCells(c, layout);
  } else {
    TwoColumnCells(c, layout);
  }
}

}  // namespace orvane
