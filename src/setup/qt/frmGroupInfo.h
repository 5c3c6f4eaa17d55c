#pragma once
// The group editor: for each of the 8 groups whether it is in use, its
// name, radio channel, COM port and whether the collector opens that port;
// and the server name and installation area. A settings dialog, and the
// connection wizard's second page while WizardMode is set.
#include <array>

#include "app/SettingsSnapshot.h"
#include "setup/GroupRows.h"
#include "setup/qt/SettingsDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace orvane {

class SetupWindows;

class frmGroupInfo final : public SettingsDialog {
  Q_OBJECT
 public:
  explicit frmGroupInfo(SetupWindows& windows);

  void CheckGroup_Click(int row);
  void ComboArea1_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdPrev_Click();
  void cmdHelp_Click();

  // The rows as the user left them.
  GroupRows Rows() const;

  std::array<QCheckBox*, kGroupCount> CheckGroup{};
  std::array<QLineEdit*, kGroupCount> TextGroupName{};
  std::array<QComboBox*, kGroupCount> ComboChannel{};
  std::array<QComboBox*, kGroupCount> ComboComPort{};
  std::array<QCheckBox*, kGroupCount> chkCom{};
  QLineEdit* TextServerName;
  QComboBox* ComboArea1;
  QComboBox* ComboArea2;
  QPushButton* cmdPrev;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 protected:
  bool QueryUnload() override;

 private:
  QWidget* BuildGroupFrame();
  QWidget* BuildServerFrame();
  void ShowRow(int row, const GroupRow& values);
  void SetRowEnabled(int row, bool enabled);

  SetupWindows& windows_;
  bool wizard_;
  SettingsSnapshot copy_;
};

}  // namespace orvane
