/*
 * The last page of the connection wizard. Back shows the ComTest page, and Next shows the
 * environment wizard's Interval page; each shows its page before this one unloads. Finish closes
 * the page only when FinishWizard succeeds. The close box asks the operator through ConfirmEnd and
 * ends the wizard only on a yes.
 */
#include "setup/qt/frmWizClose.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Help.h"
#include "setup/SetupMessages.h"
#include "setup/qt/SetupWindows.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

namespace {
// The help topic ShowHelp opens; frmWizOpen uses the same number.
constexpr int kHelpContext = 28;
}

frmWizClose::frmWizClose(SetupWindows& windows) : windows_(windows) {
  setObjectName("frmWizClose");
  setWindowTitle(QString::fromUtf8("プルベット接続ウィザード - 完了"));
  LabelFinishMsg =
      MakeWizardLabel(QString::fromUtf8("       プルベット接続ウィザードを終了いたします。\n"
                                        "ここで終了する場合は［完了］を、引き続き「環境設定ウィザード」に進む場合は"
                                        "［次へ］をクリックしてください。(ここまでの設定は保存されます)"),
                      this);
  LabelFinishMsg->setObjectName("LabelFinishMsg");
  Label1 = MakeWizardLabel(
      QString::fromUtf8("※注意： 本ウィンドウ上部の×ボタンを押すと設定は\n保存されませんので、ご注意下さい。"), this);
  Label1->setObjectName("Label1");
  cmdPrev = MakeButton("戻る(&B)", this);
  cmdNext = MakeButton("次へ(&N)", this);
  cmdFinish = MakeButton("完了(&F)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  // Finish is the default button, so Enter ends the wizard rather than going on.
  cmdFinish->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeWizardPanel(this, {LabelFinishMsg, Label1}), 1);
  layout->addLayout(MakeButtonRow({cmdPrev, cmdNext, cmdFinish, cmdHelp}));
  setMinimumSize(520, 300);

  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdFinish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmWizClose::cmdPrev_Click() {
  windows_.ShowPage(WizardPage::ComTest);
  Unload();
}

void frmWizClose::cmdNext_Click() {
  // WizardMode stays set and RunFirst untouched: the environment wizard's
  // last page finishes both.
  windows_.ShowPage(WizardPage::Interval);
  Unload();
}

// If FinishWizard fails, the page stays open and the operator can try again or go back.
void frmWizClose::cmdFinish_Click() {
  // Nothing is saved outside the first run: the pages saved what they
  // changed.
  if (!windows_.FinishWizard(false)) return;
  Unload();
}

void frmWizClose::cmdHelp_Click() { platform::ShowHelp(kHelpContext); }

// Declining the question keeps the window open, and the wizard is not ended.
bool frmWizClose::QueryUnload() {
  if (!ConfirmEnd(kEndConnectionWizard)) return false;
  windows_.EndWizard();
  return true;
}

}  // namespace orvane
