/*
 * Shows the retry count list (1 to 10) and the ON/OFF log options, read from Setting. OK writes
 * both back. Outside the wizard it then saves; in the wizard it calls FinishWizard(true) instead,
 * and the page closes only when that succeeds or the save succeeds.
 */
#include "setup/qt/frmLogCollect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "setup/EnvironmentChoices.h"
#include "setup/SetupMessages.h"

namespace orvane {

frmLogCollect::frmLogCollect(SetupWindows& windows)
    : EnvironmentPage(windows, {"その他の設定", "環境設定ウィザード - その他の設定", "完了(&F)", 39}) {
  setObjectName("frmLogCollect");
  auto* retryFrame = new QGroupBox(QString::fromUtf8("通信リトライ回数設定"), this);
  auto* retryLayout = new QHBoxLayout(retryFrame);
  cboRetry = new QComboBox(retryFrame);
  // Entry i holds the text of count i + 1; RetryEntryOf and RetryOfEntry map between counts and
  // entries.
  for (int n = 1; n <= 10; ++n) cboRetry->addItem(QString::number(n));
  retryLayout->addWidget(new QLabel(QString::fromUtf8("回数"), retryFrame));
  retryLayout->addWidget(cboRetry, 1);
  auto* logFrame = new QGroupBox(QString::fromUtf8("通信ログ収集設定"), this);
  auto* logLayout = new QHBoxLayout(logFrame);
  auto* group = new QButtonGroup(this);
  OptionLogCollection[0] = new QRadioButton("ON", logFrame);
  OptionLogCollection[1] = new QRadioButton("OFF", logFrame);
  for (int i = 0; i < 2; ++i) {
    group->addButton(OptionLogCollection[i], i);
    logLayout->addWidget(OptionLogCollection[i]);
  }
  auto* frames = new QHBoxLayout;
  frames->addWidget(retryFrame, 1);
  frames->addWidget(logFrame, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(ButtonRow());

  OptionLogCollection[LogOptionOf(Setting.LogCollection)]->setChecked(true);
  // A stored count that is no whole number from 1 to 10 selects no entry
  // until the user picks one.
  const auto entry = RetryEntryOf(Setting.Retry);
  cboRetry->setCurrentIndex(entry ? *entry : -1);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
}

void frmLogCollect::cmdOK_Click() {
  // Option 0 is ON. Anything else counts as option 1.
  Setting.LogCollection = LogCollectionOf(OptionLogCollection[0]->isChecked() ? 0 : 1);
  // With no entry selected, the stored Retry is kept.
  if (cboRetry->currentIndex() >= 0) Setting.Retry = RetryOfEntry(cboRetry->currentIndex());
  if (!InWizard()) {
    if (!SaveSettingsOrSay()) return;
  } else if (!Windows().FinishWizard(true)) {
    return;
  }
  Unload();
}

// 戻る leads to the sensor page.
void frmLogCollect::cmdPrev_Click() { GoBack(WizardPage::LoadSensor); }

}  // namespace orvane
