// The main window's settings commands: the eight editors of the settings
// menu and its context-menu copy, the two wizards, and what the settings
// windows tell the main window back.
#include <QAction>

#include "app/Settings.h"
#include "mainwin/MainWindowRules.h"
#include "mainwin/qt/frmTop.h"
#include "server/qt/frmComTest.h"
#include "server/qt/frmServer.h"
#include "setup/qt/SetupWindows.h"

namespace orvane {

namespace {

void OpenEditor(SetupWindows& setup, SettingsEditor editor) {
  switch (editor) {
    case SettingsEditor::Group: setup.OpenGroupInfo(); break;
    case SettingsEditor::Pluvet: setup.OpenPluvetInfo(); break;
    case SettingsEditor::Route: setup.OpenChannelSetup(); break;
    case SettingsEditor::Interval: setup.OpenInterval(); break;
    case SettingsEditor::Revise: setup.OpenRevise(); break;
    case SettingsEditor::GraphUnit: setup.OpenGraphUnit(); break;
    case SettingsEditor::LoadSensor: setup.OpenLoadSensor(); break;
    case SettingsEditor::LogCollect: setup.OpenLogCollect(); break;
  }
}

}  // namespace

void frmTop::AttachSetup(SetupWindows& setup) {
  setup.SetDialogOwner(this);
  SetupHost& host = setup.Host();
  host.reloadTop = [this] { ReloadTop(); };
  host.refreshView = [this] { RefreshView(); };
  host.showIntervalAndCycle = [this] {
    StatusPanel(2)->setText(QString::fromStdString(IntervalPanelText(Setting.Interval.Code())));
    StatusPanel(3)->setText(QString::fromStdString(CyclePanelText(Setting.ReadCycle.Text())));
  };
  host.setLockedControls = [this](bool enabled) { LockCommands(CommandLock::kWizard, !enabled); };
  host.setDialogFlag = [this](bool on) {
    if (server_) server_->frmFlg = on;
  };
  host.enableShowMainItem = [this](bool on) {
    if (server_) server_->EnableShowMainItem(on);
  };

  for (size_t i = 0; i < kSettingsEditorCount; ++i) {
    const auto editor = static_cast<SettingsEditor>(i);
    for (QAction* a : {settingItems_[i], popupSettingItems_[i]}) {
      a->setEnabled(true);
      connect(a, &QAction::triggered, this, [&setup, editor] { OpenEditor(setup, editor); });
    }
  }
  wizardItems_[0]->setEnabled(true);
  connect(wizardItems_[0], &QAction::triggered, this, [&setup] { setup.StartConnectionWizard(); });
  wizardItems_[1]->setEnabled(true);
  connect(wizardItems_[1], &QAction::triggered, this, [&setup] { setup.StartEnvironmentWizard(); });

  // The connection wizard's test page: the test window in wizard mode. Its
  // cancel and close box end the wizard through the one end of both
  // wizards (the program's end on the first run, else the commands back).
  if (collector_ && server_) {
    setup.SetPageFactory(WizardPage::ComTest, [this](SetupWindows& windows) -> QWidget* {
      auto* page = new frmComTest(*collector_, *server_, true);
      page->setAttribute(Qt::WA_DeleteOnClose);
      page->onWizardBack = [&windows] { windows.ShowPage(WizardPage::RouteList); };
      page->onWizardNext = [&windows] { windows.ShowPage(WizardPage::Close); };
      page->onWizardEnded = [&windows] { windows.EndWizard(); };
      page->onClearStatus = [this] { SetStatusText(""); };
      page->onHelp = onHelp;
      return page;
    });
  }
}

}  // namespace orvane
