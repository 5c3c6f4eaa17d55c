/*
 * Opens every settings window, either as a modal dialog from the menus or as a modeless wizard
 * page, and runs the start and end of both wizards. Modal windows live on the stack for the length
 * of exec, bracketed by the host's dialog flag. Wizard pages are built one per call, by a
 * registered factory when one exists, and the last one shown is kept as current_. Starting and
 * ending a wizard sets the shared WizardMode flag and the host's locks and menu item through
 * SetupHost callbacks, each skipped when empty.
 */
#include "setup/qt/SetupWindows.h"

#include "app/WizardMode.h"
#include "setup/SetupMessages.h"
#include "setup/qt/SettingsDialog.h"
#include "setup/qt/WizardGroupListPage.h"
#include "setup/qt/frmChannelSetup.h"
#include "setup/qt/frmGraphUnit.h"
#include "setup/qt/frmGroupInfo.h"
#include "setup/qt/frmInterval.h"
#include "setup/qt/frmLoadSensor.h"
#include "setup/qt/frmLogCollect.h"
#include "setup/qt/frmPluvetInfo.h"
#include "setup/qt/frmRevise.h"
#include "setup/qt/frmWizClose.h"
#include "setup/qt/frmWizOpen.h"
#include "setup/qt/frmWizPending.h"

namespace orvane {

SetupWindows::SetupWindows(SetupHost host) : host_(std::move(host)) {}

SetupWindows::~SetupWindows() {
  // Deletes the last shown page when current_ still holds it.
  if (current_) delete current_.data();
}

template <typename W>
void SetupWindows::OpenModal() {
  // The dialog flag is set before the window is built and cleared only after the window is
  // destroyed, so the host sees it for the window's whole life.
  if (host_.setDialogFlag) host_.setDialogFlag(true);
  {
    W window(*this);
    if (dialogOwner_) {
      // Passing the window's own flags keeps it a dialog window while making it modal only to its
      // owner.
      window.setParent(dialogOwner_, window.windowFlags());
      window.setWindowModality(Qt::WindowModal);
    }
    window.exec();
  }
  if (host_.setDialogFlag) host_.setDialogFlag(false);
}

void SetupWindows::OpenGroupInfo() { OpenModal<frmGroupInfo>(); }
void SetupWindows::OpenPluvetInfo() { OpenModal<frmPluvetInfo>(); }
void SetupWindows::OpenChannelSetup() { OpenModal<frmChannelSetup>(); }
void SetupWindows::OpenInterval() { OpenModal<frmInterval>(); }
void SetupWindows::OpenRevise() { OpenModal<frmRevise>(); }
void SetupWindows::OpenGraphUnit() { OpenModal<frmGraphUnit>(); }
void SetupWindows::OpenLoadSensor() { OpenModal<frmLoadSensor>(); }
void SetupWindows::OpenLogCollect() { OpenModal<frmLogCollect>(); }

void SetupWindows::StartFirstRun(const std::string& settingsNotice) {
  // The first run disables the main-window menu item until FinishWizard enables it again.
  if (host_.enableShowMainItem) host_.enableShowMainItem(false);
  settingsNotice_ = settingsNotice;
  ShowPage(WizardPage::Open);
}

void SetupWindows::StartConnectionWizard() {
  if (host_.setLockedControls) host_.setLockedControls(false);
  settingsNotice_.clear();  // the settings read now are the ones saved since
  ShowPage(WizardPage::Open);
}

void SetupWindows::StartEnvironmentWizard() {
  if (host_.setLockedControls) host_.setLockedControls(false);
  // The environment wizard sets WizardMode before its first page is built, so pages built from
  // here on see it during construction.
  WizardMode = true;
  ShowPage(WizardPage::Interval);
}

void SetupWindows::SetPageFactory(WizardPage page, PageFactory factory) { factories_[page] = std::move(factory); }

QWidget* SetupWindows::BuildPage(WizardPage page) {
  // A registered, non-empty factory replaces the built-in window for that page, and its result is
  // returned without MakeModeless.
  if (auto it = factories_.find(page); it != factories_.end() && it->second) return it->second(*this);
  SettingsDialog* w = nullptr;
  switch (page) {
    case WizardPage::Open: w = new frmWizOpen(*this); break;
    case WizardPage::GroupInfo: w = new frmGroupInfo(*this); break;
    case WizardPage::PluvetList: w = new frmWizPluvetInfo1(*this); break;
    case WizardPage::IdWrite:
    // These two pages share one pending window that is told which page it stands for.
    case WizardPage::ComTest: w = new frmWizPending(*this, page); break;
    case WizardPage::RouteList: w = new frmWizChannelSetup1(*this); break;
    case WizardPage::Close: w = new frmWizClose(*this); break;
    case WizardPage::Interval: w = new frmInterval(*this); break;
    case WizardPage::Revise: w = new frmRevise(*this); break;
    case WizardPage::GraphUnit: w = new frmGraphUnit(*this); break;
    case WizardPage::LoadSensor: w = new frmLoadSensor(*this); break;
    case WizardPage::LogCollect: w = new frmLogCollect(*this); break;
  }
  // Every built-in page loses its owner, is modeless and is deleted when it closes.
  w->MakeModeless();
  return w;
}

QWidget* SetupWindows::ShowPage(WizardPage page) {
  QWidget* w = BuildPage(page);
  // Only the latest page is tracked; earlier pages are closed by their own code.
  current_ = w;
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void SetupWindows::EndWizard(const std::function<void()>& restore) {
  WizardMode = false;
  // On the first run, ending the wizard calls the host's endProgram and skips both the restore and
  // the relocking.
  if (Setting.RunFirst) {
    if (host_.endProgram) host_.endProgram();
    return;
  }
  if (restore) restore();
  // Controls are locked again only when the main window is loaded.
  if (MainWindowLoaded() && host_.setLockedControls) host_.setLockedControls(true);
}

bool SetupWindows::FinishWizard(bool saveAfterwards) {
  if (Setting.RunFirst) {
    // RunFirst is saved cleared before the server starts.
    Setting.RunFirst = 0;
    if (!SaveSettingsOrSay()) {
      // The failed write puts RunFirst back to -1, so the settings in memory match the file that
      // was not changed.
      Setting.RunFirst = -1;
      return false;
    }
    WizardMode = false;
    if (host_.enableShowMainItem) host_.enableShowMainItem(true);
    if (host_.startAfterFirstRun) host_.startAfterFirstRun();
    return true;
  }
  // Outside the first run, saving happens only when asked for. A failed save returns false before
  // WizardMode is cleared, so the wizard stays in effect.
  if (saveAfterwards && !SaveSettingsOrSay()) return false;
  WizardMode = false;
  if (host_.enableShowMainItem) host_.enableShowMainItem(true);
  if (MainWindowLoaded() && host_.setLockedControls) host_.setLockedControls(true);
  return true;
}

}  // namespace orvane
