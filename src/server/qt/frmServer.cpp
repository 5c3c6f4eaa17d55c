#include "server/qt/frmServer.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "app/Settings.h"
#include "app/SiblingPrograms.h"
#include "platform/MessageBox.h"
#include "platform/qt/ProgramStart.h"
#include "server/ProgramModes.h"
#include "server/TrayClicks.h"
#include "server/qt/TrayPictures.h"
#include "server/qt/frmLogView.h"

namespace orvane {

frmServer::frmServer(Collector& collector) : collector_(collector) {
  startSibling = platform::StartProgramIfExists;
  movieTimer_.setInterval(500);
  QObject::connect(&movieTimer_, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  menu_ = new QMenu();
  items_[0] = menu_->addAction(QString::fromUtf8("グラフ再表示(&G)"));
  items_[1] = menu_->addAction(QString::fromUtf8("通信ログ表示(&L)"));
  items_[2] = menu_->addSeparator();
  items_[3] = menu_->addAction(QString::fromUtf8("終了(&X)"));
  QObject::connect(items_[0], &QAction::triggered, this, [this] { mnuPopupmenu_Click(1); });
  QObject::connect(items_[1], &QAction::triggered, this, [this] { mnuPopupmenu_Click(2); });
  QObject::connect(items_[3], &QAction::triggered, this, [this] { mnuPopupmenu_Click(4); });
  // Form load: showing the main window makes no sense before the first run
  // has been completed.
  EnableShowMainItem(!Setting.RunFirst);

  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    // No menu is attached to the icon: every click comes here first, so the
    // flags decide whether the menu opens.
    tray_ = new QSystemTrayIcon(QIcon(TrayPicture(1)));
    tray_->setToolTip("orvane");
    QObject::connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
      switch (r) {
        case QSystemTrayIcon::DoubleClick:
        case QSystemTrayIcon::Trigger: TrayMouse(kTrayLeftDoubleClick); break;
        case QSystemTrayIcon::Context: TrayMouse(kTrayRightButtonDown); break;
        default: break;
      }
    });
  }
  platform::SetMessageHooks([this] { msgFlg = true; }, [this] { msgFlg = false; });
  collector_.AddListener(this);
}

frmServer::~frmServer() {
  collector_.RemoveListener(this);
  platform::SetMessageHooks({}, {});
  if (waitCursor_) QApplication::restoreOverrideCursor();
  delete logView_.data();
  delete tray_;
  delete menu_;
}

void frmServer::ListenTo(platform::DesktopEvents& events) {
  desktop_ = &events;
  events.onDeviceRemoved = [this](const std::string& name) { collector_.DeviceRemoveComplete(name); };
  // Only the ports whose removal restarts a group are looked at: those of
  // the groups in use with their port on, as the settings are at each look.
  events.deviceInUse = [](const std::string& name) {
    for (int g = 1; g <= kGroupCount; ++g) {
      const GroupInfo& group = Setting.Groups[g];
      if (group.Enable != 0 && group.ComEnable != 0 && name == "COM" + std::to_string(group.ComPort)) return true;
    }
    return false;
  };
  events.onSuspend = [this] { collector_.PowerSuspend(); };
  // Nothing to do at resume: each held group reopens its link before its
  // next send.
  events.onResume = nullptr;
}

void frmServer::RestartServer() { collector_.RestartServer(); }

// ---- the collector's events -------------------------------------------------

void frmServer::Animation(bool running) {
  if (running) {
    movieFrame_ = 3;
    movieTimer_.start();
  } else {
    movieTimer_.stop();
    ShowImage(1);
  }
}

void frmServer::Timer1_Timer() {
  if (++movieFrame_ > 6) movieFrame_ = 4;
  ShowImage(movieFrame_);
}

void frmServer::ServerStarting() {
  if (!waitCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
  waitCursor_ = true;
}

void frmServer::ServerStarted() {
  if (waitCursor_) QApplication::restoreOverrideCursor();
  waitCursor_ = false;
  AddTrayIcon();
}

void frmServer::ServerStopped() { DeleteTrayIcon(); }

// ---- notification icon ------------------------------------------------------

void frmServer::ShowImage(int image) {
  iconImage_ = image;
  if (tray_ && iconShown_) tray_->setIcon(QIcon(TrayPicture(image)));
}

void frmServer::AddTrayIcon() {
  iconShown_ = true;
  ShowImage(1);
  if (tray_) tray_->show();
}

void frmServer::DeleteTrayIcon() {
  iconShown_ = false;
  if (tray_) tray_->hide();
}

void frmServer::WarningIcon() { ShowImage(2); }
void frmServer::ErrorIcon() { ShowImage(3); }

void frmServer::TrayMouse(int code) {
  const TrayClickAction a = DecideTrayClick(code, msgFlg, frmFlg, Printing);
  if (a.toFront) {
    // The hidden window has nothing to show; what blocks the program (a
    // box, a modal dialog) comes to the front instead.
    if (QWidget* modal = QApplication::activeModalWidget()) {
      modal->raise();
      modal->activateWindow();
    }
  }
  if (!a.showMainWindow && !a.showMenu) return;
  // An open drop-down (a date picker's calendar) closes first.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (a.showMainWindow) {
    if (onShowMainWindow) onShowMainWindow();
  } else if (menu_->isEnabled()) {
    // Over a modal dialog of the main window the main window cannot come
    // up; the log window and the exit can.
    items_[0]->setEnabled(showMainItem_ && !frmFlg);
    menu_->popup(QCursor::pos());
  }
}

void frmServer::EnableShowMainItem(bool on) {
  showMainItem_ = on;
  items_[0]->setEnabled(on);
}
bool frmServer::ShowMainItemEnabled() const { return showMainItem_; }
bool frmServer::MenuEnabled() const { return menu_->isEnabled(); }

void frmServer::ShowLogWindow() {
  if (!logView_) {
    logView_ = new frmLogView();
    logView_->setAttribute(Qt::WA_DeleteOnClose);
  }
  logView_->show();
  logView_->raise();
  logView_->activateWindow();
}

void frmServer::mnuPopupmenu_Click(int index) {
  switch (index) {
    case 1:
      if (onShowMainWindow) onShowMainWindow();
      break;
    case 2: ShowLogWindow(); break;
    case 4:
      menu_->setEnabled(false);
      if (mainWindowVisible && mainWindowVisible() && onEscapeMainWindow) onEscapeMainWindow();
      Form_Unload();
      break;
    default: break;
  }
}

void frmServer::Form_Unload() {
  if (unloading_) return;
  unloading_ = true;
  menu_->setEnabled(false);
  movieTimer_.stop();
  collector_.StopServer();
  if (logView_) logView_->close();
  if (onCloseWindows) onCloseWindows();
  if (startSibling) StartSiblings(SiblingsAtExit(), startSibling);
  if (onQuit)
    onQuit();
  else
    QCoreApplication::exit(0);
}

}  // namespace orvane
