#pragma once
// Small rules of the main window: the status bar's interval and cycle
// texts, the context menu's step items, and what closing the window does.
#include <cstdint>
#include <string>
#include <utility>

namespace orvane {

// "観測間隔 [10分]" for the interval code 0, "[30分]" for 1, "[60分]" for
// any other.
std::string IntervalPanelText(int32_t intervalCode);
// "収集周期 [" + the collection cycle + "]".
std::string CyclePanelText(const std::string& readCycle);

// The context menu's previous and next items: the captions of the
// previous and next buttons with their access keys ("前日(&B)", "翌日(&N)").
std::pair<std::string, std::string> PopupStepCaptions(const std::string& prev, const std::string& next);

enum class CloseAction {
  Hide,                 // collection goes on behind the notification icon
  StopServerAndUnload,  // links stopped, then the server window unloads and ends the program
  UnloadServer,         // no collector runs: the server window unloads and ends the program
  EndProgram,
};

// Closing by the user (close box, "終了(&X)") or by code (the notification
// icon's exit). Hiding needs an automatic cycle and an icon that can bring
// the window back.
CloseAction DecideClose(bool byUser, bool serverAllowed, bool manualCycle, bool iconShown);

}  // namespace orvane
