#include "print/PrintCommand.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "platform/MessageBox.h"
#include "platform/RecordingSurface.h"
#include "print/PageFit.h"
#include "print/PageLayout.h"
#include "print/PrintSnapshot.h"
#include "print/RenderPage.h"

namespace orvane {
namespace {

constexpr double kPrintPoints = 9;

class PrintingFlag {
 public:
  explicit PrintingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~PrintingFlag() { flag_ = false; }
  PrintingFlag(const PrintingFlag&) = delete;
  PrintingFlag& operator=(const PrintingFlag&) = delete;

 private:
  bool& flag_;
};

void LogLine(const PrintLog& log, const std::string& line) {
  if (log) {
    log(line);
  } else {
    std::cerr << line << '\n';
  }
}

// Each line of `text` is logged as a line of its own with the
// "[PrintError]" tag: a reason of two lines (a folder that may not be
// written) is found by its tag whole.
void LogError(const PrintLog& log, const std::string& text) {
  bool logged = false;
  for (size_t from = 0; from < text.size();) {
    const size_t end = std::min(text.find_first_of("\r\n", from), text.size());
    if (end > from) {
      LogLine(log, "[PrintError]" + text.substr(from, end - from));
      logged = true;
    }
    from = end + 1;
  }
  if (!logged) LogLine(log, "[PrintError]");
}

}  // namespace

PrintOutcome PrintCurrentView(platform::PrintDevice& device, const PrintSource& source, bool& printing,
                              const PrintLog& log) {
  const PrintingFlag flag(printing);
  // What is on screen now is what the operator chose to print: while the
  // dialog is up a stored record may move the view to another station or
  // day, so the page is read before the dialog opens.
  const int code = source.ViewPageCode();
  const PageLayout* layout = PageLayoutOf(code);
  std::optional<PrintSnapshot> snapshot;
  if (layout) snapshot = TakePrintSnapshot(*layout, source);
  if (!device.AskSetup()) return PrintOutcome::Cancelled;
  if (!layout) return PrintOutcome::NothingToPrint;

  // Graph cells and the three-site table on a low sheet are laid out on a
  // larger one of the same proportions and come out scaled down whole
  // rather than crowded.
  const double enlargement =
      LayoutEnlargement(*layout, *snapshot, device.Metrics(), kPrintPoints, device.SheetHeight());
  platform::RecordingSurface document(device.SheetWidth() * enlargement, device.SheetHeight() * enlargement,
                                      device.Metrics());
  document.SetPrinter(true);
  document.SetFontSize(kPrintPoints);
  const PageResult page = RenderPage(document, *layout, *snapshot);
  if (!page.ok) {
    LogError(log, "view " + std::to_string(code) + ": " + page.fault);
    return PrintOutcome::PageFault;
  }
  if (document.Ops().empty()) return PrintOutcome::NothingToPrint;

  // Laid out on the whole (enlarged) sheet; a page that reaches past what
  // the printer reaches is scaled to fill it, centred, rather than cut.
  const std::optional<platform::RecordingSurface> fitted =
      FittedDocument(document, device.Metrics(), device.PrintableWidth(), device.PrintableHeight());
  std::string error;
  if (!device.PrintRecording(fitted ? *fitted : document, error)) {
    LogError(log, error);
    platform::ShowMessage(error, "実行エラー", platform::MsgIcon::Exclamation);
    return PrintOutcome::DeviceFailed;
  }
  return PrintOutcome::Printed;
}

}  // namespace orvane
