/*
 * The first page of the connection wizard. Building it sets WizardMode. Next shows the GroupInfo
 * page and unloads this one. Cancel and the close box both ask ConfirmEnd and end the wizard only
 * on a yes. When SetupWindows has a settings notice, it is shown in red between the wizard's
 * description and the note that each Next saves.
 */
#include "setup/qt/frmWizOpen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/WizardMode.h"
#include "platform/Help.h"
#include "setup/SetupMessages.h"
#include "setup/qt/SetupWindows.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

namespace {
constexpr int kHelpContext = 28;
}

frmWizOpen::frmWizOpen(SetupWindows& windows) : windows_(windows) {
  setObjectName("frmWizOpen");
  setWindowTitle(QString::fromUtf8("プルベット接続ウィザード - 開始"));
  LabelOpenMsg = MakeWizardLabel(
      QString::fromUtf8("               「オルヴェイン」プルベット接続ウィザード\n"
                        "Tessival との無線通信接続に必要な最低限の設定、導通試験を行います。"
                        "画面の指示に従い進めてください。 [キャンセル] ボタンをクリックするとウィザードを中断し"
                        "終了することができます｡ ウィザードを継続するには[次へ]ボタンをクリックしてください。"),
      this);
  LabelOpenMsg->setObjectName("LabelOpenMsg");
  Label1 = MakeWizardLabel(QString::fromUtf8("※[次へ]を押すごとに設定を保存します。[キャンセル]を押しても"
                                             "それ以前に設定したデータは元に戻りませんのでご注意下さい。"),
                           this);
  Label1->setObjectName("Label1");
  LabelSettingsNotice = nullptr;
  // An empty notice leaves LabelSettingsNotice null, and the panel is built without it.
  if (!windows.SettingsNotice().empty()) {
    // The operator must know that the settings in use are not the ones in
    // the file, before a Next replaces it.
    QString notice = QString::fromStdString(windows.SettingsNotice());
    // Windows line ends become single newlines, so each break in the notice is one line break in
    // the label.
    notice.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    LabelSettingsNotice = MakeWizardLabel(notice, this);
    LabelSettingsNotice->setObjectName("LabelSettingsNotice");
    // Plain text, so the notice is never read as rich-text markup.
    LabelSettingsNotice->setTextFormat(Qt::PlainText);
    QPalette red = LabelSettingsNotice->palette();
    // Only the text colour changes; the rest of the label's palette is kept.
    red.setColor(QPalette::WindowText, Qt::red);
    LabelSettingsNotice->setPalette(red);
  }
  cmdNext = MakeButton("次へ(&N)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  // Next is the default button, so Enter moves on.
  cmdNext->setDefault(true);
  SetCancelButton(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  // The notice appears only when present, placed between the description and the saving note.
  layout->addWidget(LabelSettingsNotice ? MakeWizardPanel(this, {LabelOpenMsg, LabelSettingsNotice, Label1})
                                        : MakeWizardPanel(this, {LabelOpenMsg, Label1}),
                    1);
  layout->addLayout(MakeButtonRow({cmdNext, cmdCancel, cmdHelp}));
  setMinimumSize(520, 300);

  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });

  // Form_Load: the help file is looked up at each use (platform::ShowHelp).
  WizardMode = true;
}

void frmWizOpen::cmdNext_Click() {
  windows_.ShowPage(WizardPage::GroupInfo);
  Unload();
}

// Declining the question leaves the page open, and nothing ends.
void frmWizOpen::cmdCancel_Click() {
  if (!ConfirmEnd(kEndConnectionWizard)) return;
  Unload();
  windows_.EndWizard();
}

void frmWizOpen::cmdHelp_Click() { platform::ShowHelp(kHelpContext); }

// The close box asks the same question as Cancel. A no returns false and keeps the window; a yes
// ends the wizard before the window closes.
bool frmWizOpen::QueryUnload() {
  if (!ConfirmEnd(kEndConnectionWizard)) return false;
  windows_.EndWizard();
  return true;
}

}  // namespace orvane
