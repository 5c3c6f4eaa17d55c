/*
 * Edits the station rows of one group: tick, name, collect flag and six latitude/longitude boxes,
 * working on Setting with copy_ as the snapshot to restore. Outside the wizard the group comes
 * from a list of groups whose Enable is -1. In wizard mode it is fixed by the WizardGroup passed
 * in and shown read-only. groupNo_ names the group the shown rows belong to. A group switch checks
 * and stores the rows first; OK checks, stores, repairs the standard routes and saves.
 */
#include "setup/qt/frmPluvetInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/EntryTexts.h"
#include "app/ListPositions.h"
#include "app/WizardMode.h"
#include "platform/Help.h"
#include "platform/qt/ElidedWidgets.h"
#include "platform/qt/TypingLimit.h"
#include "setup/RouteRepair.h"
#include "setup/SetupMessages.h"
#include "setup/qt/CoordinateLineEdit.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

namespace {

// Help topic number passed to platform::ShowHelp by the help button.
constexpr int kHelpContext = 32;
// Marks after the six coordinate boxes: degrees, minutes and seconds of latitude, then of
// longitude.
constexpr const char* kUnitMarks[kCoordinateBoxCount] = {"°", "′", "″", "°", "′", "″"};

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Group numbers run from 1 to kGroupCount; 0 stands for no group.
bool ValidGroup(int g) { return g >= 1 && g <= kGroupCount; }

// Pads one-digit numbers with a space so the row captions line up: 7 becomes " 7", 12 stays "12".
QString TwoCharNumber(int n) { return n < 10 ? QString(" %1").arg(n) : QString::number(n); }

}  // namespace

// Wizard behaviour needs both WizardMode and a given group. Without a group, the dialog acts as a
// plain one even while WizardMode is set.
frmPluvetInfo::frmPluvetInfo(SetupWindows& windows, std::optional<WizardGroup> wizardGroup)
    : windows_(windows), wizard_(WizardMode && wizardGroup), copy_(Setting, kStationEditorFields) {
  setObjectName("frmPluvetInfo");
  ComboGroupName = new platform::ElidedComboBox(this);
  TextGroupName = new platform::ElidedLineEdit(this);
  TextGroupName->setReadOnly(true);
  // Wizard mode only shows the group name; it cannot be edited or focused.
  TextGroupName->setFocusPolicy(Qt::NoFocus);
  cmdOK = MakeButton("OK(&O)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  cmdOK->setDefault(true);
  SetCancelButton(cmdCancel);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QString::fromUtf8("グループ名"), this));
  top->addWidget(ComboGroupName);
  top->addWidget(TextGroupName);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildRows());
  layout->addLayout(MakeButtonRow({cmdOK, cmdCancel, cmdHelp}));

  int g = 0;
  if (wizard_) {
    setWindowTitle(QString::fromUtf8("プルベット接続ウィザード - プルベット情報設定"));
    ComboGroupName->hide();
    TextGroupName->setText(Q(wizardGroup->name));
    // The group is taken once: the list page behind may change its choice.
    g = ValidGroup(wizardGroup->groupNo) ? wizardGroup->groupNo : 0;
  } else {
    setWindowTitle(QString::fromUtf8("プルベット情報設定"));
    TextGroupName->hide();
    const QSignalBlocker block(ComboGroupName);
    for (int n = 1; n <= kGroupCount; ++n)
      if (Setting.Groups[n].Enable == -1) ComboGroupName->addItem(Q(Setting.Groups[n].Name));
    if (ComboGroupName->count() > 0) {
      ComboGroupName->setCurrentIndex(0);
      // The first listed entry's group number, found through its 1-based list position.
      g = GroupNoFromListIndex(1);
    }
  }

  connect(ComboGroupName, &QComboBox::activated, this, [this] { ComboGroupName_Click(); });
  for (int r = 0; r < kPluvetCount; ++r) {
    connect(CheckPluvetID[r], &QCheckBox::clicked, this, [this, r] { CheckPluvetID_Click(r); });
    for (int b = 0; b < kCoordinateBoxCount; ++b) {
      auto box = static_cast<CoordinateBox>(b);
      // textChanged also fires for setText, so rows shown by ShowRows go through BoxChanged as
      // well.
      connect(Position[r][b], &QLineEdit::textChanged, this, [this, r, box] { BoxChanged(r, box); });
      // BoxLeft runs through the box's onLeave callback, with the row and box captured.
      static_cast<CoordinateLineEdit*>(Position[r][b])->onLeave = [this, r, box] { BoxLeft(r, box); };
    }
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  // The first rows pass the boxes' checks as every shown row does: a stored
  // value out of its box's range is said and emptied, not kept unseen.
  ShowRows(g);
}

// Grid row 0 holds the headings and grid row r+1 holds station row r. Each row's six coordinate
// boxes are split into a latitude part and a longitude part.
QWidget* frmPluvetInfo::BuildRows() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  auto heading = [&](const char* text, int col, int span, const char* tip = nullptr) {
    auto* l = new QLabel(QString::fromUtf8(text), box);
    if (tip) l->setToolTip(QString::fromUtf8(tip));
    grid->addWidget(l, 0, col, 1, span, Qt::AlignCenter);
  };
  heading("プルベットID", 0, 1);
  heading("プルベット名", 1, 1);
  heading("データ収集", 2, 1);
  heading("北緯", 3, 1, "入力可能範囲は北緯 20°00’ 00”～49°59’ 59”");
  heading("東経", 4, 1, "入力可能範囲は東経 120°00’ 00”～149°59’ 59”");
  for (int r = 0; r < kPluvetCount; ++r) {
    const int row = r + 1;
    CheckPluvetID[r] = new QCheckBox(TwoCharNumber(r + 1), box);
    TextPluvetName[r] = new SelectAllLineEdit(box);
    platform::LimitTyping(TextPluvetName[r], EntryRule(EntryText::StationName).maxLength);
    TextPluvetName[r]->setMinimumWidth(200);
    chkCollect[r] = new QCheckBox(box);
    grid->addWidget(CheckPluvetID[r], row, 0);
    grid->addWidget(TextPluvetName[r], row, 1);
    grid->addWidget(chkCollect[r], row, 2, Qt::AlignCenter);
    // Latitude and longitude: degrees, minutes, seconds with their marks.
    QHBoxLayout* part[2] = {new QHBoxLayout, new QHBoxLayout};
    for (int b = 0; b < kCoordinateBoxCount; ++b) {
      auto* e = new CoordinateLineEdit(box);
      // A stored value longer than the box is shown whole and meets the
      // box's range check, never cut into another value.
      platform::LimitTyping(e, RuleOf(static_cast<CoordinateBox>(b)).maxLength);
      // The longitude degrees box is wider; its range in the tooltip reaches three digits.
      e->setFixedWidth(b == static_cast<int>(CoordinateBox::LonDegrees) ? 40 : 32);
      e->setAlignment(Qt::AlignRight);
      Position[r][b] = e;
      // b / 3 puts boxes 0 to 2 into the latitude part and boxes 3 to 5 into the longitude part.
      QHBoxLayout* into = part[b / 3];
      into->setSpacing(2);
      into->addWidget(e);
      into->addWidget(new QLabel(QString::fromUtf8(kUnitMarks[b]), box));
    }
    grid->addLayout(part[0], row, 3);
    grid->addLayout(part[1], row, 4);
  }
  grid->setColumnStretch(1, 1);
  return box;
}

// groupNo_ is set first. An invalid group shows empty rows and disables every station tick, so
// nothing can be ticked. The ticks are shown with signals blocked, but the coordinate boxes are
// not blocked.
void frmPluvetInfo::ShowRows(int g) {
  groupNo_ = g;
  const StationRows rows = ValidGroup(g) ? StationRowsOf(Setting.Groups[g]) : StationRows{};
  for (int r = 0; r < kPluvetCount; ++r) {
    const StationRow& row = rows[r];
    {
      const QSignalBlocker b1(CheckPluvetID[r]), b2(chkCollect[r]);
      CheckPluvetID[r]->setChecked(row.ticked);
      chkCollect[r]->setChecked(row.collect);
    }
    TextPluvetName[r]->setText(Q(row.name));
    TextPluvetName[r]->setCursorPosition(0);  // a long name shows its start
    // Shown values pass through the boxes' checks like typed text.
    for (int b = 0; b < kCoordinateBoxCount; ++b) Position[r][b]->setText(Q(row.position[b]));
    SetRowEnabled(r, row.ticked);
    // The station tick itself is governed only by whether the group is valid, not by the row's
    // state.
    CheckPluvetID[r]->setEnabled(ValidGroup(g));
  }
}

// Leaves the station tick alone, so an unticked row can be ticked again.
void frmPluvetInfo::SetRowEnabled(int r, bool enabled) {
  TextPluvetName[r]->setEnabled(enabled);
  chkCollect[r]->setEnabled(enabled);
  for (QLineEdit* e : Position[r]) e->setEnabled(enabled);
}

StationRows frmPluvetInfo::Rows() const {
  StationRows rows;
  for (int r = 0; r < kPluvetCount; ++r) {
    rows[r].ticked = CheckPluvetID[r]->isChecked();
    rows[r].name = S(TextPluvetName[r]->text());
    rows[r].collect = chkCollect[r]->isChecked();
    for (int b = 0; b < kCoordinateBoxCount; ++b) rows[r].position[b] = S(Position[r][b]->text());
  }
  return rows;
}

// Keep leaves the text. EmptyWithMessage reports the box's message and then falls through to clear
// it like Empty, which clears silently.
void frmPluvetInfo::BoxChanged(int r, CoordinateBox box) {
  QLineEdit* e = Position[r][static_cast<int>(box)];
  switch (CheckWhileTyping(box, S(e->text()))) {
    case BoxVerdict::Keep: return;
    case BoxVerdict::EmptyWithMessage: ShowInputError(RuleOf(box).message); [[fallthrough]];
    case BoxVerdict::Empty: e->clear(); return;
  }
}

void frmPluvetInfo::BoxLeft(int r, CoordinateBox box) {
  QLineEdit* e = Position[r][static_cast<int>(box)];
  const LeaveOutcome outcome = CheckOnLeaving(box, S(e->text()));
  if (outcome.verdict == BoxVerdict::EmptyWithMessage) ShowInputError(RuleOf(box).message);
  // The text is set only when it differs, so an unchanged box does not pass through BoxChanged
  // again.
  if (Q(outcome.text) != e->text()) e->setText(Q(outcome.text));
}

// Used_route is written into Setting at once, not at OK, so copy_'s restore also covers it.
// Unticking sets 0 and disables the row, keeping its texts. Ticking a station whose stored Name is
// empty fills the row from NewStationRow and sets a direct route.
void frmPluvetInfo::CheckPluvetID_Click(int r) {
  if (!ValidGroup(groupNo_)) return;
  const int s = r + 1;
  PluvetInfo& station = Setting.Groups[groupNo_].Pluvets[s];
  if (!CheckPluvetID[r]->isChecked()) {
    station.Used_route = 0;
    SetRowEnabled(r, false);
    return;
  }
  station.Used_route = 1;
  if (station.Name.empty()) {
    const StationRows shown = Rows();
    const StationRow row = NewStationRow(s, shown[r], Setting.Locale, ReadLocaleFile(LocaleFilePath()));
    TextPluvetName[r]->setText(Q(row.name));
    chkCollect[r]->setChecked(row.collect);
    for (int b = 0; b < kCoordinateBoxCount; ++b)
      if (Position[r][b]->text() != Q(row.position[b])) Position[r][b]->setText(Q(row.position[b]));
    SetDirectRoute(station, s);
  }
  SetRowEnabled(r, true);
}

// Choosing the shown group again does nothing. Leaving an invalid group just shows the new one.
// Otherwise the rows must pass the GroupSwitch check before they are stored into groupNo_ and the
// next group is shown.
void frmPluvetInfo::ComboGroupName_Click() {
  const int next = GroupNoFromListIndex(ComboGroupName->currentIndex() + 1);
  if (next == groupNo_) return;
  if (!ValidGroup(groupNo_)) {
    ShowRows(next);
    return;
  }
  if (auto error = CheckStationRows(Rows(), StationCheck::GroupSwitch)) {
    ShowInputError(error->message);
    // Back to the group whose rows are still shown.
    const QSignalBlocker block(ComboGroupName);
    // Finds the list entry of groupNo_ by comparing each position's group number, and reselects it
    // without firing activated.
    for (int i = 0; i < ComboGroupName->count(); ++i)
      if (GroupNoFromListIndex(i + 1) == groupNo_) ComboGroupName->setCurrentIndex(i);
    return;
  }
  StoreStationRows(Setting.Groups[groupNo_], Rows());
  ShowRows(next);
}

void frmPluvetInfo::cmdOK_Click() {
  if (!ValidGroup(groupNo_)) {
    // No group to store into: nothing was changed.
    Unload();
    return;
  }
  const StationRows rows = Rows();
  if (auto error = CheckStationRows(rows, StationCheck::Ok)) {
    ShowInputError(error->message);
    // stationNo is 1-based. A boxToEmpty below 0 means no box is cleared.
    if (error->boxToEmpty >= 0) Position[error->stationNo - 1][error->boxToEmpty]->clear();
    return;
  }
  StoreStationRows(Setting.Groups[groupNo_], rows);
  // The warning shows only when RepairStandardRoutes reports a change. The save follows either
  // way.
  if (RepairStandardRoutes(Setting)) ShowWarning(kRoutesResetMessage);
  if (!SaveSettingsOrSay()) return;
  if (MainWindowLoaded() && windows_.Host().reloadTop) windows_.Host().reloadTop();
  Unload();
}

// Asks first; only a confirmed Cancel restores the snapshot and unloads.
void frmPluvetInfo::cmdCancel_Click() {
  if (!ConfirmEnd(kLeaveWithoutSaving)) return;
  copy_.RestoreInto(Setting);
  Unload();
}

// Returning false keeps the window open; true comes after the snapshot is restored.
bool frmPluvetInfo::QueryUnload() {
  if (!ConfirmEnd(kLeaveWithoutSaving)) return false;
  copy_.RestoreInto(Setting);
  return true;
}

// Restores the snapshot and unloads without asking.
void frmPluvetInfo::Discard() {
  copy_.RestoreInto(Setting);
  Unload();
}

void frmPluvetInfo::cmdHelp_Click() { platform::ShowHelp(kHelpContext); }

}  // namespace orvane
