/*
 * Tests ChooseStartup, which turns the command-line text and the first-run flag into the first
 * window, the no-limit and manual flags, and whether siblings start. It also tests
 * WithoutNotificationArea, which adjusts an icon-only start when no notification area exists.
 */
#include <gtest/gtest.h>

#include "app/StartupSwitches.h"

using namespace orvane;

TEST(StartupSwitches, EveryCombination) {
  struct Case {
    const char* args;
    bool runFirst;
    FirstWindow window;
    bool noLimit, manualMode, siblings;
  } cases[] = {
      {"", false, FirstWindow::Top, false, false, true},
      {"-nolimit", false, FirstWindow::Top, true, false, true},
      {"-icon", false, FirstWindow::None, false, false, true},
      {"-icon -nolimit", false, FirstWindow::None, true, false, true},
      {"-manual", false, FirstWindow::CollectWindow, false, true, false},
      {"-manual -nolimit", false, FirstWindow::CollectWindow, true, true, false},
      {"-icon -manual", false, FirstWindow::None, false, false, false},
      {"-manual -icon -nolimit", false, FirstWindow::None, true, false, false},
      {"-iconic", false, FirstWindow::None, false, false, true},
      {"-ICON", false, FirstWindow::Top, false, false, true},
      {"-nolimit", true, FirstWindow::Wizard, false, false, true},
      {"-manual", true, FirstWindow::Wizard, false, false, false},
  };
  // Matching is case-sensitive, so -ICON is ignored, yet -iconic is taken as -icon. -icon
  // overrides -manual's window and clears manualMode, though siblings stay off. A first run always
  // opens the wizard and drops -nolimit.
  for (const auto& c : cases) {
    StartupChoice s = ChooseStartup(c.args, c.runFirst);
    SCOPED_TRACE(std::string(c.args) + (c.runFirst ? " (first run)" : ""));
    EXPECT_EQ(s.window, c.window);
    EXPECT_EQ(s.noLimit, c.noLimit);
    EXPECT_EQ(s.manualMode, c.manualMode);
    EXPECT_EQ(s.startSiblings, c.siblings);
  }
}

// "-icon" without a notification area never leaves the collector out of
// sight without a word.
TEST(StartupSwitches, IconModeWithoutANotificationArea) {
  struct Case {
    FirstWindow chosen;
    bool notificationArea, screen;
    FirstWindow window;
    bool said;
  } cases[] = {
      {FirstWindow::None, true, true, FirstWindow::None, false},
      {FirstWindow::None, false, true, FirstWindow::Top, true},
      {FirstWindow::None, false, false, FirstWindow::None, true},
      {FirstWindow::Top, false, true, FirstWindow::Top, false},
      {FirstWindow::CollectWindow, false, true, FirstWindow::CollectWindow, false},
      {FirstWindow::Wizard, false, true, FirstWindow::Wizard, false},
  };
  // Only a None choice without a notification area changes: it falls back to Top when a screen
  // exists and stays None when none does. Both of those cases leave a note, while every other
  // choice passes through unchanged and silent.
  for (const auto& c : cases) {
    const IconModeFallback f = WithoutNotificationArea(c.chosen, c.notificationArea, c.screen);
    EXPECT_EQ(f.window, c.window);
    EXPECT_EQ(!f.note.empty(), c.said);
  }
  EXPECT_NE(WithoutNotificationArea(FirstWindow::None, false, true).note.find("メインウィンドウを表示します"),
            std::string::npos);
}
