#pragma once
// The status bar's first panel: the links' status texts, which change at
// every send and answer. The label lies in a holder of its own that the
// bar sizes (it takes what the interval and cycle panels leave), so a new
// text neither lays out nor repaints the whole status bar: the label alone
// is painted again.
#include <QLabel>
#include <QWidget>

namespace orvane {

class StatusTextPanel : public QWidget {
 public:
  explicit StatusTextPanel(QWidget* parent = nullptr);

  QLabel* Label() const { return label_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* label_;
};

}  // namespace orvane
