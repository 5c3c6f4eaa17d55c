#include "platform/qt/ImageSurface.h"

#include <QFontMetricsF>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/FontSubstitution.h"

namespace orvane::platform {
namespace {

constexpr double kTwipsPerPoint = 20.0;

double Px(double twips) { return std::round(twips / ImageSurface::kTwipsPerPixel); }

QPointF At(double x, double y) { return QPointF(Px(x), Px(y)); }

}  // namespace

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

ImageSurface::ImageSurface(int widthPixels, int heightPixels, Color background)
    : image_(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32),
      background_(ToQColor(background)) {
  Begin();
  DoClear();
}

ImageSurface::~ImageSurface() {
  if (painter_) painter_->end();
}

void ImageSurface::Begin() {
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

void ImageSurface::Resize(int widthPixels, int heightPixels) {
  painter_->end();
  image_ = QImage(std::max(1, widthPixels), std::max(1, heightPixels), QImage::Format_RGB32);
  Begin();
  Cls();
}

bool ImageSurface::SavePng(const std::string& path) const {
  return image_.save(QString::fromStdString(path), "PNG");
}

const QFont& ImageSurface::CurrentQFont() const {
  if (fontDirty_) {
    const FontSpec& f = Font();
    qfont_ = QFont(QString::fromStdString(SubstituteFontFamily(f.name)));
    // A point is 20 twips; sizes that would vanish are held at one pixel.
    const double px = f.size * kTwipsPerPoint / kTwipsPerPixel;
    qfont_.setPixelSize(std::isfinite(px) ? std::max(1, static_cast<int>(std::lround(px))) : 1);
    qfont_.setBold(f.bold);
    qfont_.setItalic(f.italic);
    qfont_.setUnderline(f.underline);
    metrics_ = std::make_unique<QFontMetricsF>(qfont_, &image_);
    fontDirty_ = false;
  }
  return qfont_;
}

const QFontMetricsF& ImageSurface::Metrics() const {
  CurrentQFont();
  return *metrics_;
}

QString ImageSurface::ResolvedFamily() const { return QFontInfo(CurrentQFont()).family(); }

double ImageSurface::TextWidth(const std::string& text) const {
  return Metrics().horizontalAdvance(QString::fromStdString(text)) * kTwipsPerPixel;
}

double ImageSurface::TextHeight(const std::string&) const {
  return Metrics().height() * kTwipsPerPixel;
}

void ImageSurface::ApplyPen(const Pen& pen) {
  QPen p(ToQColor(pen.color));
  p.setWidth(pen.width);
  p.setCapStyle(pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
  p.setJoinStyle(Qt::MiterJoin);
  painter_->setPen(p);
}

void ImageSurface::DoClear() { image_.fill(background_); }

void ImageSurface::DoLine(double x1, double y1, double x2, double y2, const Pen& pen) {
  ApplyPen(pen);
  painter_->drawLine(At(x1, y1), At(x2, y2));
}

void ImageSurface::DoBox(double x1, double y1, double x2, double y2, const Pen& pen,
                         bool filled) {
  ApplyPen(pen);
  if (filled) {
    painter_->setBrush(ToQColor(pen.color));
  } else if (pen.fillStyle == FillStyle::Solid) {
    painter_->setBrush(ToQColor(pen.fillColor));
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  painter_->drawRect(QRectF(At(x1, y1), At(x2, y2)).normalized());
}

void ImageSurface::DoCircle(double cx, double cy, double radius, const Pen& pen) {
  ApplyPen(pen);
  if (pen.fillStyle == FillStyle::Solid) {
    painter_->setBrush(ToQColor(pen.fillColor));
  } else {
    painter_->setBrush(Qt::NoBrush);
  }
  const double r = std::max(0.0, radius / kTwipsPerPixel);
  painter_->drawEllipse(At(cx, cy), r, r);
}

void ImageSurface::DoText(double x, double y, const std::string& text, Color color) {
  painter_->setFont(CurrentQFont());
  painter_->setPen(ToQColor(color));
  const double baseline = y / kTwipsPerPixel + Metrics().ascent();
  painter_->drawText(QPointF(std::round(x / kTwipsPerPixel), std::round(baseline)),
                     QString::fromStdString(text));
}

}  // namespace orvane::platform
