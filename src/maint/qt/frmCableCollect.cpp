/*
 * Builds the cable-collection dialog and runs one salvage transfer at a time from it. Loading
 * stops the collector's links and fills the date, hour and port lists. 実行 disables the controls
 * and hands the chosen port and range to ReadCable, with hooks that update the message and the
 * progress bar; the controls come back when it returns. During a run the same button aborts
 * through CableAbort, and a device removal does the same and logs a failure line. Leaving by 終了,
 * Esc or the close box starts the links again once, guarded by exiting_.
 */
#include "maint/qt/frmCableCollect.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "maint/CableFlags.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "server/Collector.h"

namespace orvane {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Days of a month as the lists give them: February has 29 in every year
// divisible by 4.
int ListedDays(int year, int month) {
  // Month lengths of a common year, January first.
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 == 0) return 29;
  // For example, ListedDays(2020, 2) is 29, ListedDays(2021, 2) is 28, and a month outside 1..12,
  // such as 13, gives 31.
  return month >= 1 && month <= 12 ? kDays[month - 1] : 31;
}

}  // namespace

frmCableCollect::frmCableCollect(Collector* collector, platform::DesktopEvents* desktop, QWidget* parent,
                                 platform::SerialPortFactory* ports, platform::TimerFactory* timers)
    : QDialog(parent), collector_(collector), desktop_(desktop), console_(ports, timers) {
  setObjectName("frmCableCollect");
  setWindowTitle(QString::fromUtf8("有線収集"));

  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setMinimumHeight(72);
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setWordWrap(true);
  picProgressBar = new PictureBox(this);
  picProgressBar->setObjectName("picProgressBar");
  picProgressBar->setMinimumHeight(22);
  // The layout sizes the box when the window is shown: the bar is drawn
  // again on the new picture.
  picProgressBar->onResize = [this] { Progress.mRefresh(); };

  fraComPort = new QGroupBox(QString::fromUtf8("COMポート"), this);
  cboComPort = new QComboBox(fraComPort);
  cboComPort->setObjectName("cboComPort");
  auto* comLayout = new QHBoxLayout(fraComPort);
  comLayout->addWidget(cboComPort);
  comLayout->addStretch(1);

  fraTimeRange = new QGroupBox(this);
  const char* const kRanges[] = {"前回の続き", "時刻指定", "最新10分間データ"};
  for (int i = 0; i < 3; ++i) {
    optTimeRange[i] = new QRadioButton(QString::fromUtf8(kRanges[i]), fraTimeRange);
    // Each button passes its own index, in the same order Choice uses to turn the checked button
    // into a SalvageRange.
    connect(optTimeRange[i], &QRadioButton::clicked, this, [this, i] { optTimeRange_Click(i); });
  }
  lblYear = new QLabel(QString::fromUtf8("年"), fraTimeRange);
  lblMonth = new QLabel(QString::fromUtf8("月"), fraTimeRange);
  lblDay = new QLabel(QString::fromUtf8("日"), fraTimeRange);
  lblTime = new QLabel(QString::fromUtf8("ブロック時刻"), fraTimeRange);
  cboYear = new QComboBox(fraTimeRange);
  cboMonth = new QComboBox(fraTimeRange);
  cboDay = new QComboBox(fraTimeRange);
  cboTime = new QComboBox(fraTimeRange);
  chkLast = new QCheckBox(QString::fromUtf8("最新まで"), fraTimeRange);
  auto* range = new QGridLayout(fraTimeRange);
  range->addWidget(optTimeRange[0], 0, 0, 1, 8);
  range->addWidget(optTimeRange[1], 1, 0, 1, 8);
  auto* when = new QHBoxLayout();
  when->addSpacing(20);
  for (auto [list, label] : {std::pair{cboYear, lblYear}, {cboMonth, lblMonth}, {cboDay, lblDay}}) {
    when->addWidget(list);
    when->addWidget(label);
  }
  when->addSpacing(12);
  when->addWidget(lblTime);
  when->addWidget(cboTime);
  when->addSpacing(12);
  when->addWidget(chkLast);
  when->addStretch(1);
  range->addLayout(when, 2, 0, 1, 8);
  range->addWidget(optTimeRange[2], 3, 0, 1, 8);

  cmdRun = new QPushButton(QString::fromUtf8("実行(&R)"), this);
  cmdExit = new QPushButton(QString::fromUtf8("終了(&X)"), this);
  cmdHelp = new QPushButton(QString::fromUtf8("ヘルプ(&H)"), this);
  cmdRun->setObjectName("cmdRun");
  // No button becomes the dialog's default, so Enter in a list neither starts nor ends a run.
  cmdRun->setAutoDefault(false);
  cmdExit->setAutoDefault(false);
  cmdHelp->setAutoDefault(false);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(cmdRun);
  buttons->addWidget(cmdExit);
  buttons->addWidget(cmdHelp);

  auto* column = new QVBoxLayout(this);
  column->addWidget(lblMessage);
  column->addWidget(picProgressBar);
  column->addWidget(fraComPort);
  column->addWidget(fraTimeRange);
  column->addLayout(buttons);

  // activated fires only on a user's choice, not when the code sets an index, so Form_Load's
  // presets do not refill the days.
  connect(cboYear, &QComboBox::activated, this, [this] { cboYear_Click(); });
  connect(cboMonth, &QComboBox::activated, this, [this] { cboMonth_Click(); });
  // The chosen index is kept in CableComIndex, which Form_Load reads to preselect the port next
  // time.
  connect(cboComPort, &QComboBox::activated, this, [this](int i) { CableComIndex = i; });
  connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp(115);
  });
  // The listener id is kept so the destructor can unregister this window.
  if (desktop_)
    desktopListener_ = desktop_->AddDeviceRemovedListener([this](const std::string& device) { DeviceRemoved(device); });
  Form_Load();
}

frmCableCollect::~frmCableCollect() {
  // Unregisters first, so no removal report reaches a window being destroyed, then stops the
  // console's communication.
  if (desktop_) desktop_->RemoveDeviceRemovedListener(desktopListener_);
  console_->StopComm();
}

void frmCableCollect::Form_Load() {
  // The links stay stopped while the window is open; cmdExit_Click and closeEvent start them
  // again.
  if (collector_) collector_->StopServer();
  lblMessage->setText(QString::fromUtf8(kConnectCableText));
  optTimeRange[0]->setChecked(true);
  optTimeRange_Click(0);
  const CivilDateTime now = SplitLocalDate(platform::NowLocalDate());
  {
    // No list emits a signal while the lists are filled and preset.
    const QSignalBlocker a(cboYear), b(cboMonth), c(cboDay), d(cboTime), e(cboComPort);
    for (int y = 2003; y <= now.Year; ++y) cboYear->addItem(QString::number(y));
    cboYear->setCurrentIndex(cboYear->count() - 1);
    for (int m = 1; m <= 12; ++m) cboMonth->addItem(Text(FormatTwoDigits(m)));
    // Index 0 is "01", so the current month is at month minus one.
    cboMonth->setCurrentIndex(now.Month - 1);
    // The days are listed for the current month before today is selected, so now.Day - 1 is a
    // valid index.
    FillDays(ListedDays(now.Year, now.Month));
    cboDay->setCurrentIndex(now.Day - 1);
    for (int h = 1; h <= 24; ++h) cboTime->addItem(Text(FormatTwoDigits(h) + ":00"));
    // The end of the current hour: at 14:35 the block 15:00.
    cboTime->setCurrentIndex(now.Hour);
    for (int n = 1; n <= 20; ++n) cboComPort->addItem(QString("COM%1").arg(n));
    // A remembered index outside 1..19 falls back to index 0, COM1.
    cboComPort->setCurrentIndex(CableComIndex > 0 && CableComIndex < 20 ? CableComIndex : 0);
  }
  chkLast->setChecked(true);
  // DeviceRemoved aborts only while CableRunning is true.
  CableRunning = false;
  // The target is given first so that each later setter draws on it; setPMax then makes 100 the
  // box's scale in both directions.
  Progress.setPTarget(picProgressBar);
  Progress.setPMax(100);
  Progress.setPValue(0);
  Progress.setPValueVisible(true);
  // setPBarStyle also applies the maximum as the scale again and redraws.
  Progress.setPBarStyle(0);
  Progress.setPUnitString("%");
}

void frmCableCollect::FillDays(int count) {
  // Clearing and refilling would otherwise emit index changes.
  const QSignalBlocker block(cboDay);
  cboDay->clear();
  for (int d = 1; d <= count; ++d) cboDay->addItem(Text(FormatTwoDigits(d)));
  // Any change of year or month selects day 01 again.
  cboDay->setCurrentIndex(0);
}

void frmCableCollect::cboYear_Click() {
  // Only February depends on the year, so other months keep their list, e.g. 2024 with "02" gives
  // 29 days.
  if (cboMonth->currentText() == "02") FillDays(ListedDays(cboYear->currentText().toInt(), 2));
}

void frmCableCollect::cboMonth_Click() {
  // A new month always rebuilds the days: April gives 30 entries with 01 selected.
  FillDays(ListedDays(cboYear->currentText().toInt(), cboMonth->currentIndex() + 1));
}

// Only 時刻指定 (index 1) uses the date, hour and 最新まで controls.
void frmCableCollect::optTimeRange_Click(int index) { EnableRangeLists(index == 1); }

void frmCableCollect::EnableRangeLists(bool on) {
  for (QWidget* w : {static_cast<QWidget*>(cboYear), static_cast<QWidget*>(cboMonth), static_cast<QWidget*>(cboDay),
                     static_cast<QWidget*>(cboTime), static_cast<QWidget*>(chkLast)})
    w->setEnabled(on);
}

void frmCableCollect::SetIdleState() {
  running_ = false;
  cmdRun->setText(QString::fromUtf8("実行(&R)"));
  cmdRun->setEnabled(true);
  cmdExit->setEnabled(true);
  cmdHelp->setEnabled(true);
  for (QRadioButton* o : optTimeRange) o->setEnabled(true);
  // The date controls come back only if 時刻指定 is still checked.
  EnableRangeLists(optTimeRange[1]->isChecked());
  cboComPort->setEnabled(true);
}

void frmCableCollect::SetRunningState() {
  running_ = true;
  cmdRun->setText(QString::fromUtf8("中止(&A)"));
  cmdExit->setEnabled(false);
  cmdHelp->setEnabled(false);
  for (QRadioButton* o : optTimeRange) o->setEnabled(false);
  EnableRangeLists(false);
  cboComPort->setEnabled(false);
}

CableChoice frmCableCollect::Choice() const {
  CableChoice choice;
  // The buttons share a group box, so at most one is checked and its index becomes the range; with
  // none checked, CableChoice's default range stays.
  for (int i = 0; i < 3; ++i)
    if (optTimeRange[i]->isChecked()) choice.range = static_cast<SalvageRange>(i);
  choice.year = cboYear->currentText().toInt();
  choice.month = cboMonth->currentIndex() + 1;
  choice.day = cboDay->currentIndex() + 1;
  // Index 0 is 01:00, so blockHour runs from 1 to 24.
  choice.blockHour = cboTime->currentIndex() + 1;
  choice.toNewest = chkLast->isChecked();
  return choice;
}

CableTransferResult frmCableCollect::ReadCable() {
  CableTransferHooks hooks;
  hooks.showMessage = [this](const std::string& text) { lblMessage->setText(Text(text)); };
  hooks.showProgress = [this](int value) { Progress.setPValue(value); };
  // The main window's followers are passed on as they stand, and may be empty.
  hooks.followStation = followStation;
  hooks.followRecord = followRecord;
  hooks.showRefusal = [](const std::string& text) {
    platform::ShowMessage(text, "エラー", platform::MsgIcon::Exclamation);
  };
  // The port number is index + 1, so index 0 is COM1; files_ is a member and carries over from run
  // to run.
  return orvane::ReadCable(*console_, cboComPort->currentIndex() + 1, Choice(), hooks, files_);
}

void frmCableCollect::cmdRun_Click() {
  if (!running_) {
    // A new run clears any abort left by the previous run or by a removal.
    CableAbort = false;
    // Nothing of the previous run stays: a run refused before it starts
    // leaves the instruction, not the last run's end.
    lblMessage->setText(QString::fromUtf8(kConnectCableText));
    Progress.setPValue(0);
    SetRunningState();
    // While this call runs, running_ is still true, so a click on the button reaches the abort
    // branch below.
    const CableTransferResult result = ReadCable();
    // A run refused before it starts keeps the instruction. Otherwise the end message is built
    // from the current message, the result and any removed device.
    if (result.end != CableTransferResult::End::kNotStarted)
      lblMessage->setText(Text(TransferEndMessage(lblMessage->text().toStdString(), result, removedDevice_)));
    // A device removed before the station had named itself: its line goes
    // to the station's group now that the transfer knows it.
    if (!removedLine_.empty() && result.groupNo >= 1) console_->WriteLog(result.groupNo, removedLine_);
    // Both are cleared whatever the outcome, so nothing carries over into the next run.
    removedLine_.clear();
    removedDevice_.clear();
    SetIdleState();
    return;
  }
  // Abort: the transfer ends at its next request, or its awaited reply ends
  // now; until it has returned nothing else can start.
  CableAbort = true;
  // The button stays off until SetIdleState turns it on when the run returns.
  cmdRun->setEnabled(false);
}

void frmCableCollect::DeviceRemoved(const std::string& device) {
  // The console hears of every removal, whether a transfer is running or not.
  console_->DeviceRemoveComplete();
  if (!CableRunning) return;
  CableAbort = true;
  removedDevice_ = device;
  // The port is named as listed: index 6 gives COM=7.
  const std::string line = "[MAT NG]MAT通信NG(COM=" + std::to_string(cboComPort->currentIndex() + 1) + ")";
  // With no group known yet, the line waits in removedLine_ until cmdRun_Click gets the group from
  // the result.
  if (console_->LogGroupID >= 1)
    console_->WriteLog(console_->LogGroupID, line);
  else
    removedLine_ = line;
  // As with 中止, nothing else can start until the transfer returns.
  cmdRun->setEnabled(false);
}

void frmCableCollect::cmdExit_Click() {
  // 終了 does nothing while a transfer runs.
  if (running_) return;
  // Set before anything else, so any later close event is accepted without starting the links a
  // second time.
  exiting_ = true;
  if (collector_) collector_->StartServer();
  accept();
}

// cmdExit is disabled during a run, so Esc then does nothing.
void frmCableCollect::reject() {
  // Esc is the exit button.
  if (cmdExit->isEnabled()) cmdExit_Click();
}

void frmCableCollect::closeEvent(QCloseEvent* e) {
  if (exiting_) {
    e->accept();
    return;
  }
  // The close box is 終了 while idle and refused while a transfer runs.
  if (running_) {
    e->ignore();
    return;
  }
  // Marked before the links start, so a repeated close is accepted at once.
  exiting_ = true;
  if (collector_) collector_->StartServer();
  e->accept();
}

}  // namespace orvane
