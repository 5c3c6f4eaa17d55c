#pragma once
// The status bar's first panel: the links' status texts, which change at
// every send and answer. The label lies in a holder of its own that the
// bar sizes (it takes what the interval and cycle panels leave), so a new
// text neither lays out nor repaints the whole status bar: the label alone
// is painted again. A text wider than the panel (the end of a manual read
// that gave many stations up) is cut at its right end with "…", again at
// each new width of the panel, and is whole in the label's tool tip.
#include <QWidget>

#include "platform/qt/ElidedWidgets.h"

namespace orvane {

class StatusTextPanel : public QWidget {
 public:
  explicit StatusTextPanel(QWidget* parent = nullptr);

  // text() is the whole status text, ShownText() what is drawn of it.
  platform::ElidedLabel* Label() const { return label_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::ElidedLabel* label_;
};

}  // namespace orvane
