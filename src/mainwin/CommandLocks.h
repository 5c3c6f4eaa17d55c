#pragma once
// The commands of the main window that a modeless tool keeps away while it
// runs: the wizards lock the view menu, the collection items of the
// communication menu, the settings menu and the toolbar; the communication
// test locks the data-folder, backup and print items of the file menu too.
// Everything else (the log, the maintenance submenu, 終了, help) stays.
#include <vector>

namespace orvane {

enum class CommandLock { kWizard, kComTest };

struct LockedCommands {
  std::vector<int> fileItems;  // mnuFileSub indexes
  bool viewMenu = false;       // mnuView
  std::vector<int> commItems;  // mnuCommSub indexes
  bool optionMenu = false;     // mnuOption
  bool toolbar = false;        // Toolbar1
};

LockedCommands CommandsLockedBy(CommandLock tool);

}  // namespace orvane
