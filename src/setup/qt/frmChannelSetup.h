#pragma once
// The standard-route editor: for every station in use of a group, the
// chain of stations through which the PC's radio reaches it, one row per
// station and one cell per hop. Routes are checked as one tree from the PC
// before they are stored.
#include <array>
#include <optional>

#include "app/SettingsSnapshot.h"
#include "setup/RouteGrid.h"
#include "setup/qt/SettingsDialog.h"
#include "setup/qt/SetupWindows.h"

class QComboBox;
class QLineEdit;

namespace orvane {

class frmChannelSetup final : public SettingsDialog {
  Q_OBJECT
 public:
  frmChannelSetup(SetupWindows& windows, std::optional<WizardGroup> wizardGroup = std::nullopt);

  int GroupNo() const { return groupNo_; }
  // The grid of the group shown, with the cells as they stand.
  RouteGrid Grid() const;

  void ComboGroupName_Click();
  void cmdOK_Click();
  void CmdCrea_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  void Discard();

  QComboBox* ComboGroupName;
  QLineEdit* txtGroupName;
  // Cell[s - 1][h - 1]: hop h of station s.
  std::array<std::array<QLineEdit*, kPluvetCount>, kPluvetCount> Cell{};
  QPushButton* CmdCrea;
  QPushButton* cmdCancel;
  QPushButton* cmdOK;
  QPushButton* cmdHelp;

 protected:
  bool QueryUnload() override;

 private:
  QWidget* BuildGrid();
  void LoadGroup(int groupNo);
  void ShowCells(const RouteGrid& grid);
  void CellChanged(int s, int h);
  std::optional<RouteGridError> CheckShown();

  SetupWindows& windows_;
  bool wizard_;
  SettingsSnapshot copy_;
  int groupNo_ = 0;
  RouteGrid grid_;  // the group shown: its stations in use and cell states
};

}  // namespace orvane
