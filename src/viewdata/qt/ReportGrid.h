#pragma once
// The grid that shows one report table. The table's fixed header rows and
// label column stay in place while the body scrolls. Ctrl+A selects the
// whole table, Ctrl+C and every release of the left button put the
// selected cells on the clipboard (TAB between cells, CR LF between rows);
// the right button asks the owner for the context menu and leaves
// selection and clipboard alone. One notch of the mouse wheel scrolls one
// row. The table's merged cells show as one cell.
#include <QTableView>
#include <string>
#include <vector>

#include "viewdata/GridSelection.h"
#include "viewdata/ReportTable.h"
#include "viewdata/qt/ReportGridModel.h"

namespace orvane {

class FrozenPane;
class ReportGridDelegate;

class ReportGrid : public QTableView {
  Q_OBJECT

 public:
  explicit ReportGrid(QWidget* parent = nullptr);

  // Shows a new table; the selection goes back to row 0, column 0. A table
  // laid out as the one shown (another station's day, or the same day with
  // a newer record) repaints only the cells that changed.
  void SetTable(const ReportTable& table);
  const ReportTable& Table() const;

  void SelectWholeGrid();
  // Selects the rectangle from the anchor to the extent cell.
  void SetSelection(const GridSelection& selection);
  GridSelection Selection() const;
  // The selected cells as text (TAB between cells, CR between rows).
  std::string SelectionText() const;
  // Replaces the clipboard text by the selection, with CR LF between rows.
  void CopyGridSelection() const;

  // Where a cell is drawn now, in this widget's coordinates (empty when
  // scrolled out of sight).
  QRect CellRect(int row, int col) const;
  // Width and height that show the whole table without scroll bars.
  QSize FullTableSize() const;

 signals:
  // The right button was released over the grid (global position).
  void contextMenuRequested(const QPoint& globalPos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void updateGeometries() override;

 private:
  void Repaint(QTableView* view, const std::vector<ReportGridModel::ChangedCells>& changed);
  void ApplyGeometry();
  void ApplySpans();
  void ApplyFrozenParts();
  void PlaceFrozenParts();
  void ScrollByWheel(int delta);
  const QTableView* ViewOf(int row, int col) const;
  int TwipsToPixels(int twips) const;

  ReportGridModel* model_;
  ReportGridDelegate* delegate_;
  FrozenPane* top_;     // fixed rows over the body's columns
  FrozenPane* left_;    // fixed columns beside the body's rows
  FrozenPane* corner_;  // fixed rows of the fixed columns
  std::vector<int> columnPixels_;
  std::vector<int> rowPixels_;
  int frozenRows_ = 0;
  int frozenCols_ = 0;
  int wheelRemainder_ = 0;
};

}  // namespace orvane
