/*
 * Keeps a PDF writer on a memory buffer only for sheet sizes and text metrics. It is configured
 * exactly like the writer that prints, so measurements match the file. PrintRecording makes its
 * own writer through WritePdfDocument with the same layout and resolution.
 */
#include "platform/qt/PdfPrintDevice.h"

#include <QMarginsF>
#include <QPageLayout>

#include "platform/qt/PdfDocument.h"
#include "platform/qt/PrinterSurface.h"

namespace orvane::platform {

PdfPrintDevice::PdfPrintDevice(std::string path, PrintSetup setup, QPageSize::PageSizeId pageSize)
    : path_(std::move(path)), setup_(setup), pageSize_(pageSize) {
  measure_ = std::make_unique<QPdfWriter>(&measureBuffer_);
  Configure(*measure_);
  // metrics_ keeps a pointer to measure_, and both live as long as the device. The factor comes
  // from the resolution that Configure has just set.
  metrics_ = std::make_unique<DeviceTextMetrics>(measure_.get(), TwipsPerDevicePixel(*measure_));
}

PdfPrintDevice::~PdfPrintDevice() = default;

QPageLayout PdfPrintDevice::Layout() const {
  const QPageLayout::Orientation orientation =
      setup_.orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Zero margins make the printable area equal to the sheet.
  return QPageLayout(QPageSize(pageSize_), orientation, QMarginsF(0, 0, 0, 0));
}

void PdfPrintDevice::Configure(QPdfWriter& writer) const {
  writer.setResolution(kResolution);
  writer.setPageLayout(Layout());
  writer.setCreator("orvane");
}

double PdfPrintDevice::SheetWidth() const { return SheetTwips(*measure_).width(); }
double PdfPrintDevice::SheetHeight() const { return SheetTwips(*measure_).height(); }

bool PdfPrintDevice::PrintRecording(const RecordingSurface& document, std::string& error) {
  WriteFailure failure;
  if (!WritePdfDocument(document, Layout(), kResolution, path_, failure)) {
    // The message names the path and appends the write failure's own text.
    error = "PDFファイル(" + path_ + ")の書き込みに失敗しました。" + failure.Text();
    return false;
  }
  return true;
}

}  // namespace orvane::platform
