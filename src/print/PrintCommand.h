#pragma once
// The print command of the main window: prints the page of the view shown.
//
//   frmTop's print menu item and toolbar button:
//     platform::QtPrintDevice printer(this);
//     PrintCurrentView(printer, windowAsPrintSource, Printing);
//
// The view page code is read and the page's snapshot taken when the
// command is chosen, so the page is the one on screen then, whatever a
// stored record or a refresh changes while the dialog is up. The print
// dialog chooses printer, copies and orientation (cancel prints nothing
// and says nothing). The page is then laid out on a recording with the
// printer's sheet and text metrics, fitted to the printable area when it
// reaches past it (PageFit.h), and only a complete page goes to the
// printer. A code without a page, an empty page or a page fault
// sends nothing. A printer that fails is logged and shown as "実行エラー"
// with its reason. `printing` is true from before the dialog until the
// command returns, on every path.
#include <functional>
#include <string>

#include "platform/PrintDevice.h"
#include "print/PrintSource.h"

namespace orvane {

enum class PrintOutcome {
  Cancelled,       // the dialog was cancelled
  NothingToPrint,  // no page for the view, or an empty one
  PageFault,       // the page could not be drawn from its data: abandoned
  DeviceFailed,    // the printer failed
  Printed,
};

// Where the command logs what went wrong; by default standard error.
using PrintLog = std::function<void(const std::string& line)>;

PrintOutcome PrintCurrentView(platform::PrintDevice& device, const PrintSource& source, bool& printing,
                              const PrintLog& log = {});

}  // namespace orvane
