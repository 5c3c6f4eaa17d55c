/*
 * Edits one group's standard routes at a time in a square grid of two-digit cells, where row s is
 * station s and column h is hop h. LoadGroup takes the group's RouteGrid from the live settings,
 * which also decides which cells are editable, and Grid reads the cell texts back over it.
 * CheckRouteCellWhileTyping checks each cell as it is typed, and CheckRouteGrid checks the whole
 * grid before StoreRouteGrid writes it into Setting, on a group switch or on OK, which also saves.
 * The snapshot taken at construction is restored into Setting on cancel, close or Discard, undoing
 * every store made since.
 */
#include "setup/qt/frmChannelSetup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/ListPositions.h"
#include "app/WizardMode.h"
#include "platform/Help.h"
#include "platform/qt/ElidedWidgets.h"
#include "setup/SetupMessages.h"
#include "setup/qt/EntryBoxes.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

namespace {

constexpr int kHelpContext = 33;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Groups are numbered 1..kGroupCount. Any other number, such as the 0 passed when there is no
// group, loads an empty grid.
bool ValidGroup(int g) { return g >= 1 && g <= kGroupCount; }

}  // namespace

frmChannelSetup::frmChannelSetup(SetupWindows& windows, std::optional<WizardGroup> wizardGroup)
    : windows_(windows), wizard_(WizardMode && wizardGroup), copy_(Setting, kRouteEditorFields) {
  setObjectName("frmChannelSetup");
  ComboGroupName = new platform::ElidedComboBox(this);
  txtGroupName = new platform::ElidedLineEdit(this);
  txtGroupName->setReadOnly(true);
  txtGroupName->setFocusPolicy(Qt::NoFocus);
  CmdCrea = MakeButton("クリア(&K)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdOK = MakeButton("OK(&O)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  // No default button: Enter does not press OK.
  SetCancelButton(cmdCancel);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QString::fromUtf8("グループ名"), this));
  top->addWidget(ComboGroupName);
  top->addWidget(txtGroupName);
  top->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(BuildGrid());
  layout->addLayout(MakeButtonRow({CmdCrea, cmdCancel, cmdOK, cmdHelp}));

  // Tab order: OK, Cancel, クリア, Help, the group list, then the cells.
  QWidget* order[] = {cmdOK, cmdCancel, CmdCrea, cmdHelp, ComboGroupName};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  QWidget* last = ComboGroupName;
  for (auto& row : Cell)
    for (QLineEdit* cell : row) {
      setTabOrder(last, cell);
      last = cell;
    }

  if (wizard_) {
    setWindowTitle(QString::fromUtf8("プルベット接続ウィザード - 標準通信ルート設定"));
    ComboGroupName->hide();
    txtGroupName->setText(Q(wizardGroup->name));
    // In wizard mode the group is fixed: the list is hidden, the name is shown read-only, and an
    // out-of-range number loads an empty grid.
    LoadGroup(ValidGroup(wizardGroup->groupNo) ? wizardGroup->groupNo : 0);
  } else {
    setWindowTitle(QString::fromUtf8("標準通信ルート設定"));
    txtGroupName->hide();
    const QSignalBlocker block(ComboGroupName);
    // Only groups whose Enable is -1 are listed. GroupNoFromListIndex maps a 1-based list position
    // back to the group number.
    for (int n = 1; n <= kGroupCount; ++n)
      if (Setting.Groups[n].Enable == -1) ComboGroupName->addItem(Q(Setting.Groups[n].Name));
    if (ComboGroupName->count() > 0) ComboGroupName->setCurrentIndex(0);
    // With no group listed, the dialog opens on an empty grid.
    LoadGroup(ComboGroupName->count() > 0 ? GroupNoFromListIndex(1) : 0);
  }

  connect(ComboGroupName, &QComboBox::activated, this, [this] { ComboGroupName_Click(); });
  for (int s = 1; s <= kPluvetCount; ++s)
    for (int h = 1; h <= kPluvetCount; ++h)
      connect(Cell[s - 1][h - 1], &QLineEdit::textChanged, this, [this, s, h] { CellChanged(s, h); });
  connect(CmdCrea, &QPushButton::clicked, this, [this] { CmdCrea_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

QWidget* frmChannelSetup::BuildGrid() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  grid->addWidget(new QLabel(QString::fromUtf8("プルベットID"), box), 0, 0, 1, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("ルート"), box), 0, 2, 1, kPluvetCount, Qt::AlignCenter);
  for (int s = 1; s <= kPluvetCount; ++s) {
    // Station numbers below 10 get a leading space.
    grid->addWidget(new QLabel(s < 10 ? QString(" %1").arg(s) : QString::number(s), box), s, 0);
    grid->addWidget(new QLabel("S-", box), s, 1, Qt::AlignRight);
    for (int h = 1; h <= kPluvetCount; ++h) {
      auto* cell = new DigitLineEdit(box);
      cell->setMaxLength(2);
      cell->setAlignment(Qt::AlignCenter);
      cell->setFixedWidth(28);
      Cell[s - 1][h - 1] = cell;
      // Hop h goes in column 1 + h because columns 0 and 1 hold the station number and "S-".
      grid->addWidget(cell, s, 1 + h);
    }
  }
  return box;
}

void frmChannelSetup::LoadGroup(int g) {
  groupNo_ = g;
  std::vector<RefusedCell> refused;
  grid_ = ValidGroup(g) ? LoadRouteGrid(Setting.Groups[g], &refused) : RouteGrid{};
  ShowCells(grid_);
  // A stored hop through a station no longer in use, in a cell the user
  // may edit: said as a typed one would be, and left empty.
  for (size_t i = 0; i < refused.size(); ++i) ShowInputError(kUnregisteredHopMessage);
}

void frmChannelSetup::ShowCells(const RouteGrid& grid) {
  for (int s = 1; s <= kPluvetCount; ++s)
    for (int h = 1; h <= kPluvetCount; ++h) {
      QLineEdit* cell = Cell[s - 1][h - 1];
      // The signal blocker keeps loading from running CellChanged on every cell.
      const QSignalBlocker block(cell);
      cell->setEnabled(grid.editable[s - 1][h - 1]);
      cell->setText(Q(grid.cells[s - 1][h - 1]));
    }
}

RouteGrid frmChannelSetup::Grid() const {
  // Copying grid_ keeps its editable flags and stations in use; only the cell texts are replaced
  // by what the boxes show.
  RouteGrid grid = grid_;
  for (int s = 1; s <= kPluvetCount; ++s)
    for (int h = 1; h <= kPluvetCount; ++h) grid.cells[s - 1][h - 1] = Cell[s - 1][h - 1]->text().toStdString();
  return grid;
}

void frmChannelSetup::CellChanged(int s, int h) {
  // Cells that are not editable are never checked.
  if (!grid_.editable[s - 1][h - 1]) return;
  QLineEdit* cell = Cell[s - 1][h - 1];
  switch (CheckRouteCellWhileTyping(cell->text().toStdString(), grid_.enabledStations)) {
    case CellVerdict::Keep: return;
    // Refuse shows the error and then falls through to clear the cell; Empty clears it without a
    // message.
    case CellVerdict::Refuse: ShowInputError(kUnregisteredHopMessage); [[fallthrough]];
    case CellVerdict::Empty: cell->clear(); return;
  }
}

std::optional<RouteGridError> frmChannelSetup::CheckShown() {
  auto error = CheckRouteGrid(Grid());
  // An empty result means the shown grid is acceptable.
  if (!error) return error;
  ShowInputError(error->message);
  // A positive hopToEmpty names one cell to clear. It is cleared under a blocker, so it is not
  // checked again.
  if (error->hopToEmpty > 0) {
    QLineEdit* cell = Cell[error->stationNo - 1][error->hopToEmpty - 1];
    const QSignalBlocker block(cell);
    cell->clear();
  }
  return error;
}

void frmChannelSetup::ComboGroupName_Click() {
  // The combo index is 0-based while GroupNoFromListIndex takes 1-based positions, hence the +1.
  const int next = GroupNoFromListIndex(ComboGroupName->currentIndex() + 1);
  if (next == groupNo_) return;
  if (ValidGroup(groupNo_)) {
    // On an invalid grid the edits shown for the group being left are lost.
    if (CheckShown()) {
      // Back to the group left, as the live record holds it.
      {
        const QSignalBlocker block(ComboGroupName);
        for (int i = 0; i < ComboGroupName->count(); ++i)
          if (GroupNoFromListIndex(i + 1) == groupNo_) ComboGroupName->setCurrentIndex(i);
      }
      LoadGroup(groupNo_);
      return;
    }
    // A valid grid is stored into the live settings only. The file is written on OK.
    StoreRouteGrid(Setting.Groups[groupNo_], Grid());
  }
  LoadGroup(next);
}

void frmChannelSetup::cmdOK_Click() {
  // With no group loaded, OK just closes.
  if (ValidGroup(groupNo_)) {
    if (CheckShown()) return;
    StoreRouteGrid(Setting.Groups[groupNo_], Grid());
    // If the save fails, the dialog stays and the stored routes stay in Setting.
    if (!SaveSettingsOrSay()) return;
  }
  Unload();
}

void frmChannelSetup::CmdCrea_Click() {
  RouteGrid grid = Grid();
  // Only the shown cells are cleared; nothing is stored until OK or a group switch.
  ClearRouteGrid(grid);
  ShowCells(grid);
}

void frmChannelSetup::cmdCancel_Click() {
  if (!ConfirmEnd(kLeaveWithoutSaving)) return;
  // Restoring the snapshot also undoes routes stored for other groups when switching.
  copy_.RestoreInto(Setting);
  Unload();
}

bool frmChannelSetup::QueryUnload() {
  if (!ConfirmEnd(kLeaveWithoutSaving)) return false;
  copy_.RestoreInto(Setting);
  return true;
}

// Discard restores and unloads without asking; the wizard's list page calls it when it ends.
void frmChannelSetup::Discard() {
  copy_.RestoreInto(Setting);
  Unload();
}

void frmChannelSetup::cmdHelp_Click() { platform::ShowHelp(kHelpContext); }

}  // namespace orvane
