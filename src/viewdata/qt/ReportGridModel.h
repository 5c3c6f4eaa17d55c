#pragma once
// Item model over one finished report table: its cell texts, background
// colours, centred-bottom alignment and narrowed caption fonts.
#include <QAbstractTableModel>
#include <QFont>

#include "viewdata/ReportTable.h"

namespace orvane {

class ReportGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ReportGridModel(QObject* parent = nullptr);

  void SetTable(const ReportTable& table, const QFont& gridFont);
  const ReportTable& Table() const { return table_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QFont CaptionFont(int col) const;

  ReportTable table_;
  QFont gridFont_;
};

}  // namespace orvane
