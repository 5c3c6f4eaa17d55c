#pragma once
// The drawing surface of a printed document: a painter on a printer or a
// PDF writer. Width and Height are the sheet in twips with its orientation;
// positions are measured from the top-left corner of the printable area
// (where the painter's origin lies); DrawWidth counts device pixels.
#include <QPagedPaintDevice>

#include "platform/qt/PainterSurface.h"

namespace orvane::platform {

// Twips per device pixel of a paint device.
double TwipsPerDevicePixel(const QPaintDevice& device);
// The sheet of a paged device in twips, its orientation applied.
QSizeF SheetTwips(const QPagedPaintDevice& device);
// The part of that sheet inside its margins, where the painter's origin
// lies, in twips.
QSizeF PrintableTwips(const QPagedPaintDevice& device);

class PrinterSurface final : public PainterSurface {
 public:
  // `device` must outlive the surface.
  explicit PrinterSurface(QPagedPaintDevice& device);
  ~PrinterSurface() override;

  double Width() const override { return sheet_.width(); }
  double Height() const override { return sheet_.height(); }

  // Starts the document; false when the device refuses to open.
  bool Open();
  // Ends the document; false when any page failed or the end failed. A PDF
  // writer's failed writes do not show here (PdfDocument.h writes PDF files).
  bool Close();

  bool IsPrinter() const override { return true; }
  void NewPage() override;

 protected:
  void DoClear() override {}

 private:
  QPagedPaintDevice& device_;
  QSizeF sheet_;
  bool failed_ = false;
};

}  // namespace orvane::platform
