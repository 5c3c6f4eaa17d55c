#include "maint/qt/clsProgressBar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace orvane {

clsProgressBar::clsProgressBar() {
  const QPalette palette;
  bar_ = palette.color(QPalette::Highlight);
  fore_ = bar_;
  back_ = palette.color(QPalette::Base);
}

void clsProgressBar::setPTarget(PictureBox* picTargetWindow) {
  target_ = picTargetWindow;
  if (!target_) return;
  target_->Cls();
  // A maximum of 0 leaves the box's scale as it was; the value is drawn all
  // the same.
  target_->SetScaleWidth(model_.Max());
  setPValue(0);
}

BarDrawn clsProgressBar::setPValue(int32_t value) {
  model_.SetValue(value);
  return Draw();
}

BarDrawn clsProgressBar::setPMax(int32_t max) {
  model_.SetMax(max);
  if (!target_) return BarDrawn::kNoTarget;
  if (!target_->SetScaleWidth(max) || !target_->SetScaleHeight(max)) return BarDrawn::kZeroScale;
  return Draw();
}

BarDrawn clsProgressBar::setPBarStyle(int32_t style) {
  model_.SetBarStyle(style);
  return setPMax(model_.Max());
}

BarDrawn clsProgressBar::setPValueVisible(bool visible) {
  model_.SetValueVisible(visible);
  return Draw();
}

BarDrawn clsProgressBar::setPUnitString(const std::string& unit) {
  model_.SetUnit(unit);
  return Draw();
}

BarDrawn clsProgressBar::setPBackColor(const QColor& color) {
  back_ = color;
  return Draw();
}

BarDrawn clsProgressBar::setPBarColor(const QColor& color) {
  bar_ = color;
  return Draw();
}

BarDrawn clsProgressBar::setPForeColor(const QColor& color) {
  fore_ = color;
  return mRefresh() ? BarDrawn::kDrawn : BarDrawn::kNoTarget;
}

bool clsProgressBar::mRefresh() { return Draw() == BarDrawn::kDrawn; }

// In the box's scale: the field in the back colour, the text centred on the
// maximum, then the bar and the rest with the not-XOR pen.
BarDrawn clsProgressBar::Draw() {
  PictureBox* box = target_.data();
  if (!box) return BarDrawn::kNoTarget;
  const double width = std::round(box->ScaleWidth());
  const double height = std::round(box->ScaleHeight());
  box->Cls();
  QImage& picture = box->Picture();
  QPainter p(&picture);
  const auto pixels = [box](const ProgressRect& r) {
    return QRectF(box->ToPixels(r.x1, r.y1), box->ToPixels(r.x2, r.y2)).normalized().toAlignedRect();
  };
  p.fillRect(pixels({0, 0, width, height}), back_);

  p.setFont(box->font());
  p.setPen(fore_);
  const QString text = QString::fromStdString(model_.Text());
  const QFontMetricsF metrics(p.font(), &picture);
  const double textWidth = box->WidthToScale(metrics.horizontalAdvance(text));
  const double textHeight = box->HeightToScale(metrics.height());
  // The text stands on whole pixels, as on the screen it always did.
  const QPointF topLeft = box->ToPixels(model_.Max() / 2.0 - textWidth / 2, (height - textHeight) / 2);
  p.drawText(QPointF(std::round(topLeft.x()), std::round(topLeft.y() + metrics.ascent())), text);

  const ProgressBarModel::Layout layout = model_.LayoutIn(width, height);
  if (layout.drawn) {
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.fillRect(pixels(layout.bar), bar_);
    p.fillRect(pixels(layout.rest), back_);
  }
  p.end();
  box->Refresh();
  return BarDrawn::kDrawn;
}

}  // namespace orvane
