/*
 * Sets up the shared buttons and caption of an environment window and decides how Cancel and the
 * close box end it. The wizard flag is read once at construction, so a window keeps its mode even
 * if WizardMode changes later. Outside the wizard both paths restore and close without asking.
 * Inside it, both ask the same question and, on OK, end the wizard and hand it the restore
 * callback.
 */
#include "setup/qt/EnvironmentPage.h"

#include <QBoxLayout>
#include <QPushButton>

#include "app/WizardMode.h"
#include "platform/Help.h"
#include "setup/SetupMessages.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

EnvironmentPage::EnvironmentPage(SetupWindows& windows, const Captions& captions, std::function<void()> restore)
    : windows_(windows), wizard_(WizardMode), restore_(std::move(restore)) {
  cmdPrev = MakeButton("戻る(&B)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdOK = MakeButton("OK(&O)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  cmdOK->setDefault(true);
  // Esc is sent to Cancel, so it follows the same path of asking and then ending.
  SetCancelButton(cmdCancel);
  setWindowTitle(QString::fromUtf8(wizard_ ? captions.wizard : captions.alone));
  if (wizard_) cmdOK->setText(QString::fromUtf8(captions.okInWizard));
  cmdPrev->setVisible(wizard_);
  const int help = captions.helpContext;
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [help] { platform::ShowHelp(help); });
}

QLayout* EnvironmentPage::ButtonRow() { return MakeButtonRow({cmdPrev, cmdCancel, cmdOK, cmdHelp}); }

void EnvironmentPage::GoBack(WizardPage page) {
  if (restore_) restore_();
  windows_.ShowPage(page);
  Unload();
}

void EnvironmentPage::cmdCancel_Click() {
  if (!wizard_) {
    if (restore_) restore_();
    Unload();
    return;
  }
  if (!ConfirmEnd(kEndEnvironmentWizard)) return;
  // Unload closes by code, so the close event does not call QueryUnload and ask a second time.
  Unload();
  windows_.EndWizard(restore_);
}

bool EnvironmentPage::QueryUnload() {
  if (!wizard_) {
    if (restore_) restore_();
    return true;
  }
  // Returning false keeps the window open after the user declines.
  if (!ConfirmEnd(kEndEnvironmentWizard)) return false;
  windows_.EndWizard(restore_);
  return true;
}

}  // namespace orvane
