/*
 * Keeps a backing image the size of the box's inside and copies it to the screen, framed by a
 * sunken edge, at each paint. Fit rebuilds that image, cleared to the back colour, whenever the
 * inner size differs. Picture calls Fit first, so callers always get an image of the current size.
 * The scale is twips per pixel until a setter fixes it. After that, the conversion helpers map
 * scale units onto however many pixels the image has now.
 */
#include "maint/qt/PictureBox.h"

#include <QPainter>
#include <algorithm>

namespace orvane {

namespace {

// With no scale set, a 320-pixel-wide box has a 318-pixel picture that is 318 × 15 = 4770 units
// wide.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kEdge = 1;  // the sunken edge, pixels on each side

QSize InnerSize(const QSize& outer) {
  // At least one pixel each way, so a box smaller than its edge still has a picture and no
  // conversion divides by a zero width.
  return {std::max(outer.width() - 2 * kEdge, 1), std::max(outer.height() - 2 * kEdge, 1)};
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  back_ = palette().color(QPalette::Base);
  Fit();
}

bool PictureBox::Fit() const {
  const QSize inner = InnerSize(size());
  if (inner == picture_.size()) return false;
  picture_ = QImage(inner, QImage::Format_RGB32);
  picture_.fill(back_);
  return true;
}

QImage& PictureBox::Picture() {
  Fit();
  return picture_;
}

const QImage& PictureBox::Picture() const {
  Fit();
  return picture_;
}

void PictureBox::Cls() { Picture().fill(back_); }

double PictureBox::ScaleWidth() const { return userScale_ ? scaleWidth_ : Picture().width() * kTwipsPerPixel; }

double PictureBox::ScaleHeight() const { return userScale_ ? scaleHeight_ : Picture().height() * kTwipsPerPixel; }

void PictureBox::FixScale() {
  // Copies the size-derived scale before one dimension is set, so the other dimension keeps its
  // twips value instead of becoming 0.
  if (userScale_) return;
  scaleWidth_ = ScaleWidth();
  scaleHeight_ = ScaleHeight();
  userScale_ = true;
}

bool PictureBox::SetScaleWidth(double width) {
  if (width == 0) return false;
  FixScale();
  scaleWidth_ = width;
  return true;
}

bool PictureBox::SetScaleHeight(double height) {
  if (height == 0) return false;
  FixScale();
  scaleHeight_ = height;
  return true;
}

QPointF PictureBox::ToPixels(double x, double y) const {
  return {x * Picture().width() / ScaleWidth(), y * Picture().height() / ScaleHeight()};
}

double PictureBox::WidthToScale(double pixels) const { return pixels * ScaleWidth() / Picture().width(); }

double PictureBox::HeightToScale(double pixels) const { return pixels * ScaleHeight() / Picture().height(); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(kEdge, kEdge, Picture());
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(width() - 1, 1, width() - 1, height() - 1);
  p.drawLine(1, height() - 1, width() - 1, height() - 1);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Only a real size change clears the picture and asks the owner to draw again.
  if (Fit() && onResize) onResize();
}

}  // namespace orvane
