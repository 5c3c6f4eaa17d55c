#include "print/GridPrinters.h"

#include <algorithm>
#include <vector>

#include "print/PageFault.h"
#include "print/PageFrame.h"

namespace orvane {
namespace {

constexpr double kCellPoints = 9;
constexpr int kHeadingRows = 2;

struct TableGeometry {
  double x0;
  double width;
  double columnWidth;
};

// A cell's text centred in the cell, shrunk a point at a time until it is
// narrower than the column.
void PrintCell(platform::DrawSurface& s, const std::string& text, double left, double top, double columnWidth,
               double rowHeight) {
  s.SetFontSize(kCellPoints);
  while (s.TextWidth(text) >= columnWidth && s.FontSize() > 1) s.SetFontSize(s.FontSize() - 1);
  s.SetCurrentX(left + columnWidth / 2 - s.TextWidth(text) / 2);
  s.SetCurrentY(top + rowHeight / 2 - s.TextHeight(text) / 2);
  s.PrintLine(text);
  s.SetFontSize(kCellPoints);
}

void VerticalRules(platform::DrawSurface& s, const TableGeometry& g, int cols, double top, double bottom) {
  for (int j = 0; j <= cols; ++j) {
    const double x = g.x0 + j * g.columnWidth;
    s.Line(x, top, x, bottom);
  }
}

void HorizontalRule(platform::DrawSurface& s, const TableGeometry& g, double y) { s.Line(g.x0, y, g.x0 + g.width, y); }

}  // namespace

void PrintGridPaged(platform::DrawSurface& s, const GridTexts& grid) {
  if (grid.rows <= 0 || grid.cols <= 0) return;
  const PageFrame f(s);
  const TableGeometry g{f.L, f.W8, f.W8 / grid.cols};
  const double bottom = 0.9 * f.H;
  const double rowHeight = grid.rowHeight;
  const int headings = std::min(kHeadingRows, grid.rows);

  int page = 1;
  double top = s.CurrentY();
  double y = top;
  std::vector<int> slots;  // grid rows on this page, top down
  int next = 0;            // the next grid row not yet printed

  auto closePage = [&](bool numbered) {
    VerticalRules(s, g, grid.cols, top, y);
    for (size_t k = 0; k < slots.size(); ++k) {
      const double slotTop = top + static_cast<double>(k) * rowHeight;
      for (int c = 0; c < grid.cols; ++c) {
        PrintCell(s, grid.Cell(slots[k], c), g.x0 + c * g.columnWidth, slotTop, g.columnWidth, rowHeight);
      }
    }
    if (!numbered) return;
    const std::string number = std::to_string(page);
    s.SetCurrentX(g.x0);
    s.SetCurrentY(0.1 * f.H - 2 * s.TextHeight(number));
    s.PrintLine("Page " + number);
  };

  // A continuation page repeats the heading rows (those already printed),
  // then goes on; it holds them and at least one more row whatever their
  // height, so that every page moves the table on.
  int repeat = 0;
  HorizontalRule(s, g, y);
  while (next < grid.rows) {
    const int onPage = static_cast<int>(slots.size());
    const bool forced = onPage == 0 || (page > 1 && onPage <= repeat);
    if (!forced && y + rowHeight > bottom) {
      closePage(true);
      if (page >= kMaxTablePages) throw PageFault("table needs more than the page limit");
      s.NewPage();
      ++page;
      top = 0.1 * f.H;
      y = top;
      slots.clear();
      repeat = std::min(headings, next);
      HorizontalRule(s, g, y);
      continue;
    }
    y += rowHeight;
    HorizontalRule(s, g, y);
    slots.push_back(onPage < repeat ? onPage : next++);
  }
  closePage(page > 1);
}

void PrintGridFitted(platform::DrawSurface& s, const GridTexts& grid) {
  if (grid.rows <= 0 || grid.cols <= 0) return;
  const PageFrame f(s);
  const double width = (f.W8 - 710) / 4;
  const TableGeometry g{f.L + 255, width, width / grid.cols};
  const double top = s.CurrentY();
  const double rowHeight = (0.9 * f.H - top) / grid.rows;
  for (int k = 0; k <= grid.rows; ++k) HorizontalRule(s, g, top + k * rowHeight);
  VerticalRules(s, g, grid.cols, top, top + grid.rows * rowHeight);
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      PrintCell(s, grid.Cell(r, c), g.x0 + c * g.columnWidth, top + r * rowHeight, g.columnWidth, rowHeight);
    }
  }
}

}  // namespace orvane
