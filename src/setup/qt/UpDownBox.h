#pragma once
// The numeric spin entry: a number box with up and down arrows. Each arrow
// steps the number by one unit within the box's range and writes it back
// with the box's decimals, but only when the text is an acceptable number
// (clsUpDown's rules); otherwise the arrows do nothing.
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QToolButton;

namespace orvane {

struct UpDownRange {
  double low = 0;
  double high = 0;
  int16_t decimals = 0;
  double step = 0;
};

class UpDownBox final : public QWidget {
 public:
  UpDownBox(const UpDownRange& range, QWidget* parent = nullptr);

  QLineEdit* Text() const { return text_; }
  const UpDownRange& Range() const { return range_; }
  // 1 when the text is acceptable for the box (clsUpDown::TextError).
  int32_t TextError() const;

  void UpClick() { Step(1); }
  void DownClick() { Step(-1); }
  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 private:
  void Step(int16_t direction);

  UpDownRange range_;
  QLineEdit* text_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace orvane
