#pragma once
// The station editor: the up to 16 stations of one group, whether each is
// in use and collected, its name and its position. From the settings menu
// the group is chosen from a list (several groups may be edited before OK);
// from the wizard's station-list page it edits the group it was opened for.
#include <array>
#include <optional>

#include "app/SettingsSnapshot.h"
#include "setup/StationRows.h"
#include "setup/qt/SettingsDialog.h"
#include "setup/qt/SetupWindows.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace orvane {

class CoordinateLineEdit;

class frmPluvetInfo final : public SettingsDialog {
  Q_OBJECT
 public:
  // `wizardGroup`: the group chosen on the wizard's list page (wizard mode).
  frmPluvetInfo(SetupWindows& windows, std::optional<WizardGroup> wizardGroup = std::nullopt);

  // The group the rows show and OK stores into; 0 when there is none.
  int GroupNo() const { return groupNo_; }
  StationRows Rows() const;

  void ComboGroupName_Click();
  void CheckPluvetID_Click(int row);
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  // Closes by code and puts back what the window changed (its list page
  // ends while it is open).
  void Discard();

  QComboBox* ComboGroupName;
  QLineEdit* TextGroupName;
  std::array<QCheckBox*, kPluvetCount> CheckPluvetID{};
  std::array<QLineEdit*, kPluvetCount> TextPluvetName{};
  std::array<QCheckBox*, kPluvetCount> chkCollect{};
  // Position[row][box], boxes in the order of CoordinateBox.
  std::array<std::array<QLineEdit*, kCoordinateBoxCount>, kPluvetCount> Position{};
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 protected:
  bool QueryUnload() override;

 private:
  QWidget* BuildRows();
  void ShowRows(int groupNo);
  void SetRowEnabled(int row, bool enabled);
  void BoxChanged(int row, CoordinateBox box);
  void BoxLeft(int row, CoordinateBox box);

  SetupWindows& windows_;
  bool wizard_;
  SettingsSnapshot copy_;
  int groupNo_ = 0;
};

}  // namespace orvane
