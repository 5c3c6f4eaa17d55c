/*
 * Turns a paged device's resolution and page layout into twips and wraps the device in a
 * PainterSurface. Open must succeed before drawing. NewPage records any failure, and Close reports
 * that failure together with the painter's end.
 */
#include "platform/qt/PrinterSurface.h"

#include <QPageLayout>

namespace orvane::platform {
namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
}  // namespace

double TwipsPerDevicePixel(const QPaintDevice& device) {
  const int dpi = device.logicalDpiX();
  // At 600 dpi, 1440 / 600 = 2.4 twips per pixel. A device reporting no resolution falls back to
  // 15.
  return dpi > 0 ? kTwipsPerInch / dpi : 15.0;
}

QSizeF SheetTwips(const QPagedPaintDevice& device) {
  // Millimetres, not points: Qt gives points as whole numbers only.
  const QRectF full = device.pageLayout().fullRect(QPageLayout::Millimeter);
  // A sheet 210 mm wide is 210 × 1440 / 25.4 ≈ 11906 twips.
  return QSizeF(full.width() * kTwipsPerMillimetre, full.height() * kTwipsPerMillimetre);
}

QSizeF PrintableTwips(const QPagedPaintDevice& device) {
  const QRectF paint = device.pageLayout().paintRect(QPageLayout::Millimeter);
  return QSizeF(paint.width() * kTwipsPerMillimetre, paint.height() * kTwipsPerMillimetre);
}

PrinterSurface::PrinterSurface(QPagedPaintDevice& device)
    : PainterSurface(TwipsPerDevicePixel(device), Rgb(255, 255, 255)), device_(device), sheet_(SheetTwips(device)) {}

PrinterSurface::~PrinterSurface() { End(); }

bool PrinterSurface::Open() {
  Begin(&device_);
  // A refused device leaves an inactive painter. Dropping it makes every Do* method skip drawing.
  if (!Active()) {
    End();
    return false;
  }
  return true;
}

void PrinterSurface::NewPage() {
  // Once set, failed_ stays set until Close reports it.
  if (!Active() || !device_.newPage()) failed_ = true;
}

bool PrinterSurface::Close() {
  bool ended = true;
  // The result of end() is taken here, because End() would close the painter and discard it.
  if (Painter() && Painter()->isActive()) ended = Painter()->end();
  End();
  return ended && !failed_;
}

}  // namespace orvane::platform
