#pragma once
// What a mouse event on the notification icon does, by the mouse message
// the desktop reports and the flags of the moment: a double click shows the
// main window unless a message box, a modal dialog of the main window or a
// print job is up; a right click opens the pop-up menu unless a message box
// or a print job is up (a modal dialog does not keep the menu away, so the
// program can still be ended or its log read).
namespace orvane {

enum TrayMouseCode : int {
  kTrayMouseMove = 512,
  kTrayLeftDoubleClick = 515,
  kTrayRightButtonDown = 516,
};

struct TrayClickAction {
  bool toFront = false;  // the program comes to the foreground
  bool showMainWindow = false;
  bool showMenu = false;
};

TrayClickAction DecideTrayClick(int code, bool msgFlg, bool frmFlg, bool printing);

}  // namespace orvane
