#include "maint/qt/clsProgressBar.h"

#include <QPainter>

namespace orvane {

clsProgressBar::clsProgressBar(QWidget* parent) : QWidget(parent) {
  setObjectName("picProgressBar");
  bar_ = palette().color(QPalette::Highlight);
  fore_ = bar_;
  back_ = palette().color(QPalette::Base);
}

void clsProgressBar::setPValue(int32_t value) {
  model_.SetValue(value);
  update();
}

void clsProgressBar::setPMax(int32_t max) {
  model_.SetMax(max);
  update();
}

void clsProgressBar::setPBarStyle(int32_t style) {
  model_.SetBarStyle(style);
  update();
}

void clsProgressBar::setPValueVisible(bool visible) {
  model_.SetValueVisible(visible);
  update();
}

void clsProgressBar::setPUnitString(const std::string& unit) {
  model_.SetUnit(unit);
  update();
}

void clsProgressBar::setPBackColor(const QColor& color) {
  back_ = color;
  update();
}

void clsProgressBar::setPBarColor(const QColor& color) {
  bar_ = color;
  update();
}

void clsProgressBar::setPForeColor(const QColor& color) {
  fore_ = color;
  mRefresh();
}

bool clsProgressBar::mRefresh() {
  update();
  return true;
}

QImage clsProgressBar::Picture() const {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(back_);
  QPainter p(&image);
  p.setFont(font());
  p.setPen(fore_);
  p.drawText(image.rect(), Qt::AlignCenter, QString::fromStdString(model_.Text()));
  // The field is the maximum wide and high.
  const double units = model_.Max() > 0 ? model_.Max() : 1;
  const auto layout = model_.LayoutIn(units, units);
  if (layout.drawn) {
    const double sx = image.width() / units;
    const double sy = image.height() / units;
    const auto toPixels = [&](const ProgressRect& r) {
      return QRectF(QPointF(r.x1 * sx, r.y1 * sy), QPointF(r.x2 * sx, r.y2 * sy)).normalized().toAlignedRect();
    };
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.fillRect(toPixels(layout.bar), bar_);
    p.fillRect(toPixels(layout.rest), back_);
  }
  return image;
}

void clsProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture());
  // The sunken edge of a picture box.
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, 0, 0, height() - 1);
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(width() - 1, 1, width() - 1, height() - 1);
  p.drawLine(1, height() - 1, width() - 1, height() - 1);
}

}  // namespace orvane
