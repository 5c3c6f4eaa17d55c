#include "server/qt/frmCollectWindow.h"

#include <QCloseEvent>
#include <QGridLayout>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "server/qt/frmServer.h"

namespace orvane {

frmCollectWindow::frmCollectWindow(Collector& collector, frmServer& server)
    : collector_(collector), server_(server) {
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

  collector_.AddListener(this);
  collector_.SetCollectWindowOpen(true);
}

frmCollectWindow::~frmCollectWindow() {
  collector_.SetCollectWindowOpen(false);
  collector_.RemoveListener(this);
}

std::optional<ChosenHour> frmCollectWindow::Choice() const {
  const auto end = ChosenHourEnd(cboYear->currentText().toStdString(), cboMonth->currentText().toStdString(),
                                 cboDay->currentText().toStdString(), cboTime->currentText().toStdString());
  if (!end) return std::nullopt;
  return ChosenHour{*end, chkLast->isChecked()};
}

void frmCollectWindow::StatusText(const std::string& text, StatusKind kind) {
  if (kind == StatusKind::kLink) Label3->setText(QString::fromStdString(text));
}

void frmCollectWindow::cmdRun_Click() {
  // Everything after the newest stored record of every group.
  collector_.RemoveJobAll();
  collector_.ManualReadAll();
}

void frmCollectWindow::cmdCancel_Click() {
  if (closing_) return;
  closing_ = true;
  server_.Form_Unload();
}

void frmCollectWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  cmdCancel_Click();
}

}  // namespace orvane
