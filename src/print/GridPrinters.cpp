#include "print/GridPrinters.h"

#include <algorithm>
#include <vector>

#include "print/PageFault.h"
#include "print/PageFrame.h"

namespace orvane {
namespace {

constexpr double kCellPoints = 9;
constexpr int kHeadingRows = 2;
// A text keeps this share of its height clear of the rules either side:
// one that fills its column to a hair reads as touching them.
constexpr double kRuleClearance = 0.125;

struct TableGeometry {
  double x0;
  double width;
  double columnWidth;
};

// The grid rows a page holds, top down (a continuation page repeats the
// heading rows), from `top`, each `rowHeight` high; `rules` holds the y of
// the rule above each slot and below the last.
struct PageRows {
  const GridTexts& grid;
  const std::vector<int>& slots;
  const std::vector<double>& rules;
  double top;
  double rowHeight;

  int Count() const { return static_cast<int>(slots.size()); }
  double Y(int slot) const { return top + slot * rowHeight; }
  // Slots k - 1 and k show one merged cell in column `col`: no rule
  // between them there.
  bool JoinedAbove(int k, int col) const {
    if (k <= 0 || k >= Count()) return false;
    const int row = slots[static_cast<size_t>(k)];
    const int above = slots[static_cast<size_t>(k - 1)];
    const CellSpan* span = grid.SpanAt(row, col);
    return span && row == above + 1 && span == grid.SpanAt(above, col);
  }
  // Columns col - 1 and col show one merged cell in slot k.
  bool JoinedLeft(int k, int col) const {
    if (col <= 0 || col >= grid.cols) return false;
    const int row = slots[static_cast<size_t>(k)];
    const CellSpan* span = grid.SpanAt(row, col);
    return span && span == grid.SpanAt(row, col - 1);
  }
};

bool FitsBetweenRules(const platform::DrawSurface& s, const std::string& text, double width) {
  return s.TextWidth(text) + 2 * kRuleClearance * s.TextHeight(text) < width;
}

// A cell's text centred in the cell, shrunk a point at a time until it
// fits between the cell's rules with room to spare.
void PrintCell(platform::DrawSurface& s, const std::string& text, double left, double top, double width,
               double height) {
  s.SetFontSize(kCellPoints);
  while (!FitsBetweenRules(s, text, width) && s.FontSize() > 1) s.SetFontSize(s.FontSize() - 1);
  s.SetCurrentX(left + width / 2 - s.TextWidth(text) / 2);
  s.SetCurrentY(top + height / 2 - s.TextHeight(text) / 2);
  s.PrintLine(text);
  s.SetFontSize(kCellPoints);
}

// Calls draw(from, to) for each run of consecutive indexes in [0, count)
// that `open` lets a rule pass.
template <class Open, class Draw>
void Runs(int count, Open open, Draw draw) {
  int from = 0;
  for (int i = 0; i <= count; ++i) {
    if (i < count && open(i)) continue;
    if (i > from) draw(from, i);
    from = i + 1;
  }
}

// The rules across (top down), then the rules down (left to right), then
// the texts; a merged cell's text once, on the first of its slots here.
void DrawRows(platform::DrawSurface& s, const TableGeometry& g, const PageRows& p) {
  const int cols = p.grid.cols;
  const double cw = g.columnWidth;
  for (int k = 0; k <= p.Count(); ++k) {
    const double y = p.rules[static_cast<size_t>(k)];
    Runs(
        cols, [&](int c) { return !p.JoinedAbove(k, c); },
        [&](int from, int to) { s.Line(g.x0 + from * cw, y, to == cols ? g.x0 + g.width : g.x0 + to * cw, y); });
  }
  for (int j = 0; j <= cols; ++j) {
    const double x = g.x0 + j * cw;
    Runs(
        p.Count(), [&](int k) { return !p.JoinedLeft(k, j); },
        [&](int from, int to) { s.Line(x, p.rules[static_cast<size_t>(from)], x, p.rules[static_cast<size_t>(to)]); });
  }
  for (int k = 0; k < p.Count(); ++k) {
    const int row = p.slots[static_cast<size_t>(k)];
    for (int c = 0; c < cols; ++c) {
      if (p.JoinedLeft(k, c) || p.JoinedAbove(k, c)) continue;
      const CellSpan* span = p.grid.SpanAt(row, c);
      const int across = span ? span->col + span->cols - c : 1;
      int down = 1;
      while (p.JoinedAbove(k + down, c)) ++down;
      PrintCell(s, p.grid.Cell(row, c), g.x0 + c * cw, p.Y(k), across * cw, down * p.rowHeight);
    }
  }
}

}  // namespace

void PrintGridPaged(platform::DrawSurface& s, const GridTexts& grid) {
  if (grid.rows <= 0 || grid.cols <= 0) return;
  const PageFrame f(s);
  const TableGeometry g{f.L, f.W8, f.W8 / grid.cols};
  const double bottom = 0.9 * f.H;
  const double rowHeight = grid.rowHeight;
  const int headings = std::min(std::max(kHeadingRows, grid.fixedRows), grid.rows);

  int page = 1;
  double top = s.CurrentY();
  double y = top;
  std::vector<int> slots;          // grid rows on this page, top down
  std::vector<double> rules{top};  // the rules across them
  int next = 0;                    // the next grid row not yet printed

  auto closePage = [&](bool numbered) {
    DrawRows(s, g, PageRows{grid, slots, rules, top, rowHeight});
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
      rules.assign(1, y);
      repeat = std::min(headings, next);
      continue;
    }
    y += rowHeight;
    rules.push_back(y);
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
  std::vector<int> slots;
  std::vector<double> rules{top};
  for (int r = 0; r < grid.rows; ++r) {
    slots.push_back(r);
    rules.push_back(top + (r + 1) * rowHeight);
  }
  DrawRows(s, g, PageRows{grid, slots, rules, top, rowHeight});
}

}  // namespace orvane
