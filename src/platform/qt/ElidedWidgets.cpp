#include "platform/qt/ElidedWidgets.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace orvane::platform {

ElidedLabel::ElidedLabel(QWidget* parent, int chars) : QLabel(parent), chars_(chars) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int ElidedLabel::WidthOf(int chars) const {
  const int frameAndMargins = 2 * frameWidth() + 2 * margin() + std::max(0, indent());
  return fontMetrics().averageCharWidth() * chars + frameAndMargins;
}

QSize ElidedLabel::sizeHint() const {
  QSize size = QLabel::sizeHint();
  size.setWidth(std::min(size.width(), WidthOf(chars_)));
  return size;
}

QSize ElidedLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  size.setWidth(std::min(size.width(), WidthOf(4)));
  return size;
}

QRect ElidedLabel::TextRect() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

QString ElidedLabel::ShownText() const { return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width()); }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QString shown = ShownText();
  style()->drawItemText(&painter, TextRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), shown, foregroundRole());
  // The whole text where it does not fit; no tip where it does.
  const QString tip = shown == text() ? QString() : text();
  if (toolTip() != tip) setToolTip(tip);
}

ElidedComboBox::ElidedComboBox(QWidget* parent, int chars) : QComboBox(parent) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(chars);
  view()->setTextElideMode(Qt::ElideRight);
}

QRect ElidedComboBox::TextRect() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString ElidedComboBox::ShownText() const {
  // The style draws the label one pixel in from each side of the field.
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextRect().width() - 2);
}

void ElidedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  const QString tip = option.currentText == currentText() ? QString() : currentText();
  if (toolTip() != tip) setToolTip(tip);
}

}  // namespace orvane::platform
