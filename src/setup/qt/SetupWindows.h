#pragma once
// The settings windows and the two wizards, as the main window's menus and
// the start-up reach them. It owns the page chain: a page shows its
// neighbour through ShowPage and then unloads itself, so exactly one page
// is open at a time; pages that other parts of the program own (the
// communication test, ID writing) are built by the factories they register.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "setup/SetupHost.h"

namespace orvane {

enum class WizardPage {
  // The connection wizard, in page order.
  Open,        // frmWizOpen
  GroupInfo,   // frmGroupInfo
  PluvetList,  // frmWizPluvetInfo1
  IdWrite,     // frmIDWrite
  RouteList,   // frmWizChannelSetup1
  ComTest,     // frmComTest
  Close,       // frmWizClose
  // The environment wizard, in page order.
  Interval,    // frmInterval
  Revise,      // frmRevise
  GraphUnit,   // frmGraphUnit
  LoadSensor,  // frmLoadSensor
  LogCollect,  // frmLogCollect
};

// The group an editor opened from a wizard list page edits, taken when it
// opens and kept until it closes.
struct WizardGroup {
  int groupNo = 0;  // 1..8
  std::string name;
};

class SetupWindows {
 public:
  explicit SetupWindows(SetupHost host);
  ~SetupWindows();
  SetupWindows(const SetupWindows&) = delete;
  SetupWindows& operator=(const SetupWindows&) = delete;

  SetupHost& Host() { return host_; }

  // ---- the settings menu: each a modal dialog, the dialog flag set
  // around it ----
  // The window the dialogs are modal to (the main window): only it is
  // blocked while one is open, so the notification icon and the log window
  // stay usable. Without one a dialog blocks every window.
  void SetDialogOwner(QWidget* owner) { dialogOwner_ = owner; }
  void OpenGroupInfo();
  void OpenPluvetInfo();
  void OpenChannelSetup();
  void OpenInterval();
  void OpenRevise();
  void OpenGraphUnit();
  void OpenLoadSensor();
  void OpenLogCollect();

  // ---- the wizards ----
  // Start-up with RunFirst set: the connection wizard's first page, with
  // the notification icon's "グラフ再表示(&G)" disabled. `settingsNotice`:
  // why the settings file could not be read, said on that page (empty when
  // there was no file).
  void StartFirstRun(const std::string& settingsNotice = {});
  // What the first page says about the settings file (empty: nothing).
  const std::string& SettingsNotice() const { return settingsNotice_; }
  // The settings menu's wizard entries: the locked controls are disabled
  // first.
  void StartConnectionWizard();
  void StartEnvironmentWizard();

  // ---- the page chain ----
  // Shows `page` modeless and without an owner; the page that asked
  // unloads itself afterwards.
  QWidget* ShowPage(WizardPage page);
  // The page shown last while it is open, else nullptr.
  QWidget* CurrentPage() const { return current_ && current_->isVisible() ? current_.data() : nullptr; }
  template <typename T>
  T* Current() const {
    return qobject_cast<T*>(CurrentPage());
  }
  // How a page owned elsewhere is built in wizard mode. Without one the
  // page says that it is not available and lets the wizard go on.
  using PageFactory = std::function<QWidget*(SetupWindows&)>;
  void SetPageFactory(WizardPage page, PageFactory factory);

  // The end of a wizard confirmed by the user on any page: WizardMode is
  // cleared; during the first run the program ends, otherwise `restore`
  // runs (a page's unsaved edits) and the locked controls come back.
  void EndWizard(const std::function<void()>& restore = {});
  // The finish of either wizard (完了): WizardMode cleared; during the
  // first run RunFirst is cleared and saved, the notification item enabled
  // and the program started; otherwise the notification item and the
  // locked controls are enabled again (and the settings saved when
  // `saveAfterwards`). False when the first run's save failed (the page
  // then stays).
  bool FinishWizard(bool saveAfterwards);

 private:
  QWidget* BuildPage(WizardPage page);
  template <typename W>
  void OpenModal();

  SetupHost host_;
  QPointer<QWidget> dialogOwner_;
  QPointer<QWidget> current_;
  std::map<WizardPage, PageFactory> factories_;
  std::string settingsNotice_;
};

}  // namespace orvane
