/*
 * Maps twip coordinates to device pixels by one fixed factor and turns a FontSpec into a QFont at
 * that scale. SurfaceFont serves two users. DeviceTextMetrics measures text on a device without
 * painting on it. PainterSurface caches the current font's QFont and metrics until FontChanged
 * marks them dirty. A subclass calls Begin with its paint device before drawing. Each Do* method
 * returns without drawing while no painter is open, and End closes the painter.
 */
#include "platform/qt/PainterSurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/FontSubstitution.h"

namespace orvane::platform {
namespace {
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QFont SurfaceFont(const FontSpec& f, double twipsPerPixel) {
  QFont font(QString::fromStdString(SubstituteFontFamily(f.name)));
  // Sizes that would vanish are held at one device pixel.
  const double px = f.size * kTwipsPerPoint / twipsPerPixel;
  // Rounding comes before the clamp, so 0.4 px rounds to 0 and is held at 1. A NaN or infinite
  // result also gives 1.
  font.setPixelSize(std::isfinite(px) ? std::max(1, static_cast<int>(std::lround(px))) : 1);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

DeviceTextMetrics::DeviceTextMetrics(const QPaintDevice* device, double twipsPerPixel)
    : device_(device), twipsPerPixel_(twipsPerPixel) {}

DeviceTextMetrics::~DeviceTextMetrics() = default;

const QFontMetricsF& DeviceTextMetrics::For(const FontSpec& f) const {
  // Only the metrics of the last FontSpec are kept. Any different spec rebuilds them, so
  // alternating between two fonts remeasures on every change.
  const bool same = last_ && last_->name == f.name && last_->size == f.size && last_->bold == f.bold &&
                    last_->italic == f.italic && last_->underline == f.underline;
  if (!same || !metrics_) {
    const QFont font = SurfaceFont(f, twipsPerPixel_);
    // QFontMetricsF takes a non-const device but only reads its resolution.
    auto* device = const_cast<QPaintDevice*>(device_);
    // Without a device the metrics fall back to Qt's default screen resolution.
    metrics_ = device ? std::make_unique<QFontMetricsF>(font, device) : std::make_unique<QFontMetricsF>(font);
    last_ = f;
  }
  return *metrics_;
}

double DeviceTextMetrics::TextWidth(const FontSpec& f, const std::string& text) const {
  // Device pixels times the factor: a 100-pixel advance at 2.4 twips per pixel is 240 twips.
  return For(f).horizontalAdvance(QString::fromStdString(text)) * twipsPerPixel_;
}

double DeviceTextMetrics::TextHeight(const FontSpec& f, const std::string&) const {
  return For(f).height() * twipsPerPixel_;
}

PainterSurface::PainterSurface(double twipsPerPixel, Color background)
    : twipsPerPixel_(twipsPerPixel > 0 ? twipsPerPixel : 15.0), background_(ToQColor(background)) {}

PainterSurface::~PainterSurface() { End(); }

void PainterSurface::Begin(QPaintDevice* device) {
  // A device is painted by one painter at a time, so any earlier painter is ended first. The font
  // is marked dirty so its metrics are rebuilt for the new device's resolution.
  End();
  device_ = device;
  painter_ = std::make_unique<QPainter>(device);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  fontDirty_ = true;
}

bool PainterSurface::Active() const { return painter_ && painter_->isActive(); }

void PainterSurface::End() {
  // Repeated calls, or a call before Begin, only reset an already empty pointer.
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
}

// Whole pixels: 1000 twips at 15 twips per pixel is 66.67, drawn at 67.
double PainterSurface::Px(double twips) const { return std::round(twips / twipsPerPixel_); }

const QFont& PainterSurface::CurrentQFont() const {
  // qfont_ and metrics_ are rebuilt together, so Metrics always measures the font that DoText
  // sets.
  if (fontDirty_ || !metrics_) {
    qfont_ = SurfaceFont(Font(), twipsPerPixel_);
    metrics_ = device_ ? std::make_unique<QFontMetricsF>(qfont_, device_) : std::make_unique<QFontMetricsF>(qfont_);
    fontDirty_ = false;
  }
  return qfont_;
}

const QFontMetricsF& PainterSurface::Metrics() const {
  CurrentQFont();
  return *metrics_;
}

QString PainterSurface::ResolvedFamily() const { return QFontInfo(CurrentQFont()).family(); }

double PainterSurface::TextWidth(const std::string& text) const {
  return Metrics().horizontalAdvance(QString::fromStdString(text)) * twipsPerPixel_;
}

double PainterSurface::TextHeight(const std::string&) const { return Metrics().height() * twipsPerPixel_; }

void PainterSurface::ApplyPen(const Pen& pen) {
  QPen p(ToQColor(pen.color));
  p.setWidth(pen.width);
  // Pens wider than one pixel get round caps; one-pixel lines keep square ends.
  p.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
  p.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(p);
}

void PainterSurface::DoLine(double x1, double y1, double x2, double y2, const Pen& pen) {
  if (!painter_) return;
  ApplyPen(pen);
  painter_->drawLine(At(x1, y1), At(x2, y2));
}

void PainterSurface::DoBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) {
  if (!painter_) return;
  ApplyPen(pen);
  if (filled) {
    // A filled box is painted in the pen colour. Otherwise a solid fill style uses fillColor, and
    // any other style leaves the inside empty.
    painter_->setBrush(ToQColor(pen.color));
  } else if (pen.fillStyle == FillStyle::Solid) {
    painter_->setBrush(ToQColor(pen.fillColor));
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  // normalized() lets the two corners come in either order.
  painter_->drawRect(QRectF(At(x1, y1), At(x2, y2)).normalized());
}

void PainterSurface::DoCircle(double cx, double cy, double radius, const Pen& pen) {
  if (!painter_) return;
  ApplyPen(pen);
  if (pen.fillStyle == FillStyle::Solid) {
    painter_->setBrush(ToQColor(pen.fillColor));
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  // The radius is scaled but not rounded; a negative radius becomes zero.
  const double r = std::max(0.0, radius / twipsPerPixel_);
  painter_->drawEllipse(At(cx, cy), r, r);
}

void PainterSurface::DoText(double x, double y, const std::string& text, Color color) {
  if (!painter_) return;
  painter_->setFont(CurrentQFont());
  painter_->setPen(ToQColor(color));
  // y is the top of the text, and the baseline lies one ascent lower. For example, y = 300 twips
  // at 15 is 20 px; with an ascent of 12 the baseline is at 32.
  const double baseline = y / twipsPerPixel_ + Metrics().ascent();
  painter_->drawText(QPointF(Px(x), std::round(baseline)), QString::fromStdString(text));
}

}  // namespace orvane::platform
