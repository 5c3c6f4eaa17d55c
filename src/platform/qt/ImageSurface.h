#pragma once
// The screen's drawing surface: a QImage at 15 twips per logical pixel,
// drawn with QPainter and shown by a SurfaceWidget. Lines and boxes are not
// antialiased (the charts are drawn pixel-exact); texts are.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "platform/DrawSurface.h"

class QFontMetricsF;

namespace orvane::platform {

class ImageSurface : public DrawSurface {
 public:
  static constexpr double kTwipsPerPixel = 15.0;

  ImageSurface(int widthPixels, int heightPixels, Color background = Rgb(255, 255, 255));
  ~ImageSurface() override;
  ImageSurface(const ImageSurface&) = delete;
  ImageSurface& operator=(const ImageSurface&) = delete;

  double Width() const override { return image_.width() * kTwipsPerPixel; }
  double Height() const override { return image_.height() * kTwipsPerPixel; }
  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;

  // Resizes (and clears) the image, as a resized picture box does.
  void Resize(int widthPixels, int heightPixels);
  const QImage& Image() const { return image_; }
  bool SavePng(const std::string& path) const;

  // The family actually used for the current font.
  QString ResolvedFamily() const;

 protected:
  void DoClear() override;
  void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) override;
  void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) override;
  void DoCircle(double cx, double cy, double radius, const Pen& pen) override;
  void DoText(double x, double y, const std::string& text, Color color) override;
  void FontChanged() override { fontDirty_ = true; }

 private:
  void Begin();
  void ApplyPen(const Pen& pen);
  const QFont& CurrentQFont() const;
  const QFontMetricsF& Metrics() const;

  QImage image_;
  QColor background_;
  std::unique_ptr<QPainter> painter_;
  mutable bool fontDirty_ = true;
  mutable QFont qfont_;
  mutable std::unique_ptr<QFontMetricsF> metrics_;
};

QColor ToQColor(Color c);

}  // namespace orvane::platform
