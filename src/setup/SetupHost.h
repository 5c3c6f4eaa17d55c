#pragma once
// What the settings windows and wizard pages tell the rest of the program,
// as their owner hands it to them: the collector, the main window, the
// notification icon and the end of the program. A hook left empty is not
// called (tests fill only what they watch).
#include <functional>

#include "app/Settings.h"

namespace orvane {

class Collector;

struct SetupHost {
  // The links: SetReadCycle, CheckPortCh, StartServer.
  Collector* collector = nullptr;

  // ---- the main window ----
  // Refills its group lists (and the three-site lists) and chooses the first.
  std::function<void()> reloadTop;
  // Rebuilds its current view (units or sensors changed).
  std::function<void()> refreshView;
  // Its status bar shows the observation interval and collection cycle of
  // Setting again (panels 2 and 3).
  std::function<void()> showIntervalAndCycle;
  // Enables (true) or disables the controls a running wizard locks: the
  // view menu, the collection items, the settings menu and the toolbar.
  std::function<void(bool enabled)> setLockedControls;
  // Set while a settings dialog opened from its menus is open (the
  // notification icon then ignores clicks).
  std::function<void(bool on)> setDialogFlag;

  // ---- the notification icon ----
  // Its "グラフ再表示(&G)" item, disabled during the first run.
  std::function<void(bool enabled)> enableShowMainItem;

  // ---- the first run ----
  // After a wizard's finish has cleared and saved RunFirst: the splash, the
  // start of the server, the main window shown for the first time.
  std::function<void()> startAfterFirstRun;
  // Ends the program (a wizard cancelled during the first run).
  std::function<void()> endProgram;
};

// The main window exists once the first run is over; before that nothing
// may touch it.
inline bool MainWindowLoaded() { return Setting.RunFirst == 0; }

}  // namespace orvane
