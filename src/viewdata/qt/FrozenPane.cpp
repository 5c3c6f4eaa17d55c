/*
 * Shows the cells of one frozen part of the grid and passes input back to it. The constructor
 * removes headers, scroll bars, frame, focus and editing, so the pane only paints; the grid sets
 * its model, selection model, delegate, place and scroll position. A press moves keyboard focus to
 * the parent grid, so Ctrl+A and Ctrl+C still reach the grid's key handler. The right button, the
 * end of a left click and the vertical wheel go to the callbacks the grid sets.
 */
#include "viewdata/qt/FrozenPane.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QWheelEvent>

namespace orvane {

FrozenPane::FrozenPane(QWidget* grid) : QTableView(grid) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Lets the grid's own row heights hold, however small.
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  // The grid keeps these bars in step with its own bars, so none are shown here.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAutoScroll(false);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  setTextElideMode(Qt::ElideNone);
}

void FrozenPane::mousePressEvent(QMouseEvent* event) {
  if (parentWidget()) parentWidget()->setFocus(Qt::MouseFocusReason);
  // Swallowing the right press keeps the shared selection as it is.
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

void FrozenPane::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    if (onContextMenu) onContextMenu(event->globalPosition().toPoint());
    return;
  }
  QTableView::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && onLeftRelease) onLeftRelease();
}

void FrozenPane::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A purely horizontal wheel turn is left to the table view.
  if (delta == 0) {
    QTableView::wheelEvent(event);
    return;
  }
  event->accept();
  if (onWheel) onWheel(delta);
}

}  // namespace orvane
