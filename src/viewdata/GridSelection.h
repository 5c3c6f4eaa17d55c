#pragma once
// The selection of a report grid as text. A selection is the rectangle
// between an anchor cell and an extent cell, in either order; header rows
// and the label column count like any other cell.
#include <string>

#include "viewdata/ReportTable.h"

namespace orvane {

struct GridSelection {
  int row = 0;  // anchor
  int col = 0;
  int rowSel = 0;  // extent
  int colSel = 0;
};

// The whole table: anchor at row 0, column 0, extent at the last cell.
GridSelection WholeGridSelection(const ReportTable& table);

// The cells of the rectangle, top to bottom and left to right: TAB between
// the cells of a row, CR between rows, nothing after the last cell. The
// rectangle is clipped to the table; outside it the text is empty.
std::string SelectionText(const ReportTable& table, const GridSelection& selection);

// The text for the clipboard: every CR becomes CR LF, nothing else changes.
std::string ClipboardText(const std::string& selectionText);

}  // namespace orvane
