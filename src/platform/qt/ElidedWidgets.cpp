#include "platform/qt/ElidedWidgets.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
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

QString ElidedLabel::ShownText() const {
  const int width = TextRect().width();
  // The characters' own widths, added up (no kerning draws them wider),
  // tell most texts that fit without laying them out: a status line that
  // changes at every send is not laid out twice. A character that is half
  // of a pair is measured with the text.
  const QFontMetricsF each(font(), this);
  qreal advance = 0;
  for (const QChar c : text()) {
    advance += each.horizontalAdvance(c);
    if (c.isSurrogate() || advance > width - 1) return fontMetrics().elidedText(text(), Qt::ElideRight, width);
  }
  return text();
}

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

ElidedLineEdit::ElidedLineEdit(QWidget* parent) : QLineEdit(parent) {
  // A text put there by the program (a choice from a list, a name loaded)
  // is shown from its start, cut, until the operator edits it.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!userInput_) StopEditing();
  });
}

QRect ElidedLineEdit::TextRect() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
  // A text box keeps two pixels either side of its text and centres the
  // line of text in its height.
  const int lineHeight = fontMetrics().height();
  return QRect(contents.x() + 2, contents.y() + (contents.height() - lineHeight + 1) / 2, contents.width() - 4,
               lineHeight);
}

QString ElidedLineEdit::ShownText() const {
  if (editing_) return text();
  return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

void ElidedLineEdit::StopEditing() {
  editing_ = false;
  setCursorPosition(0);
  update();
}

void ElidedLineEdit::paintEvent(QPaintEvent* event) {
  // The box draws its whole text first: that keeps its scrolling in step
  // with the cursor, so a click on the cut text lands where it is seen.
  QLineEdit::paintEvent(event);
  const QString shown = ShownText();
  const QString tip = shown == text() ? QString() : text();
  if (toolTip() != tip) setToolTip(tip);
  if (shown == text()) return;
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  painter.fillRect(style()->subElementRect(QStyle::SE_LineEditContents, &option, this), palette().base());
  style()->drawItemText(&painter, TextRect(),
                        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter), palette(),
                        isEnabled(), shown, QPalette::Text);
}

void ElidedLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Reached by the keyboard or a click: the operator means to edit. The
  // focus a window gives when it opens is no such sign.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
      reason == Qt::MouseFocusReason) {
    editing_ = true;
    update();
  }
}

void ElidedLineEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A list opened from the box or another window in front leaves the
  // editing where it was.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) StopEditing();
}

void ElidedLineEdit::mousePressEvent(QMouseEvent* event) {
  editing_ = true;
  userInput_ = true;
  QLineEdit::mousePressEvent(event);
  userInput_ = false;
  update();
}

void ElidedLineEdit::keyPressEvent(QKeyEvent* event) {
  userInput_ = true;
  QLineEdit::keyPressEvent(event);
  userInput_ = false;
  // A key the box leaves to its owner (a list's arrows) is no editing.
  if (event->isAccepted()) {
    editing_ = true;
    update();
  }
}

void ElidedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  editing_ = true;
  userInput_ = true;
  QLineEdit::inputMethodEvent(event);
  userInput_ = false;
  update();
}

ElidedComboBox::ElidedComboBox(QWidget* parent, int chars) : QComboBox(parent) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(chars);
  view()->setTextElideMode(Qt::ElideRight);
}

void ElidedComboBox::AllowTyping() {
  setEditable(true);
  setLineEdit(new ElidedLineEdit(this));
  setInsertPolicy(QComboBox::NoInsert);
}

QRect ElidedComboBox::TextRect() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QString ElidedComboBox::ShownText() const {
  if (const auto* field = dynamic_cast<const ElidedLineEdit*>(lineEdit())) return field->ShownText();
  // The style draws the label one pixel in from each side of the field.
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextRect().width() - 2);
}

void ElidedComboBox::paintEvent(QPaintEvent* event) {
  if (isEditable()) {  // the field draws its text itself
    QComboBox::paintEvent(event);
    return;
  }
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
