/*
 * The grid is itself the body view, and three FrozenPanes lie over its header area. All four share
 * one model, selection model and delegate, so a selection made in any part shows in every part.
 * SetTable either takes in only the changed cells of an equally laid-out table, or sets the font
 * and model and then geometry, spans and frozen parts in that order; ApplyFrozenParts sums the
 * pixel sizes ApplyGeometry stores. The body's hidden-cell headers are sized to the frozen parts
 * to reserve viewport margins, and PlaceFrozenParts puts the panes into those margins after each
 * geometry update.
 */
#include "viewdata/qt/ReportGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "platform/FontSubstitution.h"
#include "viewdata/qt/FrozenPane.h"
#include "viewdata/qt/ReportGridDelegate.h"
#include "viewdata/qt/ReportGridModel.h"

namespace orvane {
namespace {

// Every table is shown at this size; only the family comes from the table.
constexpr double kGridFontPoints = 9.0;
constexpr int kTwipsPerInch = 1440;
// One notch of a standard wheel in angleDelta units (eighths of a degree).
constexpr int kWheelNotch = 120;

}  // namespace

ReportGrid::ReportGrid(QWidget* parent)
    : QTableView(parent),
      model_(new ReportGridModel(this)),
      delegate_(new ReportGridDelegate(this)),
      top_(new FrozenPane(this)),
      left_(new FrozenPane(this)),
      corner_(new FrozenPane(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
  for (FrozenPane* pane : {top_, left_, corner_}) {
    pane->setModel(model_);
    // Sharing the selection model makes a drag in a pane select in the body too.
    pane->setSelectionModel(selectionModel());
    pane->setItemDelegate(delegate_);
    pane->onLeftRelease = [this] { CopyGridSelection(); };
    pane->onContextMenu = [this](const QPoint& at) { emit contextMenuRequested(at); };
    pane->onWheel = [this](int delta) { ScrollByWheel(delta); };
    pane->hide();
  }
  // The top part scrolls only sideways and the label column only up and down; the corner never
  // scrolls.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(), &QScrollBar::setValue);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  // Narrow columns cut a long caption at its edges, as the cells of a
  // grid do, rather than replacing its end by an ellipsis.
  setTextElideMode(Qt::ElideNone);
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  horizontalHeader()->setSectionsClickable(false);
  verticalHeader()->setSectionsClickable(false);
}

const ReportTable& ReportGrid::Table() const { return model_->Table(); }

int ReportGrid::TwipsToPixels(int twips) const {
  // Rounds to the nearest pixel: at 96 dpi, 300 twips give 300 * 96 / 1440 = 20 pixels.
  return static_cast<int>(static_cast<double>(twips) * logicalDpiX() / kTwipsPerInch + 0.5);
}

void ReportGrid::SetTable(const ReportTable& table) {
  QFont font(QString::fromStdString(platform::SubstituteFontFamily(table.fontName)));
  font.setPointSizeF(kGridFontPoints);
  if (model_->SameLayout(table, font)) {
    // Another station's or a newer table of the same layout: only the
    // cells that changed are painted again.
    const std::vector<ReportGridModel::ChangedCells> changed = model_->TakeCells(table);
    // Each of the four views repaints the changed cells it shows.
    for (QTableView* view : std::initializer_list<QTableView*>{this, top_, left_, corner_}) Repaint(view, changed);
    SetSelection({0, 0, 0, 0});
    return;
  }
  // The font goes first: ApplyGeometry measures the row height with it.
  setFont(font);
  model_->SetTable(table, font);
  delegate_->SetFixed(table.fixedRows, table.fixedCols);
  for (FrozenPane* pane : {top_, left_, corner_}) pane->setFont(font);
  ApplyGeometry();
  ApplySpans();
  ApplyFrozenParts();
  SetSelection({0, 0, 0, 0});
}

// The cells of `changed` that `view` shows now; a merged cell among them
// repaints the whole view.
void ReportGrid::Repaint(QTableView* view, const std::vector<ReportGridModel::ChangedCells>& changed) {
  if (view->isHidden() || changed.empty()) return;
  const ReportTable& t = model_->Table();
  const int height = view->viewport()->height();
  QRegion region;
  for (const ReportGridModel::ChangedCells& cells : changed) {
    if (view->isRowHidden(cells.row)) continue;
    const int y = view->rowViewportPosition(cells.row);
    // A row scrolled wholly above or below the viewport needs no repaint.
    if (y >= height || y + view->rowHeight(cells.row) <= 0) continue;
    for (const CellSpan& span : t.spans) {
      // Rows and columns overlap: a change in columns 3..5 of row 2 meets a span starting at row
      // 1, column 5, two rows high.
      if (cells.row >= span.row && cells.row < span.row + span.rows && cells.lastCol >= span.col &&
          cells.firstCol < span.col + span.cols) {
        view->viewport()->update();
        return;
      }
    }
    for (int c = cells.firstCol; c <= cells.lastCol; ++c) {
      if (!view->isColumnHidden(c)) region += view->visualRect(model_->index(cells.row, c));
    }
  }
  if (!region.isEmpty()) view->viewport()->update(region);
}

// Each part shows the merged cells that lie in its rows and columns.
void ReportGrid::ApplySpans() {
  const ReportTable& t = model_->Table();
  for (QTableView* view : std::initializer_list<QTableView*>{this, top_, left_, corner_}) {
    view->clearSpans();
    for (const CellSpan& span : t.spans) {
      // A span below one cell or of exactly one cell is not given to the views.
      if (span.rows < 1 || span.cols < 1 || (span.rows == 1 && span.cols == 1)) continue;
      view->setSpan(span.row, span.col, span.rows, span.cols);
    }
  }
}

void ReportGrid::ApplyGeometry() {
  const ReportTable& t = model_->Table();
  // The row is at least two pixels taller than the font: a font 18 pixels high gives rows of at
  // least 20.
  const int rowHeight = std::max(TwipsToPixels(kGridRowHeightTwips), fontMetrics().height() + 2);
  columnPixels_.clear();
  for (int c = 0; c < t.cols; ++c) {
    columnPixels_.push_back(TwipsToPixels(t.columnWidthsTwips[static_cast<size_t>(c)]));
  }
  // All rows share one height; rowPixels_ keeps it for the frozen and full sizes.
  rowPixels_.assign(static_cast<size_t>(t.rows), rowHeight);
  for (QTableView* view : std::initializer_list<QTableView*>{this, top_, left_, corner_}) {
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int c = 0; c < t.cols; ++c) view->setColumnWidth(c, columnPixels_[static_cast<size_t>(c)]);
    for (int r = 0; r < t.rows; ++r) view->setRowHeight(r, rowHeight);
  }
}

// The body hides the fixed rows and columns. Its two headers, sized to the
// fixed parts, reserve their room; the three frozen parts lie over them.
void ReportGrid::ApplyFrozenParts() {
  const ReportTable& t = model_->Table();
  // Clamping keeps the sums below within rowPixels_ and columnPixels_ when a table asks for more
  // fixed rows or columns than it has.
  frozenRows_ = std::clamp(t.fixedRows, 0, t.rows);
  frozenCols_ = std::clamp(t.fixedCols, 0, t.cols);
  // Each cell is shown by exactly one view: fixed rows and fixed columns in the corner, fixed rows
  // with other columns on top, other rows with fixed columns on the left, the rest in the body.
  for (int r = 0; r < t.rows; ++r) {
    const bool fixed = r < frozenRows_;
    setRowHidden(r, fixed);
    top_->setRowHidden(r, !fixed);
    corner_->setRowHidden(r, !fixed);
    left_->setRowHidden(r, fixed);
  }
  for (int c = 0; c < t.cols; ++c) {
    const bool fixed = c < frozenCols_;
    setColumnHidden(c, fixed);
    top_->setColumnHidden(c, fixed);
    corner_->setColumnHidden(c, !fixed);
    left_->setColumnHidden(c, !fixed);
  }
  int width = 0;
  for (int c = 0; c < frozenCols_; ++c) width += columnPixels_[static_cast<size_t>(c)];
  int height = 0;
  for (int r = 0; r < frozenRows_; ++r) height += rowPixels_[static_cast<size_t>(r)];
  // These header sizes become the viewport margins: two fixed rows of 20 pixels leave 40 pixels
  // above the body for the top part.
  horizontalHeader()->setFixedHeight(height);
  horizontalHeader()->setVisible(height > 0);
  verticalHeader()->setFixedWidth(width);
  verticalHeader()->setVisible(width > 0);
  top_->setVisible(frozenRows_ > 0);
  left_->setVisible(frozenCols_ > 0);
  corner_->setVisible(frozenRows_ > 0 && frozenCols_ > 0);
  PlaceFrozenParts();
}

void ReportGrid::PlaceFrozenParts() {
  const QRect body = viewport()->geometry();
  const QMargins m = viewportMargins();
  // The corner fills the top-left margin corner, the top part the top margin above the body, the
  // left part the left margin beside it.
  corner_->setGeometry(body.x() - m.left(), body.y() - m.top(), m.left(), m.top());
  top_->setGeometry(body.x(), body.y() - m.top(), body.width(), m.top());
  left_->setGeometry(body.x() - m.left(), body.y(), m.left(), body.height());
  // The scroll connections fire only on changes, so the panes are brought to the body's current
  // position here.
  top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void ReportGrid::updateGeometries() {
  // The base class sets the margins from the header sizes first; the panes are then placed in
  // them.
  QTableView::updateGeometries();
  PlaceFrozenParts();
}

// Matches the hiding done in ApplyFrozenParts.
const QTableView* ReportGrid::ViewOf(int row, int col) const {
  const bool fixedRow = row < frozenRows_;
  const bool fixedCol = col < frozenCols_;
  if (fixedRow && fixedCol) return corner_;
  if (fixedRow) return top_;
  if (fixedCol) return left_;
  return this;
}

QRect ReportGrid::CellRect(int row, int col) const {
  const QTableView* view = ViewOf(row, col);
  const QRect inView = view->visualRect(model_->index(row, col));
  // A partly scrolled-out cell gives only its visible part.
  const QRect shown = inView.intersected(view->viewport()->rect());
  if (shown.isEmpty()) return {};
  return QRect(view->viewport()->mapTo(this, shown.topLeft()), shown.size());
}

QSize ReportGrid::FullTableSize() const {
  // Example: columns of 80 and 60 pixels and a one-pixel frame give 2 + 140 + 1 = 143 pixels of
  // width.
  int width = 2 * frameWidth();
  for (int w : columnPixels_) width += w;
  int height = 2 * frameWidth();
  for (int h : rowPixels_) height += h;
  return {width + 1, height + 1};
}

void ReportGrid::SetSelection(const GridSelection& s) {
  const ReportTable& t = model_->Table();
  // An empty table keeps no selection.
  if (t.rows == 0 || t.cols == 0) return;
  auto clampRow = [&](int r) { return std::clamp(r, 0, t.rows - 1); };
  auto clampCol = [&](int c) { return std::clamp(c, 0, t.cols - 1); };
  const QModelIndex anchor = model_->index(clampRow(s.row), clampCol(s.col));
  const QModelIndex extent = model_->index(clampRow(s.rowSel), clampCol(s.colSel));
  // The anchor becomes the current cell without touching the selection, which the next line
  // replaces whole.
  selectionModel()->setCurrentIndex(anchor, QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(anchor, extent), QItemSelectionModel::ClearAndSelect);
}

void ReportGrid::SelectWholeGrid() { SetSelection(WholeGridSelection(model_->Table())); }

GridSelection ReportGrid::Selection() const {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) {
    const QModelIndex current = currentIndex();
    // Column and row -1 mean nothing is chosen; SelectionText then returns an empty text.
    if (!current.isValid()) return {0, 0, -1, -1};
    return {current.row(), current.column(), current.row(), current.column()};
  }
  // One rectangle: the selection mode allows only contiguous ranges.
  int top = selection.first().top(), bottom = selection.first().bottom();
  int left = selection.first().left(), right = selection.first().right();
  for (const QItemSelectionRange& range : selection) {
    top = std::min(top, range.top());
    bottom = std::max(bottom, range.bottom());
    left = std::min(left, range.left());
    right = std::max(right, range.right());
  }
  return {top, left, bottom, right};
}

std::string ReportGrid::SelectionText() const {
  const GridSelection s = Selection();
  if (s.rowSel < 0 || s.colSel < 0) return {};
  return orvane::SelectionText(model_->Table(), s);
}

void ReportGrid::CopyGridSelection() const {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard) return;
  clipboard->clear();
  clipboard->setText(QString::fromStdString(ClipboardText(SelectionText())));
}

void ReportGrid::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  if (control && event->key() == Qt::Key_A) {
    SelectWholeGrid();
    event->accept();
    return;
  }
  if (control && event->key() == Qt::Key_C) {
    CopyGridSelection();
    event->accept();
    return;
  }
  // Other keys keep the table view's moving and extending of the selection.
  QTableView::keyPressEvent(event);
}

void ReportGrid::mousePressEvent(QMouseEvent* event) {
  // The right button is for the context menu only: the selection stays.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void ReportGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    emit contextMenuRequested(event->globalPosition().toPoint());
    return;
  }
  QTableView::mouseReleaseEvent(event);
  // Copies after the base class has finished the selection of this click or drag.
  if (event->button() == Qt::LeftButton) CopyGridSelection();
}

// One row per wheel notch, whatever the platform's lines-per-notch setting;
// finer steps of high-resolution wheels gather up to a notch.
void ReportGrid::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    QTableView::wheelEvent(event);
    return;
  }
  event->accept();
  ScrollByWheel(delta);
}

void ReportGrid::ScrollByWheel(int delta) {
  QScrollBar* bar = verticalScrollBar();
  // With nothing to scroll, a gathered remainder would jump once the table grows.
  if (bar->maximum() <= bar->minimum()) {
    wheelRemainder_ = 0;
    return;
  }
  // A turn the other way drops what was gathered: +90 followed by -30 leaves -30, not +60.
  if ((wheelRemainder_ > 0) != (delta > 0)) wheelRemainder_ = 0;
  wheelRemainder_ += delta;
  // Three steps of 40 reach 120 and scroll one row; 250 scrolls two rows and keeps 10.
  while (wheelRemainder_ >= kWheelNotch || wheelRemainder_ <= -kWheelNotch) {
    const bool up = wheelRemainder_ > 0;
    // A positive delta is a turn away from the user and moves up one row, since the scroll mode
    // steps per item.
    bar->triggerAction(up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    wheelRemainder_ += up ? -kWheelNotch : kWheelNotch;
  }
}

}  // namespace orvane
