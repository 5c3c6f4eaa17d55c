/*
 * Turns the argument text and the first-run flag into a StartupChoice, then lets a windowless
 * choice be reconsidered against the desktop. ChooseStartup settles the window, the wide-limits
 * flag, manual mode and whether siblings start. WithoutNotificationArea takes an already chosen
 * window and changes it only for the icon mode on a desktop without a notification area, returning
 * the note to show.
 */
#include "app/StartupSwitches.h"

namespace orvane {

StartupChoice ChooseStartup(const std::string& args, bool runFirst) {
  // This is a plain substring test, so a longer switch such as "-manualx" also counts as
  // "-manual".
  auto has = [&](const char* s) { return args.find(s) != std::string::npos; };
  const bool icon = has("-icon"), manual = has("-manual"), nolimit = has("-nolimit");
  StartupChoice c;
  c.startSiblings = !manual;
  if (runFirst) {
    // The first run always opens the connection wizard; only "-manual"
    // matters, and only for the sibling programs.
    c.window = FirstWindow::Wizard;
    return c;
  }
  // Combined switches are tested before single ones, so "-nolimit -icon" opens no window with
  // noLimit set, while "-icon -manual" without "-nolimit" falls to the icon branch and leaves
  // manualMode off.
  if (nolimit && icon) {
    c.noLimit = true;
    c.window = FirstWindow::None;
  } else if (nolimit && manual) {
    c.noLimit = true;
    c.manualMode = true;
    c.window = FirstWindow::CollectWindow;
  } else if (icon) {
    c.window = FirstWindow::None;
  } else if (manual) {
    c.manualMode = true;
    c.window = FirstWindow::CollectWindow;
  } else {
    // Only here can noLimit be set alone, with the main window.
    c.noLimit = nolimit;
    c.window = FirstWindow::Top;
  }
  return c;
}

IconModeFallback WithoutNotificationArea(FirstWindow chosen, bool notificationArea, bool screen) {
  // A window other than None, or a desktop that has a notification area, keeps the choice and
  // returns an empty note.
  if (chosen != FirstWindow::None || notificationArea) return {chosen, {}};
  if (!screen) return {FirstWindow::None, "orvane: -icon: 通知領域がないため、ウィンドウなしで収集を続けます。"};
  return {FirstWindow::Top, "orvane: -icon: 通知領域がないため、メインウィンドウを表示します。"};
}

}  // namespace orvane
