#pragma once
// Merging of equal neighbouring cells, as a grid shows its header rows:
// the rows and columns named here join neighbours of equal, non-empty text
// into one cell. A row below another merged row nests inside it: a run is
// cut wherever a merged cell of the row above ends, so a unit row under
// element captions gives one unit cell per element, not one for all
// elements of the same unit. Column runs take only cells that no row run
// has taken. No run crosses the edge of the fixed rows or fixed columns.
#include <vector>

#include "viewdata/ReportTable.h"

namespace orvane {

struct MergeRules {
  std::vector<int> rows;     // rows whose equal neighbours merge across
  std::vector<int> columns;  // columns whose equal neighbours merge down
};

// The spans of `table` under `rules` (the table's own spans are not read).
std::vector<CellSpan> MergedSpans(const ReportTable& table, const MergeRules& rules);

}  // namespace orvane
