#pragma once
// The system's printers behind the print command: the standard print
// dialog (copies and orientation; no selection or page range; printing to
// a PDF file stays offered, which is how a machine without a printer
// prints), then the chosen printer at its own resolution. The dialog opens
// with what it was last confirmed with in this run (printer, output file,
// paper and orientation; one copy). A PDF file is made in memory and
// written whole, so a full disk is a failure, not a cut file, and the file
// it was to replace stays as it was.
#include <QPrinter>
#include <functional>
#include <memory>

#include "platform/PrintDevice.h"
#include "platform/qt/PainterSurface.h"

class QWidget;

namespace orvane::platform {

// The print dialog on `printer` over `parent`: true when the user
// confirmed, the choice left in `printer`. The program shows the system's
// dialog; tests install a runner that chooses as a user would.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
// Installs `runner`; an empty one restores the system's dialog.
void SetPrintDialogRunner(PrintDialogRunner runner);

class QtPrintDevice final : public PrintDevice {
 public:
  explicit QtPrintDevice(QWidget* dialogParent);
  ~QtPrintDevice() override;

  std::optional<PrintSetup> AskSetup() override;
  double SheetWidth() const override;
  double SheetHeight() const override;
  double PrintableWidth() const override;
  double PrintableHeight() const override;
  const TextMetrics& Metrics() const override { return *metrics_; }
  bool PrintRecording(const RecordingSurface& document, std::string& error) override;

 private:
  QWidget* parent_;
  QPrinter printer_;
  std::unique_ptr<DeviceTextMetrics> metrics_;
};

}  // namespace orvane::platform
