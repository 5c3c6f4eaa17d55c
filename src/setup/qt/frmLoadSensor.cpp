/*
 * Lets the user set the wind and ground-temperature sensor flags of one station at a time. Group
 * and station are chosen from two lists showing only entries whose Enable is -1. shownGroup_ and
 * shownStation_ record which station the two boxes belong to. StoreShown writes the boxes back
 * into that station before another is shown, and OK does the same before saving. The restore
 * callback given to the base page puts back copy_, the kSensorWindowFields snapshot taken at
 * construction.
 */
#include "setup/qt/frmLoadSensor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ListPositions.h"
#include "platform/qt/ElidedWidgets.h"
#include "setup/EnvironmentChoices.h"
#include "setup/SetupMessages.h"

namespace orvane {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

frmLoadSensor::frmLoadSensor(SetupWindows& windows)
    : EnvironmentPage(windows, {"搭載センサー設定", "環境設定ウィザード - 搭載センサー設定", "次へ(&N)", 38},
                      [this] { copy_.RestoreInto(Setting); }),
      copy_(Setting, kSensorWindowFields) {
  setObjectName("frmLoadSensor");
  // Long names are cut with "…", not widening the window.
  cboGroup = new platform::ElidedComboBox(this);
  cboPluvet = new platform::ElidedComboBox(this);
  cboGroup->setMinimumWidth(180);
  cboPluvet->setMinimumWidth(180);
  chkWind = new QCheckBox(QString::fromUtf8("風向/風速センサー"), this);
  chkGroundTemp = new QCheckBox(QString::fromUtf8("地中温度センサー"), this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("グループ名"), this), 0, 0);
  grid->addWidget(new QLabel(QString::fromUtf8("プルベット名"), this), 0, 1);
  grid->addWidget(cboGroup, 1, 0);
  grid->addWidget(cboPluvet, 1, 1);
  grid->addWidget(chkWind, 2, 0, 1, 2);
  grid->addWidget(chkGroundTemp, 3, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(ButtonRow());

  {
    const QSignalBlocker block(cboGroup);
    // Only groups with Enable -1 are listed. A list position therefore maps back to a group number
    // through GroupNoFromListIndex, not by adding 1.
    for (int g = 1; g <= kGroupCount; ++g)
      if (Setting.Groups[g].Enable == -1) cboGroup->addItem(Q(Setting.Groups[g].Name));
  }
  // With no group in use, no station is shown: shownStation_ stays 0 and StoreShown does nothing.
  if (cboGroup->count() > 0) {
    {
      const QSignalBlocker block(cboGroup);
      cboGroup->setCurrentIndex(0);
    }
    // Shows the first station of the first listed group, if it has one.
    cboGroup_Click();
  }

  // activated comes only from a user choice, not from setCurrentIndex.
  connect(cboGroup, &QComboBox::activated, this, [this] { cboGroup_Click(); });
  connect(cboPluvet, &QComboBox::activated, this, [this] { cboPluvet_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
}

// Lists only group g's stations with Enable -1, with signals blocked, and selects the first if
// there is one.
void frmLoadSensor::FillStations(int g) {
  const QSignalBlocker block(cboPluvet);
  cboPluvet->clear();
  for (int s = 1; s <= kPluvetCount; ++s)
    if (Setting.Groups[g].Pluvets[s].Enable == -1) cboPluvet->addItem(Q(Setting.Groups[g].Pluvets[s].Name));
  if (cboPluvet->count() > 0) cboPluvet->setCurrentIndex(0);
}

// Writes the boxes into the station they were shown for, which may differ from the one now
// selected in the lists.
void frmLoadSensor::StoreShown() {
  if (shownStation_ == 0) return;
  PluvetInfo& p = Setting.Groups[shownGroup_].Pluvets[shownStation_];
  p.WindSensor = SensorFlag(chkWind->isChecked());
  p.GroundTempSensor = SensorFlag(chkGroundTemp->isChecked());
}

void frmLoadSensor::cboGroup_Click() {
  // List positions are 1-based for GroupNoFromListIndex. An empty list (-1) becomes position 0,
  // which gives group 0 and returns.
  const int g = GroupNoFromListIndex(cboGroup->currentIndex() + 1);
  if (g == 0) return;
  FillStations(g);
  if (cboPluvet->count() > 0) {
    cboPluvet_Click();
    return;
  }
  // A group without stations in use: the ticks shown belong to the station
  // left, which keeps them; no station is shown.
  StoreShown();
  shownGroup_ = shownStation_ = 0;
  chkWind->setChecked(false);
  chkGroundTemp->setChecked(false);
  chkWind->setEnabled(false);
  chkGroundTemp->setEnabled(false);
}

void frmLoadSensor::cboPluvet_Click() {
  const int g = GroupNoFromListIndex(cboGroup->currentIndex() + 1);
  const int s = g == 0 ? 0 : PluvetNoFromListIndex(g, cboPluvet->currentIndex() + 1);
  if (s == 0) return;
  // The old station is stored only when a different one is chosen. Reselecting it skips the store,
  // so unsaved ticks are dropped.
  if (shownStation_ != 0 && (shownGroup_ != g || shownStation_ != s)) StoreShown();
  // Choosing the shown station again shows its stored flags again.
  const PluvetInfo& p = Setting.Groups[g].Pluvets[s];
  chkWind->setEnabled(true);
  chkGroundTemp->setEnabled(true);
  chkWind->setChecked(SensorTicked(p.WindSensor));
  chkGroundTemp->setChecked(SensorTicked(p.GroundTempSensor));
  shownGroup_ = g;
  shownStation_ = s;
}

// The shown station's boxes are stored, and the view refreshed, only while a station is selected.
// The save follows in either case.
void frmLoadSensor::cmdOK_Click() {
  const int g = GroupNoFromListIndex(cboGroup->currentIndex() + 1);
  const int s = g == 0 ? 0 : PluvetNoFromListIndex(g, cboPluvet->currentIndex() + 1);
  if (s != 0) {
    StoreShown();
    if (Windows().Host().refreshView) Windows().Host().refreshView();
  }
  if (!SaveSettingsOrSay()) return;
  if (InWizard()) Windows().ShowPage(WizardPage::LogCollect);
  Unload();
}

// 戻る leads to the graph-unit page.
void frmLoadSensor::cmdPrev_Click() { GoBack(WizardPage::GraphUnit); }

}  // namespace orvane
