#include "server/qt/frmCollectWindow.h"

#include <QCloseEvent>
#include <QGridLayout>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "server/qt/frmServer.h"

namespace orvane {

frmCollectWindow::frmCollectWindow(frmServer& server) : server_(server) {
  setObjectName("frmCollectWindow");
  setWindowTitle(QString::fromUtf8("手動収集"));
  chkLast = new QCheckBox(QString::fromUtf8("最新まで"), this);
  cboYear = new QComboBox(this);
  cboMonth = new QComboBox(this);
  cboDay = new QComboBox(this);
  cboTime = new QComboBox(this);
  const CivilDateTime now = SplitLocalDate(platform::NowLocalDate());
  for (int y = 1999; y <= now.Year + 1; ++y) cboYear->addItem(QString::number(y));
  for (int m = 1; m <= 12; ++m) cboMonth->addItem(QString::fromStdString(FormatTwoDigits(m)));
  for (int d = 1; d <= 31; ++d) cboDay->addItem(QString::fromStdString(FormatTwoDigits(d)));
  for (int h = 1; h <= 24; ++h) cboTime->addItem(QString::fromStdString(FormatTwoDigits(h) + ":00"));
  cboYear->setCurrentText(QString::number(now.Year));
  cboMonth->setCurrentIndex(now.Month - 1);
  cboDay->setCurrentIndex(now.Day - 1);
  cboTime->setCurrentIndex(now.Hour == 0 ? 23 : now.Hour - 1);
  cmdRun = new QPushButton(QString::fromUtf8("収集開始(&S)"), this);
  cmdCancel = new QPushButton(QString::fromUtf8("終了(&X)"), this);
  cmdCancel->setShortcut(Qt::Key_Escape);
  Label3 = new QLabel(this);
  Label3->setObjectName("Label3");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QString::fromUtf8("年"), this), 0, 0);
  grid->addWidget(cboYear, 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("月"), this), 0, 2);
  grid->addWidget(cboMonth, 0, 3);
  grid->addWidget(new QLabel(QString::fromUtf8("日"), this), 0, 4);
  grid->addWidget(cboDay, 0, 5);
  grid->addWidget(new QLabel(QString::fromUtf8("時刻"), this), 0, 6);
  grid->addWidget(cboTime, 0, 7);
  grid->addWidget(chkLast, 1, 0, 1, 4);
  grid->addWidget(cmdRun, 1, 6);
  grid->addWidget(cmdCancel, 1, 7);
  grid->addWidget(Label3, 2, 0, 1, 8);
  connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  server_.chosenCollectTime = [this] { return Choice(); };
  server_.collectWindowStatus = [this](const std::string& t) { Label3->setText(QString::fromStdString(t)); };
}

frmCollectWindow::~frmCollectWindow() {
  server_.chosenCollectTime = nullptr;
  server_.collectWindowStatus = nullptr;
}

CollectChoice frmCollectWindow::Choice() const {
  CollectChoice c;
  c.chkLast = chkLast->isChecked() ? 1 : 0;
  c.year = cboYear->currentText().toStdString();
  c.month = cboMonth->currentText().toStdString();
  c.day = cboDay->currentText().toStdString();
  c.time = cboTime->currentText().toStdString();
  return c;
}

void frmCollectWindow::cmdRun_Click() {
  // Everything after the newest stored record of every group.
  server_.RemoveJobAll();
  server_.ManualReadAll();
}

void frmCollectWindow::cmdCancel_Click() {
  if (closing_) return;
  closing_ = true;
  server_.StopServer();
  server_.Form_Unload();
}

void frmCollectWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  cmdCancel_Click();
}

}  // namespace orvane
