#include "mainwin/qt/StatusTextPanel.h"

#include <QResizeEvent>

namespace orvane {

StatusTextPanel::StatusTextPanel(QWidget* parent) : QWidget(parent), label_(new platform::ElidedLabel(this)) {}

// One line of text high, as a label asks for; no width of its own.
QSize StatusTextPanel::sizeHint() const { return {0, label_->fontMetrics().height()}; }

void StatusTextPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  label_->setGeometry(rect());
}

}  // namespace orvane
