#include "viewdata/qt/ReportGridDelegate.h"

namespace orvane {

ReportGridDelegate::ReportGridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ReportGridDelegate::SetFixed(int rows, int cols) {
  fixedRows_ = rows;
  fixedCols_ = cols;
}

void ReportGridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  if (index.row() < fixedRows_ || index.column() < fixedCols_) {
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  }
}

}  // namespace orvane
