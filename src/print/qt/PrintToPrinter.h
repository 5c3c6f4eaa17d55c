#pragma once
// The print command on the system's printers: the main window's print
// menu item and toolbar button call this with the window as the dialog's
// parent and as the source of what the page prints.
//
//   PrintToPrinter(this, *this, Printing);
#include "print/PrintCommand.h"

class QWidget;

namespace orvane {

PrintOutcome PrintToPrinter(QWidget* dialogParent, const PrintSource& source, bool& printing);

}  // namespace orvane
