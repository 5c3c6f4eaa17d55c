/*
 * Connects the print command to Qt's printer. AskSetup runs the print dialog, or a runner
 * installed by SetPrintDialogRunner, and on confirmation stores the choice in a static that every
 * device in this run shares; it then rebuilds the text metrics for the chosen printer's
 * resolution. Each new device restores that stored choice in its constructor. PrintRecording
 * either writes a PDF from the recording or replays it onto a PrinterSurface, and turns any
 * failure into a message that names the device. Call AskSetup before measuring or printing, so
 * that sheet sizes and metrics match the chosen printer.
 */
#include "platform/qt/QtPrintDevice.h"

#include <QPageLayout>
#include <QPrintDialog>

#include "platform/Replay.h"
#include "platform/qt/PdfDocument.h"
#include "platform/qt/PrinterSurface.h"

namespace orvane::platform {
namespace {

// What the print dialog was last confirmed with in this run.
struct PrinterChoice {
  // While false, Restore does nothing, so a printer made before any confirmed dialog keeps Qt's
  // defaults.
  bool made = false;
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  QString printerName;
  QString outputFileName;
  QPageLayout pageLayout;
};

// A function-local static: one choice shared by every QtPrintDevice for the rest of the process,
// created on first use.
PrinterChoice& LastChoice() {
  static PrinterChoice choice;
  return choice;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  // Selection, page range and current page are hidden; printing to a file stays on, so PDF output
  // is always offered.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
}

// An empty std::function here means AskSetup falls back to ShowPrintDialog.
PrintDialogRunner& Runner() {
  static PrintDialogRunner runner;
  return runner;
}

// The last choice back on a new printer: a system printer or a PDF file,
// the output file (none: the printer itself), then paper, orientation and
// margins.
void Restore(QPrinter& printer, const PrinterChoice& choice) {
  if (!choice.made) return;
  // The printer name is set only for native output; for PDF the file name below decides where
  // output goes.
  if (choice.format == QPrinter::NativeFormat) printer.setPrinterName(choice.printerName);
  printer.setOutputFormat(choice.format);
  printer.setOutputFileName(choice.outputFileName);
  printer.setPageLayout(choice.pageLayout);
}

// "プリンタ(name)" or "ファイル(path)" for the error texts.
std::string DeviceName(const QPrinter& printer) {
  // A non-empty output file name takes precedence, so PDF output is reported as a file even when a
  // printer name is also set.
  if (!printer.outputFileName().isEmpty()) {
    return "ファイル(" + printer.outputFileName().toStdString() + ")";
  }
  return "プリンタ(" + printer.printerName().toStdString() + ")";
}

}  // namespace

void SetPrintDialogRunner(PrintDialogRunner runner) { Runner() = std::move(runner); }

// metrics_ keeps a pointer to printer_, which is declared before it and so outlives it.
QtPrintDevice::QtPrintDevice(QWidget* dialogParent) : parent_(dialogParent), printer_(QPrinter::HighResolution) {
  Restore(printer_, LastChoice());
  metrics_ = std::make_unique<DeviceTextMetrics>(&printer_, TwipsPerDevicePixel(printer_));
}

QtPrintDevice::~QtPrintDevice() = default;

std::optional<PrintSetup> QtPrintDevice::AskSetup() {
  // Reset on every call, so the dialog always opens with one copy rather than the last count.
  printer_.setCopyCount(1);
  const PrintDialogRunner& runner = Runner();
  const bool confirmed = runner ? runner(printer_, parent_) : ShowPrintDialog(printer_, parent_);
  if (!confirmed) return std::nullopt;
  // Stored only after a confirmation; a cancelled dialog leaves the previous choice as it was.
  LastChoice() = PrinterChoice{true, printer_.outputFormat(), printer_.printerName(), printer_.outputFileName(),
                               printer_.pageLayout()};
  // The chosen printer may have another resolution than the default one.
  metrics_ = std::make_unique<DeviceTextMetrics>(&printer_, TwipsPerDevicePixel(printer_));
  // Only the copy count and orientation go back to the caller; paper and margins stay in printer_.
  PrintSetup setup;
  setup.copies = printer_.copyCount();
  setup.orientation = printer_.pageLayout().orientation() == QPageLayout::Landscape ? PageOrientation::Landscape
                                                                                    : PageOrientation::Portrait;
  return setup;
}

// Each size is read from printer_ at the time of the call, so it follows whatever the last dialog
// chose.
double QtPrintDevice::SheetWidth() const { return SheetTwips(printer_).width(); }
double QtPrintDevice::SheetHeight() const { return SheetTwips(printer_).height(); }
double QtPrintDevice::PrintableWidth() const { return PrintableTwips(printer_).width(); }
double QtPrintDevice::PrintableHeight() const { return PrintableTwips(printer_).height(); }

bool QtPrintDevice::PrintRecording(const RecordingSurface& document, std::string& error) {
  // PDF output never opens a PrinterSurface; the document is written from the page layout and
  // resolution directly.
  if (printer_.outputFormat() == QPrinter::PdfFormat) {
    WriteFailure failure;
    if (!WritePdfDocument(document, printer_.pageLayout(), printer_.resolution(),
                          printer_.outputFileName().toStdString(), failure)) {
      error = DeviceName(printer_) + "への印刷に失敗しました。" + failure.Text();
      return false;
    }
    return true;
  }
  PrinterSurface surface(printer_);
  if (!surface.Open()) {
    error = DeviceName(printer_) + "を開けません。";
    return false;
  }
  ReplayRecording(document, surface);
  // A printer left in its error state counts as a failure even when Close succeeded.
  if (!surface.Close() || printer_.printerState() == QPrinter::Error) {
    error = DeviceName(printer_) + "への印刷に失敗しました。";
    return false;
  }
  return true;
}

}  // namespace orvane::platform
