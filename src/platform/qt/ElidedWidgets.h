#pragma once
// A label and a drop-down list for names of any length: a name wider than
// the control is shown cut at its right end with "…", and the whole name
// is the control's tool tip. Neither asks for more width than a few dozen
// characters, so a long station name does not widen its window; given more
// room by the layout, they show more of the name.
#include <QComboBox>
#include <QLabel>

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

// A drop-down list whose entries take no typing. currentText() and the
// entries are always the whole names.
class ElidedComboBox : public QComboBox {
 public:
  explicit ElidedComboBox(QWidget* parent = nullptr, int chars = 20);

  // The current entry as drawn now; the whole entry when it fits.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect TextRect() const;
};

}  // namespace orvane::platform
