#include "mainwin/MainWindowRules.h"

namespace orvane {

namespace {

constexpr const char* kManualCycle = "手動収集";

// The number at the start of a text, after blanks; 0 when there is none.
long LeadingNumber(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  long n = 0;
  bool negative = false;
  if (i != std::string::npos && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && n < 1000000; ++i) n = n * 10 + (text[i] - '0');
  return negative ? -n : n;
}

}  // namespace

std::string IntervalPanelText(const std::string& interval) {
  const long n = LeadingNumber(interval);
  const char* minutes = n == 0 ? "10分" : n == 1 ? "30分" : "60分";
  return std::string("観測間隔 [") + minutes + "]";
}

std::string CyclePanelText(const std::string& readCycle) { return "収集周期 [" + readCycle + "]"; }

std::pair<std::string, std::string> PopupStepCaptions(const std::string& prev, const std::string& next) {
  return {prev + "(&B)", next + "(&N)"};
}

CloseAction DecideClose(bool byUser, bool serverAllowed, const std::string& readCycle, bool iconShown) {
  const bool manual = readCycle == kManualCycle;
  if (byUser && serverAllowed && !manual && iconShown) return CloseAction::Hide;
  if (!serverAllowed) return CloseAction::UnloadServer;
  if (manual) return CloseAction::StopServerAndUnload;
  return CloseAction::EndProgram;
}

}  // namespace orvane
