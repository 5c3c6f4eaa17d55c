/*
 * Serves one report table to Qt views as a flat table model, answering each cell's text,
 * background brush, alignment and, for the header row, a narrowed caption font. SetTable swaps in
 * a new table and font inside a model reset, so views query everything again. When SameLayout
 * finds that a new table matches the shown one in shape, TakeCells swaps in only the contents
 * without signalling and returns, row by row, the column ranges that changed, for the caller to
 * repaint. CaptionFont derives its stretch from the per-column widths and the grid font held by
 * SetTable.
 */
#include "viewdata/qt/ReportGridModel.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

namespace orvane {

ReportGridModel::ReportGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset brackets make attached views drop their cached row counts, sizes and indexes; without
// them a view could go on asking for cells of the old shape.
void ReportGridModel::SetTable(const ReportTable& table, const QFont& gridFont) {
  beginResetModel();
  table_ = table;
  gridFont_ = gridFont;
  endResetModel();
}

// Cell texts and colours are left out on purpose, since TakeCells carries those. The grid font is
// compared because CaptionFont is derived from it.
bool ReportGridModel::SameLayout(const ReportTable& t, const QFont& gridFont) const {
  return t.rows == table_.rows && t.cols == table_.cols && t.fixedRows == table_.fixedRows &&
         t.fixedCols == table_.fixedCols && t.fontName == table_.fontName &&
         t.columnWidthsTwips == table_.columnWidthsTwips && t.headerFontWidths == table_.headerFontWidths &&
         t.spans == table_.spans && gridFont == gridFont_;
}

// Relies on the caller having checked SameLayout first, because each (r, c) of the new table is
// also looked up in the held one.
std::vector<ReportGridModel::ChangedCells> ReportGridModel::TakeCells(const ReportTable& table) {
  std::vector<ChangedCells> changed;
  for (int r = 0; r < table.rows; ++r) {
    // One range per row spans from the first to the last changed column, unchanged cells between
    // included: changes at columns 2 and 5 give {r, 2, 5}, which also covers 3 and 4.
    int first = -1, last = -1;
    for (int c = 0; c < table.cols; ++c) {
      if (table.Cell(r, c) != table_.Cell(r, c) || table.BackColor(r, c) != table_.BackColor(r, c)) {
        if (first < 0) first = c;
        last = c;
      }
    }
    if (first >= 0) changed.push_back({r, first, last});
  }
  // The held table is replaced without dataChanged or a reset, so nothing repaints until the
  // caller acts on the returned ranges.
  table_ = table;
  return changed;
}

// A valid parent would mean a child level, which this flat table does not have, so it gets zero
// rows.
int ReportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.rows; }

int ReportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.cols; }

// A caption narrowed to `width` points per half-width character: the grid
// font stretched so that its half-width advance (half the point size for
// the Japanese fixed-pitch faces) becomes that width.
QFont ReportGridModel::CaptionFont(int col) const {
  QFont font = gridFont_;
  // headerFontWidths must hold an entry for each column, because it is indexed with no bounds
  // check.
  const int width = table_.headerFontWidths[static_cast<size_t>(col)];
  // A font sized in pixels reports no positive point size, so 9 points is assumed instead.
  // Example: width 4 at 9 points gives 4 × 200 / 9 = 88.9, which rounds to a stretch of 89.
  const double size = gridFont_.pointSizeF() > 0 ? gridFont_.pointSizeF() : 9.0;
  const int stretch = static_cast<int>(width * 200.0 / size + 0.5);
  // QFont accepts stretch factors from 1 to 4000, so extreme widths are pinned to that range.
  font.setStretch(std::clamp(stretch, 1, 4000));
  return font;
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
  // Indexes outside the held table, including stale ones, get an empty variant rather than reading
  // past the cells.
  if (!index.isValid() || index.row() >= table_.rows || index.column() >= table_.cols) return {};
  const int row = index.row();
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(table_.Cell(row, col));
    case Qt::BackgroundRole:
      // A cell with no colour returns an empty variant, so the view paints its default background.
      if (const std::optional<Rgb> c = table_.BackColor(row, col)) {
        return QBrush(QColor(c->r, c->g, c->b));
      }
      return {};
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom));
    case Qt::FontRole:
      // Only row 0 can get a caption font, and only when its column's width is above zero; every
      // other cell keeps the view's font.
      if (row == 0 && table_.headerFontWidths[static_cast<size_t>(col)] > 0) return CaptionFont(col);
      return {};
    default: return {};
  }
}

}  // namespace orvane
