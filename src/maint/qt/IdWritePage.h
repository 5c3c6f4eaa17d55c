#pragma once
// The ID-writing window as the connection wizard's fourth page: between
// the station list page (戻る) and the route list page (次へ); a cancel
// confirmed on it ends the wizard.
#include <functional>

#include "platform/DesktopEvents.h"

namespace orvane {

class Collector;
class SetupWindows;

// From now on `windows` builds its ID-writing page as a wizard-mode
// frmIDWrite on `collector` (may be null) whose console closes on the
// removals `desktop` reports.
void RegisterIdWritePage(SetupWindows& windows, Collector* collector, platform::DesktopEvents* desktop,
                         std::function<void(int)> onHelp);

}  // namespace orvane
