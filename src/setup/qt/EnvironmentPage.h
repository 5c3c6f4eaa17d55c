#pragma once
// What the five environment windows share: each is a settings dialog from
// the 環境設定 menu and a page of the environment wizard while WizardMode
// is set (caption, 戻る shown, the OK caption), and ends the wizard from
// its Cancel button and close box with the same question.
#include <functional>

#include "setup/qt/SettingsDialog.h"
#include "setup/qt/SetupWindows.h"

namespace orvane {

class EnvironmentPage : public SettingsDialog {
  Q_OBJECT
 public:
  void cmdCancel_Click();
  bool InWizard() const { return wizard_; }

  QPushButton* cmdPrev;
  QPushButton* cmdCancel;
  QPushButton* cmdOK;
  QPushButton* cmdHelp;

 protected:
  struct Captions {
    const char* alone;   // the window alone
    const char* wizard;  // as a page
    const char* okInWizard;
    int helpContext;
  };
  // `restore` puts back what the window stored before OK (windows that
  // keep a copy of the settings); empty for the others.
  EnvironmentPage(SetupWindows& windows, const Captions& captions, std::function<void()> restore = {});

  // The buttons in one row: 戻る, ｷｬﾝｾﾙ, OK, ヘルプ.
  QLayout* ButtonRow();
  SetupWindows& Windows() { return windows_; }
  // Restores (when the window keeps a copy), shows `page` and unloads.
  void GoBack(WizardPage page);

  bool QueryUnload() override;

 private:
  SetupWindows& windows_;
  bool wizard_;
  std::function<void()> restore_;
};

}  // namespace orvane
