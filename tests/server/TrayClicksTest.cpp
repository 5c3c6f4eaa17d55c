// Which mouse messages on the notification icon open what, by the flags.
#include <gtest/gtest.h>

#include "server/TrayClicks.h"

using namespace orvane;

namespace {

TEST(TrayClicks, FlagsKeepWindowsAndMenuAway) {
  struct Case {
    int code;
    bool msg, frm, printing;
    bool toFront, showMain, showMenu;
  } cases[] = {
      {kTrayLeftDoubleClick, false, false, false, true, true, false},
      {kTrayLeftDoubleClick, true, false, false, true, false, false},  // a message box is open
      {kTrayLeftDoubleClick, false, true, false, true, false, false},  // a modal dialog of the main window
      {kTrayLeftDoubleClick, false, false, true, true, false, false},  // printing
      {kTrayRightButtonDown, false, false, false, true, false, true},
      {kTrayRightButtonDown, false, true, false, true, false, true},  // a modal dialog does not keep the menu away
      {kTrayRightButtonDown, true, false, false, true, false, false},
      {kTrayRightButtonDown, false, false, true, true, false, false},
      {kTrayMouseMove, false, false, false, false, false, false},
      {513, false, false, false, true, false, false},  // any other button message
  };
  for (const Case& c : cases) {
    const TrayClickAction a = DecideTrayClick(c.code, c.msg, c.frm, c.printing);
    EXPECT_EQ(a.toFront, c.toFront) << c.code << c.msg << c.frm << c.printing;
    EXPECT_EQ(a.showMainWindow, c.showMain) << c.code << c.msg << c.frm << c.printing;
    EXPECT_EQ(a.showMenu, c.showMenu) << c.code << c.msg << c.frm << c.printing;
  }
}

}  // namespace
