#pragma once
// A container that scrolls the boxes it holds when they do not fit: a
// vertical bar, 10 pixels per arrow click and per wheel notch, half the
// visible height per click in the bar's track. Its owner sets the height of
// what it scrolls over (BoxHeight, pixels) and puts the boxes on Content()
// at their places; scrolling moves the view, never the boxes. A content
// width (BoxWidth) wider than the box brings a horizontal bar whose arrow
// moves width / visible width pixels; the main window always sets 0 (no
// horizontal bar).
#include <QScrollArea>

namespace orvane {

class ScrollBox : public QScrollArea {
 public:
  explicit ScrollBox(QWidget* parent = nullptr);

  QWidget* Content() const { return content_; }
  void SetBoxWidth(int pixels);
  int BoxWidth() const { return boxWidth_; }
  void SetBoxHeight(int pixels);
  int BoxHeight() const { return boxHeight_; }
  // The bar back at its start.
  void Refresh();
  // The highest position the bar takes (0 when everything fits).
  int ScrollRange() const;
  int ScrollPosition() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void FitContent();
  QWidget* content_;
  int boxWidth_ = 0;
  int boxHeight_ = 0;
  int wheelRemainder_ = 0;
};

}  // namespace orvane
