/*
 * Opens a Qt print device parented to the given widget and prints the current view through it.
 */
#include "print/qt/PrintToPrinter.h"

#include "platform/qt/QtPrintDevice.h"

namespace orvane {

PrintOutcome PrintToPrinter(QWidget* dialogParent, const PrintSource& source, bool& printing) {
  platform::QtPrintDevice printer(dialogParent);
  return PrintCurrentView(printer, source, printing);
}

}  // namespace orvane
