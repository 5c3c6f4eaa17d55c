#include "platform/qt/PdfPrintDevice.h"

#include <QMarginsF>
#include <QPageLayout>

#include "platform/Replay.h"
#include "platform/qt/PrinterSurface.h"

namespace orvane::platform {

PdfPrintDevice::PdfPrintDevice(std::string path, PrintSetup setup, QPageSize::PageSizeId pageSize)
    : path_(std::move(path)), setup_(setup), pageSize_(pageSize) {
  measure_ = std::make_unique<QPdfWriter>(&measureBuffer_);
  Configure(*measure_);
  metrics_ = std::make_unique<DeviceTextMetrics>(measure_.get(), TwipsPerDevicePixel(*measure_));
}

PdfPrintDevice::~PdfPrintDevice() = default;

void PdfPrintDevice::Configure(QPdfWriter& writer) const {
  writer.setResolution(kResolution);
  const QPageLayout::Orientation orientation = setup_.orientation == PageOrientation::Landscape
                                                   ? QPageLayout::Landscape
                                                   : QPageLayout::Portrait;
  writer.setPageLayout(QPageLayout(QPageSize(pageSize_), orientation, QMarginsF(0, 0, 0, 0)));
  writer.setCreator("orvane");
}

double PdfPrintDevice::SheetWidth() const { return SheetTwips(*measure_).width(); }
double PdfPrintDevice::SheetHeight() const { return SheetTwips(*measure_).height(); }

bool PdfPrintDevice::PrintRecording(const RecordingSurface& document, std::string& error) {
  QPdfWriter writer(QString::fromStdString(path_));
  Configure(writer);
  PrinterSurface surface(writer);
  if (!surface.Open()) {
    error = "PDFファイル(" + path_ + ")に書き込めません。";
    return false;
  }
  ReplayRecording(document, surface);
  if (!surface.Close()) {
    error = "PDFファイル(" + path_ + ")の書き込みに失敗しました。";
    return false;
  }
  return true;
}

}  // namespace orvane::platform
