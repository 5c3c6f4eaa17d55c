#include "server/qt/frmServer.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "app/Settings.h"
#include "platform/MessageBox.h"
#include "platform/qt/ProgramStart.h"
#include "server/ProgramModes.h"

namespace orvane {

namespace {

// The six icon images: normal, warning, error and three animation frames.
QIcon IconPicture(int image) {
  static const QColor kColors[] = {QColor(31, 78, 121), QColor(230, 160, 0), QColor(200, 30, 30),
                                   QColor(40, 140, 200), QColor(60, 170, 220), QColor(90, 200, 240)};
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kColors[(image - 1) % 6]);
  p.setPen(Qt::NoPen);
  int inset = image >= 4 ? 2 * (image - 4) : 0;
  p.drawEllipse(2 + inset, 2 + inset, 28 - 2 * inset, 28 - 2 * inset);
  return QIcon(pix);
}

}  // namespace

frmServer::frmServer(Collector& collector) : collector_(collector) {
  movieTimer_.setInterval(500);
  QObject::connect(&movieTimer_, &QTimer::timeout, this, [this] {
    if (++movieFrame_ > 6) movieFrame_ = 4;
    ShowImage(movieFrame_);
  });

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
    tray_ = new QSystemTrayIcon(IconPicture(1));
    tray_->setToolTip("orvane");
    tray_->setContextMenu(menu_);
    QObject::connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
      if (r == QSystemTrayIcon::DoubleClick && !msgFlg && !frmFlg && !Printing && onShowMainWindow)
        onShowMainWindow();
    });
  }
  platform::SetMessageHooks([this] { msgFlg = true; }, [this] { msgFlg = false; });
  collector_.AddListener(this);
}

frmServer::~frmServer() {
  collector_.RemoveListener(this);
  platform::SetMessageHooks({}, {});
  if (waitCursor_) QApplication::restoreOverrideCursor();
  delete tray_;
  delete menu_;
}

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
  if (tray_ && iconShown_) tray_->setIcon(IconPicture(image));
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

void frmServer::EnableShowMainItem(bool on) { items_[0]->setEnabled(on); }
bool frmServer::ShowMainItemEnabled() const { return items_[0]->isEnabled(); }

void frmServer::mnuPopupmenu_Click(int index) {
  switch (index) {
    case 1:
      if (onShowMainWindow) onShowMainWindow();
      break;
    case 2:
      if (onShowLogWindow) onShowLogWindow();
      break;
    case 4:
      menu_->setEnabled(false);
      collector_.StopServer();
      platform::StartProgramIfExists("redezodor.exe", {"-c"});
      if (!ManualMode && onCloseMainWindow)
        onCloseMainWindow();
      else
        Form_Unload();
      break;
    default:
      break;
  }
}

void frmServer::Form_Unload() {
  platform::StartProgramIfExists("redezodor.exe", {"-c"});
  platform::StartProgramIfExists("PluvetSalvage.exe", {"-close"});
  if (onQuit)
    onQuit();
  else
    QApplication::quit();
}

}  // namespace orvane
