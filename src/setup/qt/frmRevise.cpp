/*
 * The correction editor page. Two lists pick a group in use and then one of its stations in use,
 * and the boxes show that station's factor and offset texts. shownGroup_ and shownStation_ record
 * which station the boxes belong to. Every switch therefore runs StoreShown into that station
 * before showing the new one, and a box that fails puts the lists back through ReturnToShown.
 * copy_ holds the correction fields as the page found them, for the page's undo action to restore.
 * OK stores the shown station and saves only when this visit stored something.
 */
#include "setup/qt/frmRevise.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ListPositions.h"
#include "platform/qt/ElidedWidgets.h"
#include "setup/SetupMessages.h"
#include "setup/qt/UpDownBox.h"

namespace orvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Lists the names of the groups whose Enable is -1, in group-number order. The blocker keeps the
// clear and the refill from raising list signals. List positions map back to group numbers through
// GroupNoFromListIndex.
void FillGroups(QComboBox* list) {
  const QSignalBlocker block(list);
  list->clear();
  for (int g = 1; g <= kGroupCount; ++g)
    if (Setting.Groups[g].Enable == -1) list->addItem(Q(Setting.Groups[g].Name));
}

}  // namespace

// The action handed to EnvironmentPage puts copy_, the correction fields of Setting as the page
// opened, back into Setting.
frmRevise::frmRevise(SetupWindows& windows)
    : EnvironmentPage(windows, {"補正値設定", "環境設定ウィザード - 補正値設定", "次へ(&N)", 36},
                      [this] { copy_.RestoreInto(Setting); }),
      copy_(Setting, kCorrectionEditorFields) {
  setObjectName("frmRevise");
  // Long names do not widen the window: both lists cut them with "…"
  // (whole in their tips). The group list's field takes typing too; only a
  // choice from the list is a switch.
  auto* groups = new platform::ElidedComboBox(this);
  groups->AllowTyping();
  ComboGroupName = groups;
  ComboPluvetName = new platform::ElidedComboBox(this);
  ComboGroupName->setMinimumWidth(180);
  ComboPluvetName->setMinimumWidth(180);
  auto* lists = new QHBoxLayout;
  lists->addWidget(new QLabel(QString::fromUtf8("グループ名"), this));
  lists->addWidget(ComboGroupName);
  lists->addSpacing(16);
  lists->addWidget(new QLabel(QString::fromUtf8("プルベット名"), this));
  lists->addWidget(ComboPluvetName);
  lists->addStretch(1);
  auto* intro = new QLabel(
      QString::fromUtf8("※補正式\n補正後データ ＝ ａ × 補正前データ ＋ ｂ\n（ａ： 補正倍率、ｂ： 加算値）"), this);
  intro->setObjectName("lblIntro");
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addWidget(BuildBoxes());
  layout->addWidget(intro);
  layout->addLayout(ButtonRow());

  // Load: the groups in use, the first group's stations, the first station.
  FillGroups(ComboGroupName);
  // g and s stay 0 when no group or no station is in use. ShowNone then shows the default texts in
  // disabled boxes.
  int g = 0, s = 0;
  if (ComboGroupName->count() > 0) {
    const QSignalBlocker block(ComboGroupName);
    ComboGroupName->setCurrentIndex(0);
    // GroupNoFromListIndex and PluvetNoFromListIndex take 1-based list positions, so list index 0
    // is passed as 1.
    g = GroupNoFromListIndex(1);
    FillStations(g);
    if (ComboPluvetName->count() > 0) s = PluvetNoFromListIndex(g, 1);
  }
  if (s != 0)
    ShowStation(g, s);
  else
    ShowNone();

  // activated comes only from the operator's choice, not from setCurrentIndex. The selections that
  // FillStations and ReturnToShown make therefore do not re-enter these handlers.
  connect(ComboGroupName, &QComboBox::activated, this, [this] { ComboGroupName_Click(); });
  connect(ComboPluvetName, &QComboBox::activated, this, [this] { ComboPluvetName_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
}

// Box i goes to grid row 1 + i / 2, so boxes 0 and 1 share row 1 and boxes 2 and 3 share row 2. A
// factor box takes column 1, with its element label in column 0, and an offset box takes column 2.
QWidget* frmRevise::BuildBoxes() {
  auto* frame = new QGroupBox(QString::fromUtf8("設定項目"), this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QString::fromUtf8("[補正倍率：ａ]"), frame), 0, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel(QString::fromUtf8("[加算値：ｂ]"), frame), 0, 2, Qt::AlignCenter);
  for (int i = 0; i < kReviseBoxCount; ++i) {
    const ReviseBox& def = ReviseBoxes()[i];
    const int row = 1 + i / 2;
    if (def.isFactor) grid->addWidget(new QLabel(QString::fromUtf8(def.element), frame), row, 0);
    // Each box's range, decimals and step come from its definition, and its tooltip carries the
    // message shown when it fails.
    Box[i] = new UpDownBox({def.low, def.high, def.decimals, def.step}, frame);
    Box[i]->Text()->setToolTip(QString::fromUtf8(def.message));
    grid->addWidget(Box[i], row, def.isFactor ? 1 : 2, Qt::AlignCenter);
  }
  grid->setColumnStretch(0, 1);
  return frame;
}

// A group number outside 1..kGroupCount, such as 0, leaves the station list empty. Otherwise the
// stations whose Enable is -1 are listed and the first is selected.
void frmRevise::FillStations(int g) {
  const QSignalBlocker block(ComboPluvetName);
  ComboPluvetName->clear();
  if (g < 1 || g > kGroupCount) return;
  for (int s = 1; s <= kPluvetCount; ++s)
    if (Setting.Groups[g].Pluvets[s].Enable == -1) ComboPluvetName->addItem(Q(Setting.Groups[g].Pluvets[s].Name));
  if (ComboPluvetName->count() > 0) ComboPluvetName->setCurrentIndex(0);
}

// The raw texts as typed; they are checked only in StoreShown.
ReviseTexts frmRevise::Texts() const {
  ReviseTexts texts;
  for (int i = 0; i < kReviseBoxCount; ++i) texts[i] = Box[i]->Text()->text().toStdString();
  return texts;
}

// The station is recorded first, so the next switch or OK stores into it. ShowRevise turns its
// stored correction into one text per box.
void frmRevise::ShowStation(int g, int s) {
  shownGroup_ = g;
  shownStation_ = s;
  const ReviseTexts texts = ShowRevise(Setting.Groups[g].Pluvets[s].Revise);
  for (int i = 0; i < kReviseBoxCount; ++i) {
    Box[i]->Text()->setText(Q(texts[i]));
    Box[i]->setEnabled(true);
  }
}

// Zero for both numbers means no station, so StoreShown and cmdOK_Click store nothing.
void frmRevise::ShowNone() {
  shownGroup_ = 0;
  shownStation_ = 0;
  for (int i = 0; i < kReviseBoxCount; ++i) {
    Box[i]->Text()->setText(QString::fromUtf8(ReviseBoxes()[i].defaultText));
    Box[i]->setEnabled(false);
  }
}

// With no station shown there is nothing to check, and it passes. On a failing box only that box
// is reset, and the station keeps its values. A success sets stored_, which makes OK save.
bool frmRevise::StoreShown() {
  if (shownStation_ == 0) return true;
  const ReviseTexts texts = Texts();
  if (auto failing = FirstFailingBox(texts)) {
    const ReviseBox& def = ReviseBoxes()[*failing];
    ShowInputError(def.message);
    Box[*failing]->Text()->setText(QString::fromUtf8(def.defaultText));
    return false;
  }
  StoreRevise(Setting.Groups[shownGroup_].Pluvets[shownStation_].Revise, texts);
  stored_ = true;
  return true;
}

// Used after a refused switch. The group list is scanned for the position whose group number
// equals shownGroup_. The station list is then refilled for that group, since it may hold another
// group's stations, and the shown station is selected again.
void frmRevise::ReturnToShown() {
  // Both lists show the station whose boxes are on screen again.
  {
    const QSignalBlocker block(ComboGroupName);
    for (int i = 0; i < ComboGroupName->count(); ++i)
      if (GroupNoFromListIndex(i + 1) == shownGroup_) ComboGroupName->setCurrentIndex(i);
  }
  FillStations(shownGroup_);
  const QSignalBlocker block(ComboPluvetName);
  for (int i = 0; i < ComboPluvetName->count(); ++i)
    if (PluvetNoFromListIndex(shownGroup_, i + 1) == shownStation_) ComboPluvetName->setCurrentIndex(i);
}

// An index of -1 means no list entry is current, and nothing changes.
void frmRevise::ComboGroupName_Click() {
  const int index = ComboGroupName->currentIndex();
  if (index < 0) return;
  const int g = GroupNoFromListIndex(index + 1);
  if (g == shownGroup_ && shownStation_ != 0) {
    // The same group chosen again: its stations stay as they are.
    ReturnToShown();
    return;
  }
  // When the new group has stations, ComboPluvetName_Click handles the first one: it stores the
  // old station, or puts the lists back if a box fails.
  FillStations(g);
  if (ComboPluvetName->count() > 0) {
    ComboPluvetName_Click();
    return;
  }
  // A group without stations in use: the station shown is stored first, so
  // no edit is lost, and the boxes show no station.
  if (!StoreShown()) {
    ReturnToShown();
    return;
  }
  ShowNone();
}

// If the group list has no current entry, g is 0 and then s is 0. A choice of nothing, or of the
// station already shown, changes nothing.
void frmRevise::ComboPluvetName_Click() {
  const int g = GroupNoFromListIndex(ComboGroupName->currentIndex() + 1);
  const int s = g == 0 ? 0 : PluvetNoFromListIndex(g, ComboPluvetName->currentIndex() + 1);
  if (s == 0 || (g == shownGroup_ && s == shownStation_)) return;
  if (!StoreShown()) {
    ReturnToShown();
    return;
  }
  ShowStation(g, s);
}

// A failing box keeps the page open with its message. When stored_ is still false nothing was
// changed, and no save is made.
void frmRevise::cmdOK_Click() {
  if (shownStation_ != 0) {
    if (!StoreShown()) return;
  }
  // Values stored by station switches are saved even when no station is
  // shown now.
  if (stored_ && !SaveSettingsOrSay()) return;
  // In the wizard the next page, GraphUnit, is shown before this one unloads.
  if (InWizard()) Windows().ShowPage(WizardPage::GraphUnit);
  Unload();
}

// Back goes to the Interval page by way of GoBack.
void frmRevise::cmdPrev_Click() { GoBack(WizardPage::Interval); }

}  // namespace orvane
