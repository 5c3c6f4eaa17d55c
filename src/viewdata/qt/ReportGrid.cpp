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
#include "viewdata/qt/ReportGridDelegate.h"
#include "viewdata/qt/ReportGridModel.h"

namespace orvane {
namespace {

constexpr double kGridFontPoints = 9.0;
constexpr int kRowHeightTwips = 240;
constexpr int kTwipsPerInch = 1440;
constexpr int kWheelNotch = 120;

}  // namespace

ReportGrid::ReportGrid(QWidget* parent)
    : QTableView(parent), model_(new ReportGridModel(this)), delegate_(new ReportGridDelegate(this)) {
  setModel(model_);
  setItemDelegate(delegate_);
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
}

const ReportTable& ReportGrid::Table() const { return model_->Table(); }

int ReportGrid::TwipsToPixels(int twips) const {
  return static_cast<int>(static_cast<double>(twips) * logicalDpiX() / kTwipsPerInch + 0.5);
}

void ReportGrid::SetTable(const ReportTable& table) {
  QFont font(QString::fromStdString(platform::SubstituteFontFamily(table.fontName)));
  font.setPointSizeF(kGridFontPoints);
  setFont(font);
  model_->SetTable(table, font);
  delegate_->SetFixed(table.fixedRows, table.fixedCols);
  ApplyGeometry();
  SetSelection({0, 0, 0, 0});
}

void ReportGrid::ApplyGeometry() {
  const ReportTable& t = model_->Table();
  for (int c = 0; c < t.cols; ++c) {
    setColumnWidth(c, TwipsToPixels(t.columnWidthsTwips[static_cast<size_t>(c)]));
  }
  const int rowHeight =
      std::max(TwipsToPixels(kRowHeightTwips), fontMetrics().height() + 2);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  for (int r = 0; r < t.rows; ++r) setRowHeight(r, rowHeight);
}

QSize ReportGrid::FullTableSize() const {
  const ReportTable& t = model_->Table();
  int width = 2 * frameWidth();
  for (int c = 0; c < t.cols; ++c) width += columnWidth(c);
  int height = 2 * frameWidth();
  for (int r = 0; r < t.rows; ++r) height += rowHeight(r);
  return {width + 1, height + 1};
}

void ReportGrid::SetSelection(const GridSelection& s) {
  const ReportTable& t = model_->Table();
  if (t.rows == 0 || t.cols == 0) return;
  auto clampRow = [&](int r) { return std::clamp(r, 0, t.rows - 1); };
  auto clampCol = [&](int c) { return std::clamp(c, 0, t.cols - 1); };
  const QModelIndex anchor = model_->index(clampRow(s.row), clampCol(s.col));
  const QModelIndex extent = model_->index(clampRow(s.rowSel), clampCol(s.colSel));
  selectionModel()->setCurrentIndex(anchor, QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(anchor, extent), QItemSelectionModel::ClearAndSelect);
}

void ReportGrid::SelectWholeGrid() { SetSelection(WholeGridSelection(model_->Table())); }

GridSelection ReportGrid::Selection() const {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) {
    const QModelIndex current = currentIndex();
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
  QScrollBar* bar = verticalScrollBar();
  if (bar->maximum() <= bar->minimum()) {
    wheelRemainder_ = 0;
    return;
  }
  if ((wheelRemainder_ > 0) != (delta > 0)) wheelRemainder_ = 0;
  wheelRemainder_ += delta;
  while (wheelRemainder_ >= kWheelNotch || wheelRemainder_ <= -kWheelNotch) {
    const bool up = wheelRemainder_ > 0;
    bar->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                          : QAbstractSlider::SliderSingleStepAdd);
    wheelRemainder_ += up ? -kWheelNotch : kWheelNotch;
  }
}

}  // namespace orvane
