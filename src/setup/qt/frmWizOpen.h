#pragma once
// The first page of the connection wizard: what the wizard does, and a
// note that each Next saves; on a first run over a settings file that could
// not be read, also that (in red). It checks and stores nothing.
#include "setup/qt/SettingsDialog.h"

class QLabel;

namespace orvane {

class SetupWindows;

class frmWizOpen final : public SettingsDialog {
  Q_OBJECT
 public:
  explicit frmWizOpen(SetupWindows& windows);

  void cmdNext_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();

  QLabel* LabelOpenMsg;
  QLabel* Label1;
  QLabel* LabelSettingsNotice;  // nullptr when there is nothing to say
  QPushButton* cmdNext;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 protected:
  bool QueryUnload() override;

 private:
  SetupWindows& windows_;
};

}  // namespace orvane
