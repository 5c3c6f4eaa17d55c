#include "setup/qt/frmWizPending.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "setup/SetupMessages.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

namespace {

// caption is the window title, what names the task inside the message, and prev and next are the
// pages Back and Next show.
struct PendingPage {
  WizardPage page;
  const char* caption;
  const char* what;
  WizardPage prev;
  WizardPage next;
};

// IdWrite sits between PluvetList and RouteList, and ComTest sits between RouteList and Close.
constexpr PendingPage kPending[] = {
    {WizardPage::IdWrite, "プルベット接続ウィザード - ID書き込み", "プルベットへのID書き込み", WizardPage::PluvetList,
     WizardPage::RouteList},
    {WizardPage::ComTest, "プルベット接続ウィザード - 導通試験", "導通試験", WizardPage::RouteList, WizardPage::Close},
};

// A page missing from the table falls back to the first entry, so it would show IdWrite's caption
// and neighbours.
const PendingPage& Of(WizardPage page) {
  for (const PendingPage& p : kPending)
    if (p.page == page) return p;
  return kPending[0];
}

}  // namespace

// page_ is kept so each button looks up its neighbour page through Of again.
frmWizPending::frmWizPending(SetupWindows& windows, WizardPage page) : windows_(windows), page_(page) {
  const PendingPage& p = Of(page);
  setObjectName("frmWizPending");
  setWindowTitle(QString::fromUtf8(p.caption));
  lblMessage =
      MakeWizardLabel(QString::fromUtf8(p.what) + QString::fromUtf8("はこのプログラムではまだ行えません。\n\n"
                                                                    "[次へ]ボタンを押して、次の設定に進んでください。"),
                      this);
  lblMessage->setObjectName("lblMessage");
  cmdPrev = MakeButton("戻る(&B)", this);
  cmdNext = MakeButton("次へ(&N)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdNext->setDefault(true);
  SetCancelButton(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeWizardPanel(this, {lblMessage}), 1);
  layout->addLayout(MakeButtonRow({cmdPrev, cmdNext, cmdCancel}));
  setMinimumSize(480, 260);
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmWizPending::cmdPrev_Click() {
  windows_.ShowPage(Of(page_).prev);
  Unload();
}

void frmWizPending::cmdNext_Click() {
  windows_.ShowPage(Of(page_).next);
  Unload();
}

// Declining keeps the page open; otherwise it unloads and the wizard ends.
void frmWizPending::cmdCancel_Click() {
  if (!ConfirmEnd(kEndConnectionWizard)) return;
  Unload();
  windows_.EndWizard();
}

// A no keeps the window open; a yes ends the wizard before closing.
bool frmWizPending::QueryUnload() {
  if (!ConfirmEnd(kEndConnectionWizard)) return false;
  windows_.EndWizard();
  return true;
}

}  // namespace orvane
