/*
 * Checks the status-panel captions for the observation interval code and the collection cycle, the
 * popup step items that add accelerators (&B, &N) to the buttons' captions, and DecideClose, which
 * picks what closing the main window does.
 */
#include <gtest/gtest.h>

#include "mainwin/MainWindowRules.h"

namespace orvane {
namespace {

TEST(MainWindowRules, StatusPanelTexts) {
  struct Case {
    int code;
    const char* text;
  };
  // Codes past 2, such as 7, read as 60 minutes, like code 2.
  for (const Case& c : {Case{0, "観測間隔 [10分]"}, Case{1, "観測間隔 [30分]"}, Case{2, "観測間隔 [60分]"},
                        Case{7, "観測間隔 [60分]"}}) {
    EXPECT_EQ(IntervalPanelText(c.code), c.text) << c.code;
  }
  EXPECT_EQ(CyclePanelText("10分"), "収集周期 [10分]");
  EXPECT_EQ(CyclePanelText("手動収集"), "収集周期 [手動収集]");
}

TEST(MainWindowRules, PopupStepItemsCarryTheButtonsCaptions) {
  EXPECT_EQ(PopupStepCaptions("前月", "翌月"), (std::pair<std::string, std::string>{"前月(&B)", "翌月(&N)"}));
}

TEST(MainWindowRules, CloseByCycle) {
  struct Case {
    bool byUser;
    bool serverAllowed;
    bool manual;
    bool icon;
    CloseAction action;
  };
  // Columns: by user, server allowed, manual, icon. A refused server is only unloaded; a manual
  // cycle stops the server whoever closes; otherwise a user's close hides to the icon when there
  // is one.
  const Case cases[] = {
      {true, true, false, true, CloseAction::Hide},
      {true, true, false, false, CloseAction::EndProgram},  // nothing could bring it back
      {true, true, true, true, CloseAction::StopServerAndUnload},
      {false, true, true, true, CloseAction::StopServerAndUnload},
      {false, true, false, true, CloseAction::EndProgram},
      {true, false, false, true, CloseAction::UnloadServer},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideClose(c.byUser, c.serverAllowed, c.manual, c.icon), c.action)
        << c.byUser << c.serverAllowed << c.manual << c.icon;
  }
}

}  // namespace
}  // namespace orvane
