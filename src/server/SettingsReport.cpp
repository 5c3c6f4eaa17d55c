/*
 * Puts a settings notice into the event log of each group in use, or on standard error when none
 * is in use. The Report form then also shows it in a box.
 */
#include "server/SettingsReport.h"

#include <cstdio>

#include "app/Settings.h"
#include "platform/MessageBox.h"
#include "store/EventLog.h"

namespace orvane {

void LogSettingsNotice(const SettingsNotice& notice) {
  bool logged = false;
  for (int g = 1; g <= kGroupCount; ++g) {
    // Being in use is decided by IsInUse, and group numbers are one-based, 1 to kGroupCount.
    if (!IsInUse(Setting.Groups[g])) continue;
    WriteEventLog(g, notice.logText);
    logged = true;
  }
  // The line on standard error is prefixed "orvane:" and passes through EscapeLineBreaks first.
  if (!logged) std::fprintf(stderr, "orvane: %s\n", EscapeLineBreaks(notice.logText).c_str());
}

void ReportSettingsNotice(const SettingsNotice& notice) {
  LogSettingsNotice(notice);
  platform::ShowMessage(notice.message, kSettingsNoticeTitle, platform::MsgIcon::Exclamation);
}

}  // namespace orvane
