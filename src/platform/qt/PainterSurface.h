#pragma once
// The drawing surface over a QPainter: the part shared by the screen image
// and a printed page. Twips are mapped to device pixels by a fixed factor;
// DrawWidth is in device pixels of the screen or the printer alike. Lines
// and boxes are not antialiased (the charts are pixel-exact); texts are.
// A subclass owns the paint device, opens the painter with Begin() and says
// how big it is.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <memory>
#include <optional>
#include <string>

#include "platform/DrawSurface.h"
#include "platform/TextMetrics.h"

class QFontMetricsF;
class QPaintDevice;

namespace orvane::platform {

QColor ToQColor(Color c);

// The Qt font a surface draws `font` with at `twipsPerPixel`: the face
// substituted, the size in whole device pixels (at least one).
QFont SurfaceFont(const FontSpec& font, double twipsPerPixel);

// Text metrics of a paint device (a printer or PDF writer, possibly not yet
// painting), in twips; the device must outlive the metrics.
class DeviceTextMetrics final : public TextMetrics {
 public:
  DeviceTextMetrics(const QPaintDevice* device, double twipsPerPixel);
  ~DeviceTextMetrics() override;
  double TextWidth(const FontSpec& font, const std::string& text) const override;
  double TextHeight(const FontSpec& font, const std::string& text) const override;

 private:
  const QFontMetricsF& For(const FontSpec& font) const;
  const QPaintDevice* device_;
  double twipsPerPixel_;
  mutable std::optional<FontSpec> last_;
  mutable std::unique_ptr<QFontMetricsF> metrics_;
};

class PainterSurface : public DrawSurface {
 public:
  ~PainterSurface() override;
  PainterSurface(const PainterSurface&) = delete;
  PainterSurface& operator=(const PainterSurface&) = delete;

  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;

  double TwipsPerPixel() const { return twipsPerPixel_; }
  // The family actually used for the current font.
  QString ResolvedFamily() const;

 protected:
  PainterSurface(double twipsPerPixel, Color background);

  // Opens the painter on `device` (ends a painter opened before).
  void Begin(QPaintDevice* device);
  void End();
  // A painter is open and painting on its device.
  bool Active() const;
  QPainter* Painter() { return painter_.get(); }
  const QColor& Background() const { return background_; }

  void DoLine(double x1, double y1, double x2, double y2, const Pen& pen) override;
  void DoBox(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) override;
  void DoCircle(double cx, double cy, double radius, const Pen& pen) override;
  void DoText(double x, double y, const std::string& text, Color color) override;
  void FontChanged() override { fontDirty_ = true; }

 private:
  double Px(double twips) const;
  QPointF At(double x, double y) const { return QPointF(Px(x), Px(y)); }
  void ApplyPen(const Pen& pen);
  const QFont& CurrentQFont() const;
  const QFontMetricsF& Metrics() const;

  double twipsPerPixel_;
  QColor background_;
  QPaintDevice* device_ = nullptr;
  std::unique_ptr<QPainter> painter_;
  mutable bool fontDirty_ = true;
  mutable QFont qfont_;
  mutable std::unique_ptr<QFontMetricsF> metrics_;
};

}  // namespace orvane::platform
