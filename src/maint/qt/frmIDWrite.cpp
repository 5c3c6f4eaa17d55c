/*
 * Builds the ID-writing dialog, used on its own or as a wizard page, which writes a group and
 * station number to a station over a serial port. On its own, the user picks the group and station
 * from lists. As a wizard page, the target comes from the settings, and 書き込み and スキップ step through
 * the stations in order. cmdWrite_Click stops the collector's links once, before the first write,
 * and Restart starts them again on leaving if they were stopped, except on a first run. writing_
 * blocks every way out during a write, and leaving_ lets the final close through without asking
 * again.
 */
#include "maint/qt/frmIDWrite.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Helpers.h"
#include "app/ListPositions.h"
#include "app/Settings.h"
#include "maint/IdWriting.h"
#include "platform/MessageBox.h"
#include "platform/qt/ElidedWidgets.h"
#include "server/Collector.h"

namespace orvane {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A label with a white background in a sunken box, as the fields of the
// target are shown.
void ShowAsField(QLabel* l) {
  // Filling the background with a white Window colour makes the label look like a field.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  l->setMargin(1);
}

// A name field: as wide as the lists beside it, a long name cut with "…".
QLabel* NameField(QWidget* parent) {
  auto* l = new platform::ElidedLabel(parent);
  ShowAsField(l);
  l->setMinimumWidth(180);
  return l;
}

// A number field wide enough for two digits and its box on every side.
QLabel* IdField(QWidget* parent) {
  auto* l = new QLabel(parent);
  ShowAsField(l);
  l->setAlignment(Qt::AlignCenter);
  // Two digits, plus the frame and margin on both sides, plus 12 pixels to spare.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance("00") + 2 * l->frameWidth() + 2 * l->margin() + 12);
  return l;
}

// For example, 3 gives "03", and 0 (no target) gives "--".
std::string TwoDigitsOrDashes(int n) { return n > 0 ? FormatTwoDigits(n) : "--"; }

}  // namespace

frmIDWrite::frmIDWrite(Collector* collector, bool wizardMode, platform::DesktopEvents* desktop, QWidget* parent,
                       platform::SerialPortFactory* ports, platform::TimerFactory* timers)
    : QDialog(parent), collector_(collector), wizard_(wizardMode), desktop_(desktop), console_(ports, timers) {
  setObjectName("frmIDWrite");

  Label1 =
      new QLabel(QString::fromUtf8("シリアルケーブルを用いて、下記のプルベット本体へのID書き込みを行います。"), this);
  lblTarget = new QLabel(QString::fromUtf8("ターゲット："), this);
  Label3 = new QLabel(QString::fromUtf8("グループ名"), this);
  cboGroupName = new platform::ElidedComboBox(this);
  lblGroupName = NameField(this);
  auto* Label6 = new QLabel("ID", this);
  lblGroupID = IdField(this);
  Label5 = new QLabel(QString::fromUtf8("プルベット名"), this);
  cboPluvetName = new platform::ElidedComboBox(this);
  lblPluvetName = NameField(this);
  auto* Label4 = new QLabel("ID", this);
  lblPluvetID = IdField(this);
  Label2 = new QLabel(QString::fromUtf8("COMポート選択"), this);
  cboComPort = new QComboBox(this);
  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setStyleSheet("color: #0000FF;");
  lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblMessage->setMinimumSize(420, 120);
  cmdWrite = new QPushButton(QString::fromUtf8("書き込み(&W)"), this);
  cmdSkip = new QPushButton(QString::fromUtf8("スキップ(&S)"), this);
  cmdPrev = new QPushButton(QString::fromUtf8("戻る(&B)"), this);
  cmdFinish = new QPushButton(QString::fromUtf8("完了(&F)"), this);
  cmdCancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ(&C)"), this);
  cmdHelp = new QPushButton(QString::fromUtf8("ヘルプ(&H)"), this);
  // No button becomes the default, so Enter presses none of them.
  for (QPushButton* b : {cmdWrite, cmdSkip, cmdPrev, cmdFinish, cmdCancel, cmdHelp}) b->setAutoDefault(false);

  auto* target = new QGridLayout();
  target->addWidget(Label3, 0, 0);
  target->addWidget(cboGroupName, 0, 1);
  // The combo and the name field share one cell; Form_Load shows only the one that fits the mode.
  target->addWidget(lblGroupName, 0, 1);
  target->addWidget(Label6, 0, 2);
  target->addWidget(lblGroupID, 0, 3);
  target->addWidget(Label5, 1, 0);
  target->addWidget(cboPluvetName, 1, 1);
  target->addWidget(lblPluvetName, 1, 1);
  target->addWidget(Label4, 1, 2);
  target->addWidget(lblPluvetID, 1, 3);
  target->setColumnStretch(1, 1);
  target->setColumnMinimumWidth(0, 90);
  auto* com = new QHBoxLayout();
  com->addWidget(Label2);
  com->addWidget(cboComPort);
  com->addStretch(1);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(cmdWrite);
  buttons->addWidget(cmdSkip);
  buttons->addStretch(1);
  buttons->addWidget(cmdPrev);
  buttons->addWidget(cmdFinish);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdHelp);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Label1);
  column->addSpacing(6);
  column->addWidget(lblTarget);
  column->addLayout(target);
  column->addSpacing(6);
  column->addLayout(com);
  column->addWidget(lblMessage, 1);
  column->addLayout(buttons);

  connect(cboGroupName, &QComboBox::activated, this, [this] { cboGroupName_Click(); });
  connect(cboPluvetName, &QComboBox::activated, this, [this] { cboPluvetName_Click(); });
  connect(cboComPort, &QComboBox::activated, this, [this] { cboComPort_Click(); });
  connect(cmdWrite, &QPushButton::clicked, this, [this] { cmdWrite_Click(); });
  connect(cmdSkip, &QPushButton::clicked, this, [this] { cmdSkip_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
  connect(cmdFinish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (onHelp) onHelp(26);
  });
  if (desktop_)
    desktopListener_ =
        desktop_->AddDeviceRemovedListener([this](const std::string&) { console_->DeviceRemoveComplete(); });
  // As a wizard page the window deletes itself when closed, and the factory builds a new one for
  // each visit.
  if (wizard_) setAttribute(Qt::WA_DeleteOnClose);
  Form_Load();
}

frmIDWrite::~frmIDWrite() {
  if (desktop_) desktop_->RemoveDeviceRemovedListener(desktopListener_);
  console_->StopComm();
}

void frmIDWrite::Form_Load() {
  {
    // Filling the list would otherwise signal index changes.
    const QSignalBlocker block(cboComPort);
    for (int n = 1; n <= 20; ++n) cboComPort->addItem(QString("COM%1").arg(n));
  }
  if (wizard_) {
    setWindowTitle(QString::fromUtf8("プルベット接続ウィザード - ID書き込み"));
    // In the wizard, the links are stopped before the first write unless this is the program's
    // first run. On its own, the window always stops them before its first write.
    serverStopPending_ = !Setting.RunFirst;
    cmdFinish->setText(QString::fromUtf8("次へ(&N)"));
    // 次へ stays off until cmdSkip_Click finds no station left.
    cmdFinish->setEnabled(false);
  } else {
    setWindowTitle(QString::fromUtf8("ID書き込み"));
    serverStopPending_ = true;
    cmdFinish->setText(QString::fromUtf8("完了(&F)"));
  }
  lblGroupName->setVisible(wizard_);
  lblPluvetName->setVisible(wizard_);
  cboGroupName->setVisible(!wizard_);
  cboPluvetName->setVisible(!wizard_);
  cmdCancel->setVisible(wizard_);
  cmdPrev->setVisible(wizard_);
  cmdSkip->setVisible(wizard_);
  // No target and no port until the code below chooses them.
  group_ = station_ = comPort_ = 0;

  bool configured = false;
  if (wizard_) {
    // stationNo 0 means the settings name no station, which leaves 書き込み off.
    const StationNumbers first = FirstStationToWrite(Setting);
    ShowGroup(first.groupNo);
    ShowStation(first.stationNo);
    configured = first.stationNo != 0;
    cmdWrite->setEnabled(configured);
  } else {
    {
      const QSignalBlocker block(cboGroupName);
      // List positions from 1 are mapped to group numbers until the mapping gives 0, so combo
      // index 0 is list position 1.
      for (int i = 1; GroupNoFromListIndex(i) != 0; ++i)
        cboGroupName->addItem(Text(Setting.Groups[GroupNoFromListIndex(i)].Name));
    }
    configured = cboGroupName->count() > 0;
    ShowGroup(0);
    ShowStation(0);
    // Off until cboGroupName_Click finds a station in the chosen group.
    cmdWrite->setEnabled(false);
    if (configured) {
      cboGroupName->setCurrentIndex(0);
      // Called directly, as activated does not fire for an index set in code.
      cboGroupName_Click();
    }
  }
  cboComPort->setCurrentIndex(0);
  // Sets comPort_ to 1 and shows the connect message; NotConfigured then replaces it when there is
  // nothing to write.
  cboComPort_Click();
  if (!configured) SetMessage(id_write_text::NotConfigured(wizard_));
}

void frmIDWrite::SetMessage(const std::string& text) { lblMessage->setText(Text(text)); }

void frmIDWrite::ShowGroup(int groupNo) {
  group_ = groupNo;
  lblGroupID->setText(Text(TwoDigitsOrDashes(groupNo)));
  lblGroupName->setText(groupNo > 0 ? Text(Setting.Groups[groupNo].Name) : QString());
}

void frmIDWrite::ShowStation(int stationNo) {
  // A station is only shown under a group; without one it reads "--".
  station_ = group_ > 0 ? stationNo : 0;
  lblPluvetID->setText(Text(TwoDigitsOrDashes(station_)));
  lblPluvetName->setText(station_ > 0 ? Text(Setting.Groups[group_].Pluvets[station_].Name) : QString());
}

void frmIDWrite::cboGroupName_Click() {
  ShowGroup(GroupNoFromListIndex(cboGroupName->currentIndex() + 1));
  {
    const QSignalBlocker block(cboPluvetName);
    cboPluvetName->clear();
    // The loop stops at once when the group is 0, and otherwise at the first list position that
    // maps to no station.
    for (int i = 1; group_ > 0 && PluvetNoFromListIndex(group_, i) != 0; ++i)
      cboPluvetName->addItem(Text(Setting.Groups[group_].Pluvets[PluvetNoFromListIndex(group_, i)].Name));
  }
  // A group without stations names no station: nothing can be written.
  ShowStation(0);
  if (cboPluvetName->count() > 0) {
    cboPluvetName->setCurrentIndex(0);
    cboPluvetName_Click();
  }
  // 書き込み follows both a chosen station and the port list. After a successful write the port list
  // stays off, so picking another group leaves 書き込み off too.
  if (!writing_) cmdWrite->setEnabled(station_ > 0 && cboComPort->isEnabled());
}

void frmIDWrite::cboPluvetName_Click() {
  if (group_ > 0) ShowStation(PluvetNoFromListIndex(group_, cboPluvetName->currentIndex() + 1));
}

void frmIDWrite::cboComPort_Click() {
  SetMessage(id_write_text::Connect());
  // Index 0 is COM1.
  comPort_ = cboComPort->currentIndex() + 1;
}

void frmIDWrite::cmdWrite_Click() {
  // A click during a write, or with no station, does nothing.
  if (writing_ || station_ == 0) return;
  writing_ = true;
  cmdWrite->setEnabled(false);
  SetMessage(id_write_text::Writing());
  // Every way out and every choice is locked while the station is written.
  for (QWidget* w : {static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdFinish), static_cast<QWidget*>(cmdPrev),
                     static_cast<QWidget*>(cmdSkip), static_cast<QWidget*>(cboComPort),
                     static_cast<QWidget*>(cboGroupName), static_cast<QWidget*>(cboPluvetName)})
    w->setEnabled(false);
  // The links are stopped only once per window; Restart relies on this flag being false to start
  // them again.
  if (serverStopPending_) {
    if (collector_) collector_->StopServer();
    serverStopPending_ = false;
  }
  const IdWriteResult result =
      WriteStationIds(*console_, comPort_, {group_, station_}, [this] { SetMessage(id_write_text::Verifying()); });
  if (result.ok) {
    SetMessage(id_write_text::Done(wizard_));
    if (wizard_) {
      cmdCancel->setEnabled(true);
      cmdPrev->setEnabled(true);
      cmdSkip->setEnabled(true);
      // After success, スキップ reads 確認 and moves on to the next station just as skipping does.
      cmdSkip->setText(QString::fromUtf8("確認(&C)"));
    } else {
      cmdFinish->setEnabled(true);
    }
  } else {
    SetMessage(id_write_text::Failed(wizard_, result.reason));
    if (wizard_) {
      cmdCancel->setEnabled(true);
      cmdPrev->setEnabled(true);
      cmdSkip->setEnabled(true);
    } else {
      cmdFinish->setEnabled(true);
    }
    // A failed write may be tried again: 書き込み and the port list come back, while after a success
    // they stay off.
    cmdWrite->setEnabled(true);
    cboComPort->setEnabled(true);
  }
  cboGroupName->setEnabled(true);
  cboPluvetName->setEnabled(true);
  writing_ = false;
}

void frmIDWrite::cmdSkip_Click() {
  if (!wizard_ || writing_) return;
  // The station after the current one in the settings' order; stationNo 0 means none is left.
  const StationNumbers next = NextStationToWrite(Setting, {group_, station_});
  if (next.stationNo != 0) {
    ShowGroup(next.groupNo);
    ShowStation(next.stationNo);
    SetMessage(id_write_text::Connect());
    cmdWrite->setEnabled(true);
    cmdSkip->setText(QString::fromUtf8("スキップ(&S)"));
    return;
  }
  // None left: the target is cleared and only 次へ leads on.
  ShowGroup(0);
  ShowStation(0);
  SetMessage(id_write_text::AllDone());
  cmdWrite->setEnabled(false);
  cmdSkip->setEnabled(false);
  cmdFinish->setEnabled(true);
  cboComPort->setEnabled(false);
}

// The links this window stopped start again when it is left, except on the
// first run, where no link ran.
void frmIDWrite::Restart() {
  // serverStopPending_ is false either because this window stopped the links or because no stop
  // was asked on a first run; RunFirst tells the two apart.
  if (!serverStopPending_ && !Setting.RunFirst && collector_) collector_->StartServer();
}

void frmIDWrite::Leave() {
  // Set first, so the closeEvent that close() raises is accepted without asking.
  leaving_ = true;
  if (wizard_) {
    close();
  } else {
    accept();
  }
}

void frmIDWrite::cmdFinish_Click() {
  if (writing_) return;
  Restart();
  // The next page is asked for before this one closes, which in the wizard deletes it.
  if (wizard_ && onNext) onNext();
  Leave();
}

void frmIDWrite::cmdPrev_Click() {
  if (!wizard_ || writing_) return;
  // The previous page is shown first; then the links start again and this page closes.
  if (onPrev) onPrev();
  Restart();
  Leave();
}

bool frmIDWrite::ConfirmWizardEnd() {
  // Only OK ends the wizard; Cancel keeps the page open.
  return platform::ShowMessage("プルベット接続ウィザードを終了しますか？", "終了確認", platform::MsgIcon::Question,
                               platform::MsgButtons::OkCancel) == platform::MsgResult::Ok;
}

void frmIDWrite::cmdCancel_Click() {
  if (!wizard_ || writing_) return;
  if (!ConfirmWizardEnd()) return;
  Restart();
  Leave();
  // Called after close(). With WA_DeleteOnClose the deletion is deferred to the event loop, so the
  // member is still usable here.
  if (onWizardEnded) onWizardEnded();
}

// Esc in the wizard is キャンセル with its confirmation, and only while that button is enabled; on its
// own, Esc leaves directly.
void frmIDWrite::reject() {
  if (writing_) return;
  if (wizard_) {
    if (cmdCancel->isEnabled()) cmdCancel_Click();
    return;
  }
  Restart();
  Leave();
}

void frmIDWrite::closeEvent(QCloseEvent* e) {
  // A close raised by Leave was already decided.
  if (leaving_) {
    e->accept();
    return;
  }
  // No closing while a station is being written; in the wizard only when the
  // user confirms the end of the wizard.
  if (writing_ || (wizard_ && !ConfirmWizardEnd())) {
    e->ignore();
    return;
  }
  // The close box leaves as キャンセル does: the links start again, and the wizard is told it has
  // ended.
  Restart();
  leaving_ = true;
  e->accept();
  if (wizard_ && onWizardEnded) onWizardEnded();
}

}  // namespace orvane
