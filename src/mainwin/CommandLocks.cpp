#include "mainwin/CommandLocks.h"

namespace orvane {

LockedCommands CommandsLockedBy(CommandLock tool) {
  LockedCommands c;
  // 1 データ格納フォルダ, 2 バックアップ, 4 印刷.
  if (tool == CommandLock::kComTest) c.fileItems = {1, 2, 4};
  c.viewMenu = true;
  // 3 手動収集, 4 収集停止, 5 自動スクロール, 7 有線収集.
  c.commItems = {3, 4, 5, 7};
  c.optionMenu = true;
  c.toolbar = true;
  return c;
}

}  // namespace orvane
