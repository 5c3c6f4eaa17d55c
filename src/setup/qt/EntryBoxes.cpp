#include "setup/qt/EntryBoxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "setup/CoordinateBoxes.h"

namespace orvane {

SelectAllLineEdit::SelectAllLineEdit(QWidget* parent) : QLineEdit(parent) {}

void SelectAllLineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  // A click that gave the focus would place the cursor afterwards.
  if (event->reason() == Qt::MouseFocusReason) QTimer::singleShot(0, this, [this] { selectAll(); });
}

DigitLineEdit::DigitLineEdit(QWidget* parent) : SelectAllLineEdit(parent) {
  // Plain characters only: no composition by an input method.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void DigitLineEdit::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Keys that type a character: only digits, Enter and Backspace pass.
  // Keys without a character (arrows, Tab, Delete) are not typing.
  if (!text.isEmpty() && text.at(0).unicode() != 0x7f && !IsCoordinateKey(text.at(0).unicode())) {
    event->accept();
    return;
  }
  SelectAllLineEdit::keyPressEvent(event);
}

}  // namespace orvane
