/*
 * Turns a grid selection into text: SelectionText clips the anchor-to-extent rectangle to the
 * table and joins cells with TAB and CR, and ClipboardText then turns each CR into CR LF.
 */
#include "viewdata/GridSelection.h"

#include <algorithm>

namespace orvane {

GridSelection WholeGridSelection(const ReportTable& table) { return {0, 0, table.rows - 1, table.cols - 1}; }

std::string SelectionText(const ReportTable& table, const GridSelection& s) {
  const int top = std::max(std::min(s.row, s.rowSel), 0);
  // A selection wholly outside the table leaves bottom above top or right before left, so the
  // loops run zero times and the text is empty.
  const int bottom = std::min(std::max(s.row, s.rowSel), table.rows - 1);
  const int left = std::max(std::min(s.col, s.colSel), 0);
  const int right = std::min(std::max(s.col, s.colSel), table.cols - 1);
  std::string text;
  for (int r = top; r <= bottom; ++r) {
    if (r > top) text += '\r';
    for (int c = left; c <= right; ++c) {
      if (c > left) text += '\t';
      text += table.Cell(r, c);
    }
  }
  return text;
}

std::string ClipboardText(const std::string& selectionText) {
  std::string out;
  out.reserve(selectionText.size() + selectionText.size() / 8);
  for (char ch : selectionText) {
    out += ch;
    if (ch == '\r') out += '\n';
  }
  return out;
}

}  // namespace orvane
