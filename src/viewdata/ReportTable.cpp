/*
 * Holds a finished report table as plain data and fills it in. EmptyReportTable sizes every
 * per-cell and per-column vector from one clamped row and column count. PlaceTableText and
 * PaintCells then write into that table and rely on those sizes. Cell and BackColor read it back.
 */
#include "viewdata/ReportTable.h"

#include <algorithm>

namespace orvane {

const std::string& ReportTable::Cell(int row, int col) const {
  // at() checks both indexes, so a row or column outside the table throws std::out_of_range rather
  // than reading past the vectors.
  return cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

std::optional<Rgb> ReportTable::BackColor(int row, int col) const {
  return backColors.at(static_cast<size_t>(row)).at(static_cast<size_t>(col));
}

ReportTable EmptyReportTable(int rows, int cols) {
  ReportTable t;
  // A negative count becomes 0, so the vectors below are never given a negative size.
  t.rows = std::max(rows, 0);
  t.cols = std::max(cols, 0);
  t.cells.assign(static_cast<size_t>(t.rows), std::vector<std::string>(static_cast<size_t>(t.cols)));
  t.backColors.assign(static_cast<size_t>(t.rows), std::vector<std::optional<Rgb>>(static_cast<size_t>(t.cols)));
  t.columnWidthsTwips.assign(static_cast<size_t>(t.cols), 0);
  t.headerFontWidths.assign(static_cast<size_t>(t.cols), 0);
  return t;
}

void PlaceTableText(ReportTable& table, const std::string& text) {
  size_t row = 0;
  size_t start = 0;
  // Only CR ends a line. A trailing CR adds no extra row, because start then equals text.size().
  // Lines beyond table.rows are dropped.
  while (start < text.size() && row < static_cast<size_t>(table.rows)) {
    size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    size_t col = 0;
    size_t cellStart = 0;
    // Tracing "a\tb" into a 3-column row: column 0 gets "a", column 1 gets "b", and then the loop
    // stops because no TAB remains, so column 2 keeps its old text. TABs beyond the last column
    // are ignored.
    while (col < static_cast<size_t>(table.cols)) {
      size_t cellEnd = line.find('\t', cellStart);
      const bool lastCell = cellEnd == std::string::npos;
      if (lastCell) cellEnd = line.size();
      table.cells[row][col] = line.substr(cellStart, cellEnd - cellStart);
      ++col;
      if (lastCell) break;
      cellStart = cellEnd + 1;
    }
    ++row;
    start = end + 1;
  }
}

void PaintCells(ReportTable& table, int top, int bottom, int left, int right, Rgb colour) {
  // Out-of-range bounds are clipped. If top ends up past bottom, or left past right (as on an
  // empty table, where bottom is -1), nothing is painted.
  top = std::max(top, 0);
  left = std::max(left, 0);
  bottom = std::min(bottom, table.rows - 1);
  right = std::min(right, table.cols - 1);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      table.backColors[static_cast<size_t>(r)][static_cast<size_t>(c)] = colour;
    }
  }
}

}  // namespace orvane
