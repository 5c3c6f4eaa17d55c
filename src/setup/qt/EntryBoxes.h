#pragma once
// The text boxes of the settings windows: every box selects its whole text
// when it gets the focus, so typing replaces it; number boxes also let only
// the digits, Enter and Backspace through (other keys never reach them).
#include <QLineEdit>

namespace orvane {

class SelectAllLineEdit : public QLineEdit {
 public:
  explicit SelectAllLineEdit(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

class DigitLineEdit : public SelectAllLineEdit {
 public:
  explicit DigitLineEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orvane
