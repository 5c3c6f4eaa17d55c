// The main window's commands that open the collector's windows: manual
// collection, backup, the communication log and the communication test,
// the locking of commands around the modeless tools and the end of a
// wizard.
#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QVariant>
#include <functional>

#include "app/Settings.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/frmTop.h"
#include "platform/Clock.h"
#include "server/Collector.h"
#include "server/qt/frmBackup.h"
#include "server/qt/frmComTest.h"
#include "server/qt/frmManualCollect.h"
#include "server/qt/frmServer.h"

namespace orvane {

namespace {

// A command may be locked by two tools at once (the communication test
// opened while a wizard runs); it comes back when the last lets it go, and
// only if it was usable before the first took it.
void SetLocked(QObject* command, bool locked, const std::function<void(bool)>& enable) {
  if (!command) return;
  const int count = command->property("lockCount").toInt();
  if (locked) {
    if (count == 0) command->setProperty("enabledBeforeLock", command->property("enabled"));
    command->setProperty("lockCount", count + 1);
    enable(false);
  } else if (count > 0) {
    command->setProperty("lockCount", count - 1);
    if (count == 1) enable(command->property("enabledBeforeLock").toBool());
  }
}

void SetLocked(QAction* a, bool locked) {
  SetLocked(a, locked, [a](bool on) { a->setEnabled(on); });
}

}  // namespace

void frmTop::LockCommands(CommandLock tool, bool locked) {
  const LockedCommands c = CommandsLockedBy(tool);
  for (int i : c.fileItems) SetLocked(mnuFileSub[static_cast<size_t>(i)], locked);
  if (c.viewMenu) SetLocked(mnuView->menuAction(), locked);
  for (int i : c.commItems) SetLocked(mnuCommSub[static_cast<size_t>(i)], locked);
  if (c.optionMenu) SetLocked(mnuOption->menuAction(), locked);
  if (c.toolbar) SetLocked(Toolbar1, locked, [this](bool on) { Toolbar1->setEnabled(on); });
}

void frmTop::OpenManualCollection() {
  if (!collector_) return;
  if (server_) server_->frmFlg = true;
  frmManualCollect dlg(*collector_, platform::NowLocalDate(), this);
  // Automatic scrolling: the main window shows the group (and station)
  // about to be collected.
  dlg.follow = [this](int32_t g, int32_t s) {
    if (!AutoScroll() || g < 0 || g >= kGroupCount) return;
    const GroupInfo& group = Setting.Groups[g + 1];
    SelectStationByName(group.Name, s >= 0 && s < kPluvetCount ? group.Pluvets[s + 1].Name : std::string());
    RefreshView();
  };
  dlg.onHelp = onHelp;
  dlg.setWindowModality(Qt::WindowModal);
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

void frmTop::OpenBackup() {
  if (server_) server_->frmFlg = true;
  frmBackup dlg(this);
  dlg.setWindowModality(Qt::WindowModal);
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

void frmTop::OpenLogWindow() {
  if (server_) server_->ShowLogWindow();
}

void frmTop::OpenComTest() {
  if (!collector_ || !server_ || comTest_) return;
  LockCommands(CommandLock::kComTest, true);
  comTest_ = new frmComTest(*collector_, *server_, false);
  comTest_->setAttribute(Qt::WA_DeleteOnClose);
  comTest_->onUnlock = [this](bool fullSet) {
    LockCommands(fullSet ? CommandLock::kComTest : CommandLock::kWizard, false);
  };
  comTest_->onClearStatus = [this] { SetStatusText(""); };
  comTest_->onHelp = onHelp;
  comTest_->show();
}

}  // namespace orvane
