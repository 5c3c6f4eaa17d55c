#include "mainwin/qt/frmTop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "app/Settings.h"
#include "app/qt/VersionText.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmDataFolder.h"
#include "mainwin/ViewState.h"
#include "server/Collector.h"
#include "server/qt/frmServer.h"
#include "store/EventLog.h"

namespace orvane {

frmTop::frmTop(Collector* collector) : collector_(collector) {
  setObjectName("frmTop");
  setWindowTitle(QString::fromUtf8(kProductTitle));
  resize(1024, 720);
  staBar = new QLabel(this);
  statusBar()->addWidget(staBar, 1);

  QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
  file->addAction(QString::fromUtf8("データ格納フォルダ(&D)..."), this, [this] { OpenDataFolder(); });
  file->addSeparator();
  file->addAction(QString::fromUtf8("終了(&X)"), this, [this] { close(); });
  QMenu* help = menuBar()->addMenu(QString::fromUtf8("ヘルプ(&H)"));
  help->addAction(QString::fromUtf8("目次(&C)"), this, [this] {
    if (onHelp) onHelp(0);
  });
  help->addSeparator();
  help->addAction(QString::fromUtf8("バージョン情報(&A)"), this, [this] { OpenAbout(); });

  Timer1.setInterval(10000);
  QObject::connect(&Timer1, &QTimer::timeout, this, [this] { RefreshView(); });
  Timer1.start();

  // Form_Load: old log files go once when the window loads.
  LogRetentionDays = 90;
  DeleteOldLogs();
  if (collector_) collector_->AddListener(this);
}

frmTop::~frmTop() {
  if (collector_) collector_->RemoveListener(this);
}

void frmTop::StatusText(const std::string& text, StatusKind) { SetStatusText(text); }

void frmTop::CollectingChanged(bool collecting) { SetRefreshInterval(collecting ? 5000 : 10000); }

void frmTop::SetRefreshInterval(int32_t ms) {
  if (Timer1.interval() != ms) Timer1.start(ms);
}

void frmTop::SetStatusText(const std::string& text) { staBar->setText(QString::fromStdString(text)); }

void frmTop::RefreshView() {
  // The views come with the report screens; until then nothing to rebuild.
}

void frmTop::OpenDataFolder() {
  if (server_) server_->frmFlg = true;
  frmDataFolder dlg(this);
  dlg.onFolderChanged = [this](const std::string& folder) {
    ViewDataFolder = folder;
    if (collector_) collector_->ResetDataFolder();
    RefreshView();
  };
  dlg.onHelp = onHelp;
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

void frmTop::OpenAbout() {
  if (server_) server_->frmFlg = true;
  frmAbout dlg(this);
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

void frmTop::CloseByCode() {
  if (server_) {
    if (!Setting.ServerAllowed) {
      server_->Form_Unload();
      return;
    }
    if (Setting.ReadCycle.IsManual()) {
      if (collector_) collector_->StopServer();
      server_->Form_Unload();
      return;
    }
  }
  QApplication::quit();
}

void frmTop::closeEvent(QCloseEvent* e) {
  // With an automatic cycle the collector keeps running behind its
  // notification icon; the window only hides. Without an icon to bring it
  // back, closing ends the program as with a manual cycle.
  if (server_ && Setting.ServerAllowed && !Setting.ReadCycle.IsManual() && server_->TrayAvailable() &&
      server_->IconShown()) {
    hide();
    e->ignore();
    return;
  }
  e->accept();
  CloseByCode();
}

}  // namespace orvane
