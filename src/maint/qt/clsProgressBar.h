#pragma once
// A progress bar with its value text centred on it, drawn into its own
// picture box: the bar in the bar colour over the back colour, the text in
// the fore colour and, where the bar covers it, in the inverse of the two
// (the bar and the rest are laid with a not-XOR pen, as the one-colour bars
// of the maintenance windows always looked). Draws again whenever a
// property is set.
#include <QColor>
#include <QWidget>

#include "maint/ProgressBar.h"

namespace orvane {

class clsProgressBar final : public QWidget {
 public:
  explicit clsProgressBar(QWidget* parent = nullptr);

  int32_t pValue() const { return model_.Value(); }
  void setPValue(int32_t value);
  void setPMax(int32_t max);
  void setPBarStyle(int32_t style);
  void setPValueVisible(bool visible);
  void setPUnitString(const std::string& unit);
  QColor pBackColor() const { return back_; }
  QColor pBarColor() const { return bar_; }

  // The picture as drawn now.
  QImage Picture() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  QSize sizeHint() const override { return {320, 22}; }

 private:
  ProgressBarModel model_;
  QColor bar_;
  QColor fore_;
  QColor back_;
};

}  // namespace orvane
