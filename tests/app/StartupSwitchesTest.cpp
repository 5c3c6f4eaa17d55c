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
  for (const auto& c : cases) {
    StartupChoice s = ChooseStartup(c.args, c.runFirst);
    SCOPED_TRACE(std::string(c.args) + (c.runFirst ? " (first run)" : ""));
    EXPECT_EQ(s.window, c.window);
    EXPECT_EQ(s.noLimit, c.noLimit);
    EXPECT_EQ(s.manualMode, c.manualMode);
    EXPECT_EQ(s.startSiblings, c.siblings);
  }
}
