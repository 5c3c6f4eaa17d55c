/*
 * Builds the status bar's interval and cycle texts and adds access keys to the step captions. It
 * also picks what closing the window does from four flags, tested in a fixed order.
 */
#include "mainwin/MainWindowRules.h"

namespace orvane {

std::string IntervalPanelText(int32_t intervalCode) {
  const char* minutes = intervalCode == 0 ? "10分" : intervalCode == 1 ? "30分" : "60分";
  return std::string("観測間隔 [") + minutes + "]";
}

std::string CyclePanelText(const std::string& readCycle) { return "収集周期 [" + readCycle + "]"; }

std::pair<std::string, std::string> PopupStepCaptions(const std::string& prev, const std::string& next) {
  return {prev + "(&B)", next + "(&N)"};
}

CloseAction DecideClose(bool byUser, bool serverAllowed, bool manualCycle, bool iconShown) {
  // Hide needs all four flags. After that, a disallowed server comes before a manual cycle: for
  // example, byUser false, serverAllowed true and manualCycle true gives StopServerAndUnload.
  if (byUser && serverAllowed && !manualCycle && iconShown) return CloseAction::Hide;
  if (!serverAllowed) return CloseAction::UnloadServer;
  if (manualCycle) return CloseAction::StopServerAndUnload;
  return CloseAction::EndProgram;
}

}  // namespace orvane
