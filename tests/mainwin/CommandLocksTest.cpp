// Which commands of the main window the modeless tools keep away.
#include <gtest/gtest.h>

#include "mainwin/CommandLocks.h"

namespace orvane {
namespace {

TEST(CommandLocks, TheTestAlsoLocksTheFileItems) {
  const LockedCommands wizard = CommandsLockedBy(CommandLock::kWizard);
  EXPECT_TRUE(wizard.fileItems.empty());
  EXPECT_EQ(wizard.commItems, (std::vector<int>{3, 4, 5, 7}));
  EXPECT_TRUE(wizard.viewMenu && wizard.optionMenu && wizard.toolbar);
  const LockedCommands test = CommandsLockedBy(CommandLock::kComTest);
  EXPECT_EQ(test.fileItems, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(test.commItems, wizard.commItems);
}

}  // namespace
}  // namespace orvane
