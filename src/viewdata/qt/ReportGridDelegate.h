#pragma once
// Paints the cells of a report grid; the fixed header rows and label
// column keep their own colour when selected, as a grid's frame does.
#include <QStyledItemDelegate>

namespace orvane {

class ReportGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ReportGridDelegate(QObject* parent = nullptr);
  void SetFixed(int rows, int cols);

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  int fixedRows_ = 0;
  int fixedCols_ = 0;
};

}  // namespace orvane
