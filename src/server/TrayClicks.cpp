/*
 * Turns a tray mouse code and the current flags into the actions to take.
 */
#include "server/TrayClicks.h"

namespace orvane {

TrayClickAction DecideTrayClick(int code, bool msgFlg, bool frmFlg, bool printing) {
  TrayClickAction a;
  // Any code other than a move brings the program forward, even when the window and menu are both
  // held back, for example a double click while printing.
  a.toFront = code != kTrayMouseMove;
  if (code == kTrayLeftDoubleClick) a.showMainWindow = !msgFlg && !frmFlg && !printing;
  if (code == kTrayRightButtonDown) a.showMenu = !msgFlg && !printing;
  return a;
}

}  // namespace orvane
