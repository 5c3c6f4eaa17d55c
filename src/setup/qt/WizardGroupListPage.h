#pragma once
// Pages 3 and 5 of the connection wizard: the groups in use with their
// counts, the groups still lacking stations (page 3) or standard routes
// (page 5) in red, the editor for the chosen group, and Next only when no
// group lacks them. The pages edit nothing themselves: the editors store
// and save.
#include <QPointer>
#include <string>
#include <vector>

#include "setup/WizardGroupList.h"
#include "setup/qt/SettingsDialog.h"

class QLabel;
class QTreeWidget;

namespace orvane {

class SetupWindows;

class WizardGroupListPage : public SettingsDialog {
  Q_OBJECT
 public:
  // The group of the row taken by the last press of 設定 (0 before).
  int SelectGroupNo = 0;
  std::string SelectGroupName;

  // Rebuilds the rows from the settings and selects the first lacking row
  // (every time the page becomes active again, and when its editor closes).
  void Form_Activate();
  void cmdSetting_Click();
  void cmdPrev_Click();
  void cmdNext_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();

  // The editor opened by 設定 while it is open.
  QWidget* Editor() const { return editor_; }
  const std::vector<WizardGroupRow>& Rows() const { return rows_; }

  QTreeWidget* ListViewGroupInfo;
  QPushButton* cmdSetting;
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 protected:
  WizardGroupListPage(SetupWindows& windows, WizardListPage page);
  ~WizardGroupListPage() override;
  bool QueryUnload() override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void UpdateButtons();
  void DiscardEditor();

  SetupWindows& windows_;
  WizardListPage page_;
  std::vector<WizardGroupRow> rows_;
  QPointer<SettingsDialog> editor_;
};

class frmWizPluvetInfo1 final : public WizardGroupListPage {
  Q_OBJECT
 public:
  explicit frmWizPluvetInfo1(SetupWindows& windows);
};

class frmWizChannelSetup1 final : public WizardGroupListPage {
  Q_OBJECT
 public:
  explicit frmWizChannelSetup1(SetupWindows& windows);
};

}  // namespace orvane
