#pragma once
// A print device that writes the document to a PDF file: A4 (or another
// page size) in the orientation given, no margins, 600 device pixels to
// the inch as a laser printer has them. It shows no dialog: AskSetup hands
// back the setup it was made with. The file is written only by
// PrintRecording, whole or not at all, so a cancelled or empty job, or one
// that could not be written, leaves no file.
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "platform/PrintDevice.h"
#include "platform/qt/PainterSurface.h"

namespace orvane::platform {

class PdfPrintDevice final : public PrintDevice {
 public:
  static constexpr int kResolution = 600;

  PdfPrintDevice(std::string path, PrintSetup setup = {}, QPageSize::PageSizeId pageSize = QPageSize::A4);
  ~PdfPrintDevice() override;

  std::optional<PrintSetup> AskSetup() override { return setup_; }
  double SheetWidth() const override;
  double SheetHeight() const override;
  // No margins: the whole sheet.
  double PrintableWidth() const override { return SheetWidth(); }
  double PrintableHeight() const override { return SheetHeight(); }
  const TextMetrics& Metrics() const override { return *metrics_; }
  bool PrintRecording(const RecordingSurface& document, std::string& error) override;

  const std::string& Path() const { return path_; }

 private:
  QPageLayout Layout() const;
  void Configure(QPdfWriter& writer) const;

  std::string path_;
  PrintSetup setup_;
  QPageSize::PageSizeId pageSize_;
  // A writer into memory that only measures: nothing is painted on it.
  QBuffer measureBuffer_;
  std::unique_ptr<QPdfWriter> measure_;
  std::unique_ptr<DeviceTextMetrics> metrics_;
};

}  // namespace orvane::platform
