#include "viewdata/GridSelection.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

ReportTable SmallTable() {
  ReportTable t = EmptyReportTable(3, 3);
  PlaceTableText(t, "要素\t気温\t湿度\r1時\t 20.0\t\r2時\t-\t 65.0\r");
  return t;
}

TEST(PlaceTableTextTest, FillsCellsLikeAClipAssignment) {
  ReportTable t = EmptyReportTable(3, 2);
  t.cells[2][1] = "kept";
  PlaceTableText(t, "a\tb\tdropped\r\rc\r");
  EXPECT_EQ(t.Cell(0, 0), "a");
  EXPECT_EQ(t.Cell(0, 1), "b");
  EXPECT_EQ(t.Cell(1, 0), "");  // a lone CR is an empty row
  EXPECT_EQ(t.Cell(2, 0), "c");
  EXPECT_EQ(t.Cell(2, 1), "kept");
}

struct SelectionCase {
  GridSelection selection;
  const char* text;
};

TEST(GridSelectionTest, TextOfTheRectangle) {
  const ReportTable t = SmallTable();
  const SelectionCase cases[] = {
      {{1, 1, 1, 1}, " 20.0"},  // one cell: no TAB, no line end
      {{1, 2, 1, 2}, ""},       // an empty cell
      {{1, 0, 1, 2}, "1時\t 20.0\t"},
      {{2, 2, 1, 1}, " 20.0\t\r-\t 65.0"},  // extent above and left of the anchor
      {{0, 0, 2, 2}, "要素\t気温\t湿度\r1時\t 20.0\t\r2時\t-\t 65.0"},
      {{0, 1, 9, 1}, "気温\r 20.0\r-"},  // clipped to the table
  };
  for (const SelectionCase& c : cases) {
    EXPECT_EQ(SelectionText(t, c.selection), c.text)
        << c.selection.row << "," << c.selection.col << "-" << c.selection.rowSel << "," << c.selection.colSel;
  }
}

TEST(GridSelectionTest, WholeGridIncludesHeadersAndLabels) {
  const ReportTable t = SmallTable();
  const GridSelection all = WholeGridSelection(t);
  EXPECT_EQ(all.row, 0);
  EXPECT_EQ(all.col, 0);
  EXPECT_EQ(all.rowSel, 2);
  EXPECT_EQ(all.colSel, 2);
}

TEST(GridSelectionTest, ClipboardRowsEndWithCrLfExceptTheLast) {
  EXPECT_EQ(ClipboardText("要素\t気温\r1時\t 20.0\r2時\t-"), "要素\t気温\r\n1時\t 20.0\r\n2時\t-");
  EXPECT_EQ(ClipboardText(" 20.0"), " 20.0");
  EXPECT_EQ(ClipboardText("a\rb\tc\r"), "a\r\nb\tc\r\n");  // a CR inside a cell too
  EXPECT_EQ(ClipboardText(""), "");
}

}  // namespace
}  // namespace orvane
