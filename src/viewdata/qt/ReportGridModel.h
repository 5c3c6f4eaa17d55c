#pragma once
// Item model over one finished report table: its cell texts, background
// colours, centred-bottom alignment and narrowed caption fonts.
#include <QAbstractTableModel>
#include <QFont>
#include <vector>

#include "viewdata/ReportTable.h"

namespace orvane {

class ReportGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportGridModel(QObject* parent = nullptr);

  void SetTable(const ReportTable& table, const QFont& gridFont);
  const ReportTable& Table() const { return table_; }

  // The columns of one row whose text or colour changed.
  struct ChangedCells {
    int row = 0;
    int firstCol = 0;
    int lastCol = 0;
  };
  // Whether `table` in `gridFont` is laid out as the table shown: the same
  // rows, columns, fixed parts, widths, merged cells and caption fonts.
  bool SameLayout(const ReportTable& table, const QFont& gridFont) const;
  // Takes the texts and colours of a table of the same layout without
  // telling the views; they repaint what the returned ranges name.
  std::vector<ChangedCells> TakeCells(const ReportTable& table);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QFont CaptionFont(int col) const;

  ReportTable table_;
  QFont gridFont_;
};

}  // namespace orvane
