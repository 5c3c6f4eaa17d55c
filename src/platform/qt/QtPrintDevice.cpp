#include "platform/qt/QtPrintDevice.h"

#include <QPageLayout>
#include <QPrintDialog>

#include "platform/Replay.h"
#include "platform/qt/PrinterSurface.h"

namespace orvane::platform {
namespace {

// "プリンタ(name)" or "ファイル(path)" for the error texts.
std::string DeviceName(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) {
    return "ファイル(" + printer.outputFileName().toStdString() + ")";
  }
  return "プリンタ(" + printer.printerName().toStdString() + ")";
}

}  // namespace

QtPrintDevice::QtPrintDevice(QWidget* dialogParent)
    : parent_(dialogParent), printer_(QPrinter::HighResolution) {
  metrics_ = std::make_unique<DeviceTextMetrics>(&printer_, TwipsPerDevicePixel(printer_));
}

QtPrintDevice::~QtPrintDevice() = default;

std::optional<PrintSetup> QtPrintDevice::AskSetup() {
  printer_.setCopyCount(1);
  QPrintDialog dialog(&printer_, parent_);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The chosen printer may have another resolution than the default one.
  metrics_ = std::make_unique<DeviceTextMetrics>(&printer_, TwipsPerDevicePixel(printer_));
  PrintSetup setup;
  setup.copies = printer_.copyCount();
  setup.orientation = printer_.pageLayout().orientation() == QPageLayout::Landscape
                          ? PageOrientation::Landscape
                          : PageOrientation::Portrait;
  return setup;
}

double QtPrintDevice::SheetWidth() const { return SheetTwips(printer_).width(); }
double QtPrintDevice::SheetHeight() const { return SheetTwips(printer_).height(); }

bool QtPrintDevice::PrintRecording(const RecordingSurface& document, std::string& error) {
  PrinterSurface surface(printer_);
  if (!surface.Open()) {
    error = DeviceName(printer_) + "を開けません。";
    return false;
  }
  ReplayRecording(document, surface);
  if (!surface.Close() || printer_.printerState() == QPrinter::Error) {
    error = DeviceName(printer_) + "への印刷に失敗しました。";
    return false;
  }
  return true;
}

}  // namespace orvane::platform
