#pragma once
// The last page of the connection wizard: 完了 ends the wizard (on the
// first run it starts the program), 次へ goes on into the environment
// wizard. It has no Cancel button; its close box ends the wizard.
#include "setup/qt/SettingsDialog.h"

class QLabel;

namespace orvane {

class SetupWindows;

class frmWizClose final : public SettingsDialog {
  Q_OBJECT
 public:
  explicit frmWizClose(SetupWindows& windows);

  void cmdPrev_Click();
  void cmdNext_Click();
  void cmdFinish_Click();
  void cmdHelp_Click();

  QLabel* LabelFinishMsg;
  QLabel* Label1;
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* cmdFinish;
  QPushButton* cmdHelp;

 protected:
  bool QueryUnload() override;

 private:
  SetupWindows& windows_;
};

}  // namespace orvane
