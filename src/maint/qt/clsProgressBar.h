#pragma once
// A progress bar with its value text centred on it, drawn into its own
// picture box: the bar in the bar colour over the back colour, the text in
// the fore colour and, where the bar covers it, in the inverse of the two
// (the bar and the rest are laid with a not-XOR pen, as the one-colour bars
// of the maintenance windows always looked). Draws again whenever a
// property is set or it is asked to (mRefresh).
#include <QColor>
#include <QWidget>

#include "maint/ProgressBar.h"

namespace orvane {

class clsProgressBar final : public QWidget {
 public:
  explicit clsProgressBar(QWidget* parent = nullptr);

  int32_t pValue() const { return model_.Value(); }
  void setPValue(int32_t value);
  int32_t pMax() const { return model_.Max(); }
  void setPMax(int32_t max);
  int32_t pBarStyle() const { return model_.BarStyle(); }
  void setPBarStyle(int32_t style);
  bool pValueVisible() const { return model_.ValueVisible(); }
  void setPValueVisible(bool visible);
  const std::string& pUnitString() const { return model_.Unit(); }
  void setPUnitString(const std::string& unit);
  // The colours: with the default white back the bar is drawn in the bar
  // colour and the text in the fore colour; another back colour turns the
  // bar into NOT (bar XOR back) and the rest white (the not-XOR pen).
  QColor pBackColor() const { return back_; }
  void setPBackColor(const QColor& color);
  QColor pBarColor() const { return bar_; }
  void setPBarColor(const QColor& color);
  void setPForeColor(const QColor& color);
  // Draws again with the stored value; always true.
  bool mRefresh();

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
