// Merging of equal neighbouring cells in the rows and columns that ask for it.
#include <gtest/gtest.h>

#include "viewdata/GridMerge.h"

namespace orvane {
namespace {

// Sets the fixed rows and columns first, then fills the cells from TAB/CR text.
ReportTable TableOf(int rows, int cols, const std::string& text, int fixedRows = 0, int fixedCols = 0) {
  ReportTable t = EmptyReportTable(rows, cols);
  t.fixedRows = fixedRows;
  t.fixedCols = fixedCols;
  PlaceTableText(t, text);
  return t;
}

TEST(GridMerge, ARowBelowAMergedRowNestsInsideItsCells) {
  const ReportTable t = TableOf(3, 5,
                                "x\tT\tT\tH\tH\r"
                                "u\t℃\t℃\t℃\t℃\r"
                                "u\t℃\t℃\t℃\t℃\r");
  // With rows 0 and 1 merging, row 1's ℃ run is cut at the edges of row 0's T T and H H spans, so
  // it gives two spans of two instead of one span of four.
  EXPECT_EQ(MergedSpans(t, {{0, 1}, {}}),
            (std::vector<CellSpan>{{0, 1, 1, 2}, {0, 3, 1, 2}, {1, 1, 1, 2}, {1, 3, 1, 2}}));
  // A row not right below another merging row merges freely.
  EXPECT_EQ(MergedSpans(t, {{0, 2}, {}}), (std::vector<CellSpan>{{0, 1, 1, 2}, {0, 3, 1, 2}, {2, 1, 1, 4}}));
}

TEST(GridMerge, EmptyCellsAndUnequalNeighboursStayApart) {
  const ReportTable t = TableOf(1, 6, "\t\ta\tA\ta\ta\r");
  // Only columns 4 and 5 hold equal non-empty text. The empty cells, and "a" beside "A", stay
  // single.
  EXPECT_EQ(MergedSpans(t, {{0}, {}}), (std::vector<CellSpan>{{0, 4, 1, 2}}));
}

TEST(GridMerge, NoMergedCellCrossesTheFixedRowsOrColumns) {
  const ReportTable t = TableOf(4, 3,
                                "a\ta\ta\r"
                                "b\tz\tz\r"
                                "b\tz\tz\r"
                                "b\tz\tz\r",
                                2, 1);
  // Row 0's a a a is cut at fixed column 1, which leaves one span over columns 1 and 2. The column
  // runs start at row 2, below the two fixed rows.
  EXPECT_EQ(MergedSpans(t, {{0}, {0, 1}}), (std::vector<CellSpan>{{0, 1, 1, 2}, {2, 0, 2, 1}, {2, 1, 2, 1}}));
}

TEST(GridMerge, ColumnsTakeOnlyCellsNoRowTook) {
  const ReportTable t = TableOf(3, 2,
                                "k\tk\r"
                                "k\tm\r"
                                "k\tm\r");
  // Row 0 takes both k cells, so column 0's run starts at row 1 and spans two rows.
  EXPECT_EQ(MergedSpans(t, {{0}, {0}}), (std::vector<CellSpan>{{0, 0, 1, 2}, {1, 0, 2, 1}}));
}

}  // namespace
}  // namespace orvane
