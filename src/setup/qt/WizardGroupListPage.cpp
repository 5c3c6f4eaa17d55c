/*
 * Both list pages of the connection wizard come from one class, which picks a PageLayout by
 * WizardListPage: the captions, the columns, and the pages before and after. Form_Activate
 * rebuilds the rows from the settings when the page is built or shown, when it is reactivated
 * without an editor, and when its editor unloads. 設定 opens a modeless editor for the chosen row's
 * group and keeps a guarded pointer to it; while that pointer is set, Prev and Next are disabled
 * and ignored. Moving on calls SetupWindows::ShowPage and then Unload, and cancelling discards any
 * open editor before ending the wizard.
 */
#include "setup/qt/WizardGroupListPage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Settings.h"
#include "platform/Help.h"
#include "setup/SetupMessages.h"
#include "setup/qt/SetupWindows.h"
#include "setup/qt/WizardPanel.h"
#include "setup/qt/frmChannelSetup.h"
#include "setup/qt/frmPluvetInfo.h"

namespace orvane {

namespace {

constexpr int kHelpContext = 28;
// Twips to pixels at 96 dots per inch.
int Px(int twips) { return twips / 15; }

struct Column {
  const char* header;
  int twips;
};

struct PageLayout {
  const char* caption;
  const char* frame;
  const char* note;  // nullptr: none
  const char* settingCaption;
  std::vector<Column> columns;
  WizardPage prev;
  WizardPage next;
};

// Stations leads back to GroupInfo and on to IdWrite. Routes leads back to IdWrite and on to
// ComTest. Any value other than Stations gets the routes layout.
const PageLayout& LayoutOf(WizardListPage page) {
  static const PageLayout stations{"プルベット接続ウィザード - プルベット情報設定",
                                   "グループ情報一覧",
                                   nullptr,
                                   "設定(&E)...",
                                   {{"  ＩＤ", 800},
                                    {"   グループ名", 2000},
                                    {" チャンネル", 1400},
                                    {"   ＣＯＭ", 1400},
                                    {" 設定済みプルベット数", 2400}},
                                   WizardPage::GroupInfo,
                                   WizardPage::IdWrite};
  static const PageLayout routes{
      "プルベット接続ウィザード - 標準通信ルート設定",
      "標準通信ルート設定状況",
      "各グループごとにプルベットの標準通信ルートを設定します。",
      "設定(&E)",
      {{"  ＩＤ", 800}, {"   グループ名", 2000}, {" プルベット数", 1500}, {" ルート設定済みプルベット数", 3200}},
      WizardPage::IdWrite,
      WizardPage::ComTest};
  return page == WizardListPage::Stations ? stations : routes;
}

}  // namespace

WizardGroupListPage::WizardGroupListPage(SetupWindows& windows, WizardListPage page) : windows_(windows), page_(page) {
  const PageLayout& layout = LayoutOf(page);
  setWindowTitle(QString::fromUtf8(layout.caption));
  auto* frame = new QGroupBox(QString::fromUtf8(layout.frame), this);
  frame->setObjectName("Frame");
  ListViewGroupInfo = new QTreeWidget(frame);
  ListViewGroupInfo->setObjectName("ListViewGroupInfo");
  ListViewGroupInfo->setRootIsDecorated(false);
  ListViewGroupInfo->setAllColumnsShowFocus(true);
  ListViewGroupInfo->setColumnCount(static_cast<int>(layout.columns.size()));
  QStringList headers;
  // The sum of the pixel widths sizes the page. For stations, 53+133+93+93+160 = 532, so the list
  // is at least 540 wide and the page at least 592. For routes the sum is 53+133+100+213 = 499.
  int width = 0;
  for (const Column& c : layout.columns) headers << QString::fromUtf8(c.header);
  ListViewGroupInfo->setHeaderLabels(headers);
  for (size_t i = 0; i < layout.columns.size(); ++i) {
    ListViewGroupInfo->setColumnWidth(static_cast<int>(i), Px(layout.columns[i].twips));
    width += Px(layout.columns[i].twips);
  }
  ListViewGroupInfo->setMinimumWidth(width + 8);
  cmdSetting = MakeButton(layout.settingCaption, frame);
  auto* frameLayout = new QVBoxLayout(frame);
  // Only the routes layout has a note, so only that page gets a label above the list.
  if (layout.note) frameLayout->addWidget(new QLabel(QString::fromUtf8(layout.note), frame));
  frameLayout->addWidget(ListViewGroupInfo, 1);
  auto* settingRow = new QHBoxLayout;
  settingRow->addStretch(1);
  settingRow->addWidget(cmdSetting);
  frameLayout->addLayout(settingRow);

  cmdPrev = MakeButton("戻る(&B)", this);
  cmdNext = MakeButton("次へ(&N)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  // Enter presses Next, which still goes through NextRefusal.
  cmdNext->setDefault(true);
  SetCancelButton(cmdCancel);
  auto* main = new QVBoxLayout(this);
  main->addWidget(frame, 1);
  main->addLayout(MakeButtonRow({cmdPrev, cmdNext, cmdCancel, cmdHelp}));
  setMinimumSize(width + 60, 330);

  connect(ListViewGroupInfo, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  connect(cmdSetting, &QPushButton::clicked, this, [this] { cmdSetting_Click(); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
  Form_Activate();
}

WizardGroupListPage::~WizardGroupListPage() { DiscardEditor(); }

void WizardGroupListPage::Form_Activate() {
  rows_ = WizardGroupRows(Setting);
  ListViewGroupInfo->clear();
  for (const WizardGroupRow& row : rows_) {
    QStringList cells;
    for (const std::string& c : WizardRowCells(row, page_)) cells << QString::fromStdString(c);
    auto* item = new QTreeWidgetItem(ListViewGroupInfo, cells);
    // Only the last column, the count of configured stations or routes, turns red for a row that
    // RowLacks reports.
    if (RowLacks(row, page_)) item->setForeground(static_cast<int>(cells.size()) - 1, Qt::red);
  }
  // When RowToSelect gives no row, nothing is current after the clear, so 設定 stays disabled until
  // the user picks a row.
  if (auto select = RowToSelect(rows_, page_)) {
    QTreeWidgetItem* item = ListViewGroupInfo->topLevelItem(*select);
    ListViewGroupInfo->setCurrentItem(item);
    item->setSelected(true);
  }
  UpdateButtons();
}

void WizardGroupListPage::UpdateButtons() {
  const bool editing = editor_ != nullptr;
  // 設定 needs a chosen group; while an editor is open it only raises it,
  // and the page cannot be left under it.
  cmdSetting->setEnabled(editing || ListViewGroupInfo->currentItem() != nullptr);
  cmdPrev->setEnabled(!editing);
  cmdNext->setEnabled(!editing);
}

void WizardGroupListPage::cmdSetting_Click() {
  if (editor_) {
    editor_->raise();
    editor_->activateWindow();
    return;
  }
  QTreeWidgetItem* item = ListViewGroupInfo->currentItem();
  if (!item) return;
  const int index = ListViewGroupInfo->indexOfTopLevelItem(item);
  // The index is checked against rows_ before it is used.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  // The group is recorded as its row stood at this press. The editor receives its own copy in
  // WizardGroup.
  SelectGroupNo = rows_[index].groupNo;
  SelectGroupName = rows_[index].name;
  const WizardGroup group{SelectGroupNo, SelectGroupName};
  SettingsDialog* editor = nullptr;
  if (page_ == WizardListPage::Stations)
    editor = new frmPluvetInfo(windows_, group);
  else
    editor = new frmChannelSetup(windows_, group);
  // The editor is modeless, so the page stays visible behind it; UpdateButtons then locks Prev and
  // Next.
  editor->MakeModeless();
  editor_ = editor;
  // When the editor unloads, the pointer is cleared, the rows are rebuilt to show what the editor
  // stored, and the page is brought forward again.
  editor->onUnloaded = [this] {
    editor_ = nullptr;
    Form_Activate();
    raise();
    activateWindow();
  };
  UpdateButtons();
  editor->show();
}

void WizardGroupListPage::cmdNext_Click() {
  if (editor_) return;
  // A refusal, for example a group that still lacks stations, is shown and the page stays.
  if (auto refusal = NextRefusal(rows_, page_)) {
    ShowSettingError(*refusal);
    return;
  }
  // The next page is shown before this one unloads, so one page is open at all times.
  windows_.ShowPage(LayoutOf(page_).next);
  Unload();
}

void WizardGroupListPage::cmdPrev_Click() {
  if (editor_) return;
  windows_.ShowPage(LayoutOf(page_).prev);
  Unload();
}

void WizardGroupListPage::cmdCancel_Click() {
  // Declining the confirmation keeps the page and any open editor as they are.
  if (!ConfirmEnd(kEndConnectionWizard)) return;
  DiscardEditor();
  Unload();
  windows_.EndWizard();
}

// Closing the window goes through the same confirmation. Returning false keeps the page open;
// returning true lets the close go on after the wizard has ended.
bool WizardGroupListPage::QueryUnload() {
  if (!ConfirmEnd(kEndConnectionWizard)) return false;
  // What the editors saved stays; memory is not set back behind the file.
  DiscardEditor();
  windows_.EndWizard();
  return true;
}

// The pointer and onUnloaded are cleared first, so the editor's unload no longer calls back into
// this page. For frmChannelSetup, Discard then restores its snapshot into the settings and unloads
// it.
void WizardGroupListPage::DiscardEditor() {
  if (!editor_) return;
  SettingsDialog* editor = editor_;
  editor_ = nullptr;
  editor->onUnloaded = nullptr;
  if (auto* p = qobject_cast<frmPluvetInfo*>(editor)) p->Discard();
  if (auto* c = qobject_cast<frmChannelSetup*>(editor)) c->Discard();
}

void WizardGroupListPage::cmdHelp_Click() { platform::ShowHelp(kHelpContext); }

void WizardGroupListPage::changeEvent(QEvent* event) {
  SettingsDialog::changeEvent(event);
  // While an editor is open, reactivation does not rebuild the list. The editor's unload callback
  // refreshes it instead.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !editor_) Form_Activate();
}

void WizardGroupListPage::showEvent(QShowEvent* event) {
  SettingsDialog::showEvent(event);
  Form_Activate();
}

// The object name matches the page's entry in WizardPage.
frmWizPluvetInfo1::frmWizPluvetInfo1(SetupWindows& windows) : WizardGroupListPage(windows, WizardListPage::Stations) {
  setObjectName("frmWizPluvetInfo1");
}

frmWizChannelSetup1::frmWizChannelSetup1(SetupWindows& windows) : WizardGroupListPage(windows, WizardListPage::Routes) {
  setObjectName("frmWizChannelSetup1");
}

}  // namespace orvane
