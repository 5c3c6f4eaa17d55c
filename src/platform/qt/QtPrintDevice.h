#pragma once
// The system's printers behind the print command: the standard print
// dialog (copies and orientation; no selection or page range; printing to
// a PDF file stays offered, which is how a machine without a printer
// prints), then the chosen printer at its own resolution.
#include <QPrinter>
#include <memory>

#include "platform/PrintDevice.h"
#include "platform/qt/PainterSurface.h"

class QWidget;

namespace orvane::platform {

class QtPrintDevice final : public PrintDevice {
 public:
  explicit QtPrintDevice(QWidget* dialogParent);
  ~QtPrintDevice() override;

  std::optional<PrintSetup> AskSetup() override;
  double SheetWidth() const override;
  double SheetHeight() const override;
  const TextMetrics& Metrics() const override { return *metrics_; }
  bool PrintRecording(const RecordingSurface& document, std::string& error) override;

 private:
  QWidget* parent_;
  QPrinter printer_;
  std::unique_ptr<DeviceTextMetrics> metrics_;
};

}  // namespace orvane::platform
