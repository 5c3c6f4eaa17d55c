/*
 * Builds the manual-mode collection window around a ManualCollectPanel. For its whole life the
 * window is registered with the collector as a listener and as the open collection window; the
 * destructor undoes both in reverse order. Run saves the settings and hands the panel's choice to
 * RunManualCollection. Every way of closing ends in cmdCancel_Click, which asks frmServer to
 * unload.
 */
#include "server/qt/frmCollectWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/qt/ElidedWidgets.h"
#include "server/qt/frmServer.h"

namespace orvane {

frmCollectWindow::frmCollectWindow(Collector& collector, frmServer& server, double now)
    : collector_(collector), server_(server) {
  setObjectName("frmCollectWindow");
  setWindowTitle(QString::fromUtf8("手動収集"));
  panel = new ManualCollectPanel(this);
  cmdCancel = new QPushButton(QString::fromUtf8("終了(&X)"), this);
  cmdRun = new QPushButton(QString::fromUtf8("実行(&R)"), this);
  cmdHelp = new QPushButton(QString::fromUtf8("ヘルプ(&H)"), this);
  // A long status text is cut with "…" (whole in the tip), so the window
  // keeps its width when the link starts talking.
  Label3 = new platform::ElidedLabel(this);
  Label3->setObjectName("Label3");
  Label3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label3->setMinimumHeight(22);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdRun);
  buttons->addWidget(cmdHelp);
  auto* column = new QVBoxLayout(this);
  column->addWidget(panel);
  column->addLayout(buttons);
  column->addWidget(Label3);
  connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp(190);
  });
  // The panel's default date and hour come from the time handed to the constructor.
  panel->Load(now);

  collector_.AddListener(this);
  collector_.SetCollectWindowOpen(true);
}

frmCollectWindow::~frmCollectWindow() {
  collector_.SetCollectWindowOpen(false);
  collector_.RemoveListener(this);
}

void frmCollectWindow::StatusText(const std::string& text, StatusKind kind) {
  // Only link status reaches the status line; status of any other kind is ignored.
  if (kind == StatusKind::kLink) Label3->setText(QString::fromStdString(text));
}

void frmCollectWindow::cmdRun_Click() {
  // Saving first keeps the panel's choices, already written into the settings, for the next start.
  SaveSettings();
  // The schedule goes on beside the request; the window stays open for the
  // next one, whatever became of this one.
  ManualCollectHooks hooks;
  hooks.marksManual = false;
  RunManualCollection(collector_, panel->Choice(), hooks, platform::NowLocalDate());
}

void frmCollectWindow::cmdCancel_Click() {
  // closing_ lets Form_Unload be asked at most once, even if the close event comes back while
  // unloading is under way.
  if (closing_) return;
  closing_ = true;
  server_.Form_Unload();
}

void frmCollectWindow::keyPressEvent(QKeyEvent* e) {
  // Esc presses "終了(&X)".
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // Going through click() runs the same path as pressing the button.
    cmdCancel->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void frmCollectWindow::closeEvent(QCloseEvent* e) {
  // The event is accepted at once; ending the program is left to cmdCancel_Click.
  e->accept();
  cmdCancel_Click();
}

}  // namespace orvane
