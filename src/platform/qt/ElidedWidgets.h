#pragma once
// A label, a text box and a drop-down list for names of any length: a name
// wider than the control is shown cut at its right end, after a whole
// character, with "…", and the whole name is the control's tool tip. None
// asks for more width than a few dozen characters, so a long station name
// does not widen its window; given more room by the layout, they show more
// of the name.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace orvane::platform {

// One line of text. text() is always the whole text.
class ElidedLabel : public QLabel {
 public:
  // `chars`: the width, in average characters, that the label asks for at
  // most.
  explicit ElidedLabel(QWidget* parent = nullptr, int chars = 24);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The text as drawn now; the whole text when it fits.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;
  int WidthOf(int chars) const;
  int chars_;
};

// A one-line text box. While it is not being edited (from a click or a key
// in it, or Tab into it, until it loses the focus) a text wider than the box
// is shown cut with "…"; while edited it is a plain text box showing the
// whole text. text() is always the whole text.
class ElidedLineEdit : public QLineEdit {
 public:
  explicit ElidedLineEdit(QWidget* parent = nullptr);

  // The text as drawn now; the whole text when it fits or is being edited.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  QRect TextRect() const;
  void StopEditing();
  bool editing_ = false;
  bool userInput_ = false;  // inside the handling of a click, a key or an input method
};

// A drop-down list whose entries take no typing, unless AllowTyping() is
// called. currentText() and the entries are always the whole names.
class ElidedComboBox : public QComboBox {
 public:
  explicit ElidedComboBox(QWidget* parent = nullptr, int chars = 20);

  // Its field takes typing too (an ElidedLineEdit): only a choice from the
  // list changes the entry, nothing typed is added to the list.
  void AllowTyping();
  // The current entry as drawn now; the whole entry when it fits (or, in a
  // field that takes typing, while it is being edited).
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;
};

}  // namespace orvane::platform
