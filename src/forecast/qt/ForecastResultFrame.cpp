/*
 * Builds a 2 by 3 grid of labels, with headings in column 0 and "-" in the value and time columns.
 * SetLines later rewrites only those two columns.
 */
#include "forecast/qt/ForecastResultFrame.h"

#include <QGridLayout>

namespace orvane {

ForecastResultFrame::ForecastResultFrame(const QString& caption, const QString& highHeading, const QString& lowHeading,
                                         QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* grid = new QGridLayout(this);
  const QString headings[2] = {highHeading, lowHeading};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto* label = new QLabel(column == 0 ? headings[row] : QStringLiteral("-"), this);
      // Value and time columns are kept at least 90 wide; heading columns size to their text.
      label->setMinimumWidth(column == 0 ? 0 : 90);
      grid->addWidget(label, row, column);
      cells_[static_cast<size_t>(row * 3 + column)] = label;
    }
  }
  // The empty fourth column takes the spare width, which keeps the labels packed at the left.
  grid->setColumnStretch(3, 1);
}

void ForecastResultFrame::SetLines(const ResultLine& high, const ResultLine& low) {
  const ResultLine* lines[2] = {&high, &low};
  for (int row = 0; row < 2; ++row) {
    cells_[static_cast<size_t>(row * 3 + 1)]->setText(QString::fromStdString(lines[row]->value));
    cells_[static_cast<size_t>(row * 3 + 2)]->setText(QString::fromStdString(lines[row]->when));
  }
}

}  // namespace orvane
