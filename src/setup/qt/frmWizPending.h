#pragma once
// A connection-wizard page whose window this program does not carry yet
// (ID writing over the maintenance port, the communication test when their
// owners have not registered them): it says so and lets the wizard go on
// to the neighbour pages.
#include "setup/qt/SettingsDialog.h"
#include "setup/qt/SetupWindows.h"

class QLabel;

namespace orvane {

class frmWizPending final : public SettingsDialog {
  Q_OBJECT
 public:
  frmWizPending(SetupWindows& windows, WizardPage page);

  WizardPage Page() const { return page_; }
  void cmdPrev_Click();
  void cmdNext_Click();
  void cmdCancel_Click();

  QLabel* lblMessage;
  QPushButton* cmdPrev;
  QPushButton* cmdNext;
  QPushButton* cmdCancel;

 protected:
  bool QueryUnload() override;

 private:
  SetupWindows& windows_;
  WizardPage page_;
};

}  // namespace orvane
