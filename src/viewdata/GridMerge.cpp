#include "viewdata/GridMerge.h"

#include <algorithm>

namespace orvane {
namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Half-open column runs [first, end) of one row: equal, non-empty texts,
// never across a cut.
std::vector<std::pair<int, int>> RowRuns(const ReportTable& t, int row, const std::vector<bool>& cutBefore) {
  std::vector<std::pair<int, int>> runs;
  int c = 0;
  while (c < t.cols) {
    int end = c + 1;
    const std::string& text = t.Cell(row, c);
    while (!text.empty() && end < t.cols && !cutBefore[static_cast<size_t>(end)] && t.Cell(row, end) == text) {
      ++end;
    }
    runs.emplace_back(c, end);
    c = end;
  }
  return runs;
}

}  // namespace

std::vector<CellSpan> MergedSpans(const ReportTable& t, const MergeRules& rules) {
  std::vector<CellSpan> spans;
  std::vector<std::vector<bool>> taken(static_cast<size_t>(t.rows),
                                       std::vector<bool>(static_cast<size_t>(t.cols), false));

  // Rows, top to bottom; a column boundary of a merged row above stays a
  // boundary below while the rows above keep merging.
  std::vector<bool> cutBefore(static_cast<size_t>(std::max(t.cols, 0)) + 1, false);
  if (t.fixedCols > 0 && t.fixedCols < t.cols) cutBefore[static_cast<size_t>(t.fixedCols)] = true;
  const std::vector<bool> fixedCuts = cutBefore;
  int previousRow = -2;
  for (int row = 0; row < t.rows; ++row) {
    if (!Contains(rules.rows, row)) continue;
    if (row != previousRow + 1) cutBefore = fixedCuts;
    const auto runs = RowRuns(t, row, cutBefore);
    for (const auto& [first, end] : runs) {
      if (first > 0) cutBefore[static_cast<size_t>(first)] = true;
      if (end - first < 2) continue;
      spans.push_back({row, first, 1, end - first});
      for (int c = first; c < end; ++c) taken[static_cast<size_t>(row)][static_cast<size_t>(c)] = true;
    }
    previousRow = row;
  }

  // Columns, over the cells no row run took.
  for (int col = 0; col < t.cols; ++col) {
    if (!Contains(rules.columns, col)) continue;
    int r = 0;
    while (r < t.rows) {
      int end = r + 1;
      const std::string& text = t.Cell(r, col);
      const auto free = [&](int row) { return !taken[static_cast<size_t>(row)][static_cast<size_t>(col)]; };
      if (free(r) && !text.empty()) {
        while (end < t.rows && end != t.fixedRows && free(end) && t.Cell(end, col) == text) ++end;
      }
      if (end - r >= 2) spans.push_back({r, col, end - r, 1});
      r = end;
    }
  }
  return spans;
}

}  // namespace orvane
