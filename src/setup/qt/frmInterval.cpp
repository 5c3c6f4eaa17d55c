/*
 * Shows the three interval options and the collection cycle list, both read from Setting. OK
 * writes them back and saves, restoring both old values if the save fails. On success it tells the
 * main window and the collector, then, in the wizard, moves on to the Revise page. The base page
 * is given the two window titles and the OK caption.
 */
#include "setup/qt/frmInterval.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "server/Collector.h"
#include "setup/EnvironmentChoices.h"
#include "setup/SetupMessages.h"

namespace orvane {

frmInterval::frmInterval(SetupWindows& windows)
    : EnvironmentPage(windows,
                      {"観測間隔/収集周期設定", "環境設定ウィザード - 観測間隔/収集周期設定", "次へ(&N)", 189}) {
  setObjectName("frmInterval");
  // This page is the first one: it has no 戻る.
  cmdPrev->hide();

  auto* intervalFrame = new QGroupBox(QString::fromUtf8("観測間隔設定"), this);
  auto* intervalLayout = new QVBoxLayout(intervalFrame);
  // The button group makes the three options exclusive, with ids 0 to 2 matching the option
  // indices.
  auto* group = new QButtonGroup(this);
  const char* captions[] = {"10分", "30分", "60分"};
  for (int i = 0; i < 3; ++i) {
    OptionInterval[i] = new QRadioButton(QString::fromUtf8(captions[i]), intervalFrame);
    group->addButton(OptionInterval[i], i);
    intervalLayout->addWidget(OptionInterval[i]);
  }
  auto* cycleFrame = new QGroupBox(QString::fromUtf8("収集周期設定"), this);
  auto* cycleLayout = new QHBoxLayout(cycleFrame);
  ComboCycle = new QComboBox(cycleFrame);
  cycleLayout->addWidget(new QLabel(QString::fromUtf8("周期"), cycleFrame));
  cycleLayout->addWidget(ComboCycle, 1);
  auto* frames = new QHBoxLayout;
  frames->addWidget(intervalFrame);
  frames->addWidget(cycleFrame, 1, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(ButtonRow());

  // A stored interval outside "0" to "2" selects no option until the user
  // picks one.
  if (auto option = IntervalOptionOf(Setting.Interval)) OptionInterval[*option]->setChecked(true);
  // The list items come from CollectCycle::Texts in their given order, and CycleItemOf maps the
  // stored cycle to its item index.
  for (const std::string& item : CollectCycle::Texts()) ComboCycle->addItem(QString::fromStdString(item));
  ComboCycle->setCurrentIndex(CycleItemOf(Setting.ReadCycle));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// The choice is applied (status bar, links) only once it is saved; a save
// that fails leaves the settings record as it was.
void frmInterval::cmdOK_Click() {
  const RecordInterval interval = Setting.Interval;
  const CollectCycle cycle = Setting.ReadCycle;
  // With no option checked, Setting.Interval keeps its stored value.
  for (int i = 0; i < 3; ++i)
    if (OptionInterval[i]->isChecked()) Setting.Interval = IntervalOfOption(i);
  Setting.ReadCycle = CycleOfItem(ComboCycle->currentIndex());
  if (!SaveSettingsOrSay()) {
    Setting.Interval = interval;
    Setting.ReadCycle = cycle;
    return;
  }
  SetupHost& host = Windows().Host();
  // The status-bar display is refreshed only when the main window is loaded and has registered a
  // callback.
  if (MainWindowLoaded() && host.showIntervalAndCycle) host.showIntervalAndCycle();
  if (host.collector) host.collector->SetReadCycle();
  // In the wizard, the next page is shown before this one unloads.
  if (InWizard()) Windows().ShowPage(WizardPage::Revise);
  Unload();
}

}  // namespace orvane
