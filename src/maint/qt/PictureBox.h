#pragma once
// A picture box of the maintenance windows: a sunken field that shows the
// picture drawn on it and keeps it between paints. Its coordinates are
// twips until a scale is set; a scale set stays when the box is resized,
// so what is drawn in its units fills the box at any size. A new size
// clears the picture: whoever draws on the box draws again (onResize).
#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

namespace orvane {

class PictureBox final : public QWidget {
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // The drawing inside the edge, in pixels, as large as the box is now
  // (also while it is hidden, before it has been told its size).
  QImage& Picture();
  const QImage& Picture() const;
  // Clears the picture to the back colour (the window background).
  void Cls();
  // Shows the picture again (at the next paint).
  void Refresh() { update(); }

  // The size in scale units; a scale of 0 is refused (false), as a
  // coordinate system needs a length.
  double ScaleWidth() const;
  double ScaleHeight() const;
  bool SetScaleWidth(double width);
  bool SetScaleHeight(double height);
  // A point or a length in scale units as pixels of the picture.
  QPointF ToPixels(double x, double y) const;
  double WidthToScale(double pixels) const;
  double HeightToScale(double pixels) const;

  // The box has a new size (its picture is cleared).
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  QSize sizeHint() const override { return {320, 22}; }

 private:
  void FixScale();
  // The picture takes the box's size, cleared; true when it changed.
  bool Fit() const;

  mutable QImage picture_;
  QColor back_;
  bool userScale_ = false;  // a scale was set: it no longer follows the size
  double scaleWidth_ = 0;
  double scaleHeight_ = 0;
};

}  // namespace orvane
