/*
 * Edits the group rows together with the server name and installation area, working directly on
 * the shared Setting record. The constructor builds both frames, loads the server name, fills the
 * prefecture list and its area list, then shows each stored row with signals blocked. Only after
 * that does it connect the handlers, so loading runs none of them. OK checks the name and rows
 * with CheckGroupRows, then writes area, name and rows into Setting, saves, and notifies the
 * collector and main window. Cancel, closing and 戻る put back copy_, the snapshot taken at
 * construction.
 */
#include "setup/qt/frmGroupInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/EntryTexts.h"
#include "app/WizardMode.h"
#include "platform/Help.h"
#include "platform/qt/TypingLimit.h"
#include "server/Collector.h"
#include "setup/LocaleFile.h"
#include "setup/SetupMessages.h"
#include "setup/qt/EntryBoxes.h"
#include "setup/qt/SetupWindows.h"
#include "setup/qt/WizardPanel.h"

namespace orvane {

namespace {

// Help topic number passed to platform::ShowHelp by the help button.
constexpr int kHelpContext = 31;

// Conversions between std::string and QString, both through UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

}  // namespace

// wizard_ is read from WizardMode once, here. copy_ snapshots the kGroupEditorFields part of
// Setting so Cancel, closing and 戻る can put it back.
frmGroupInfo::frmGroupInfo(SetupWindows& windows)
    : windows_(windows), wizard_(WizardMode), copy_(Setting, kGroupEditorFields) {
  setObjectName("frmGroupInfo");
  cmdPrev = MakeButton("戻る(&B)", this);
  cmdOK = MakeButton("OK(&O)", this);
  cmdCancel = MakeButton("ｷｬﾝｾﾙ(&C)", this);
  cmdHelp = MakeButton("ヘルプ(&H)", this);
  cmdOK->setDefault(true);
  SetCancelButton(cmdCancel);
  if (wizard_) {
    setWindowTitle(QString::fromUtf8("プルベット接続ウィザード - グループ情報設定"));
    cmdOK->setText(QString::fromUtf8("次へ(&N)"));
  } else {
    setWindowTitle(QString::fromUtf8("グループ情報設定"));
  }
  // 戻る exists only as a wizard page; as a plain dialog the button is hidden.
  cmdPrev->setVisible(wizard_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildGroupFrame());
  layout->addWidget(BuildServerFrame());
  layout->addLayout(MakeButtonRow({cmdPrev, cmdOK, cmdCancel, cmdHelp}));

  // Load: the server name, the area lists, then the rows. Typing stops at
  // 256 characters from the start, so a long name shown again is not cut;
  // a longer stored name is shown whole, for OK to refuse.
  platform::LimitTyping(TextServerName, EntryRule(EntryText::ServerName).maxLength);
  TextServerName->setText(Q(Setting.ServerName));
  TextServerName->setCursorPosition(0);  // a long name shows its start
  {
    // Blocked so that filling and selecting the prefecture fires nothing; ComboArea1_Click runs
    // once, explicitly, just below.
    const QSignalBlocker block(ComboArea1);
    for (const char* name : PrefectureNames()) ComboArea1->addItem(QString::fromUtf8(name));
    // A stored Pref outside the list falls back to 0. For example, Pref 99 with fewer entries
    // shows entry 0, for which ComboArea1_Click leaves the area list empty.
    const int pref = Setting.Pref >= 0 && Setting.Pref < ComboArea1->count() ? Setting.Pref : 0;
    ComboArea1->setCurrentIndex(pref);
  }
  ComboArea1_Click();
  // The stored groups become kGroupCount display rows; ShowRow takes them by row index 0 to
  // kGroupCount-1.
  const GroupRows rows = GroupRowsOf(Setting);
  for (int r = 0; r < kGroupCount; ++r) ShowRow(r, rows[r]);

  // Connected only after loading, so the setup above triggers no handler.
  connect(ComboArea1, &QComboBox::currentIndexChanged, this, [this] { ComboArea1_Click(); });
  // clicked comes from the user, not from setChecked, so ShowRow's ticks do not run
  // CheckGroup_Click.
  for (int r = 0; r < kGroupCount; ++r)
    connect(CheckGroup[r], &QCheckBox::clicked, this, [this, r] { CheckGroup_Click(r); });
  connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

// Grid row 0 holds the headings and grid row r+1 holds group row r, in five columns: tick, name,
// channel, COM port, COM tick. Only the name column stretches.
QWidget* frmGroupInfo::BuildGroupFrame() {
  auto* frame = new QGroupBox(QString::fromUtf8("グループの設定"), this);
  frame->setObjectName("Frame1");
  frame->setToolTip(QString::fromUtf8("サーバPC用特定小電力無線機１台に付き、１グループを構成します。"));
  auto* grid = new QGridLayout(frame);
  int col = 0;
  for (const char* heading : {"グループID", "グループ名", "チャンネル", " COM ポート", " COM 有効"})
    grid->addWidget(new QLabel(QString::fromUtf8(heading), frame), 0, col++);
  for (int r = 0; r < kGroupCount; ++r) {
    CheckGroup[r] = new QCheckBox(QString::number(r + 1), frame);
    TextGroupName[r] = new SelectAllLineEdit(frame);
    platform::LimitTyping(TextGroupName[r], EntryRule(EntryText::GroupName).maxLength);
    TextGroupName[r]->setMinimumWidth(220);
    ComboChannel[r] = new QComboBox(frame);
    // The channel list holds the numbers kFirstChannel to kLastChannel as text. ShowRow selects by
    // text, so a stored channel must match one of these texts exactly.
    for (int c = kFirstChannel; c <= kLastChannel; ++c) ComboChannel[r]->addItem(QString::number(c));
    ComboComPort[r] = new QComboBox(frame);
    for (int p = 1; p <= kLastComPort; ++p) ComboComPort[r]->addItem(QString::number(p));
    chkCom[r] = new QCheckBox(frame);
    grid->addWidget(CheckGroup[r], r + 1, 0);
    grid->addWidget(TextGroupName[r], r + 1, 1);
    grid->addWidget(ComboChannel[r], r + 1, 2);
    grid->addWidget(ComboComPort[r], r + 1, 3);
    grid->addWidget(chkCom[r], r + 1, 4, Qt::AlignCenter);
  }
  grid->setColumnStretch(1, 1);
  return frame;
}

// The server name spans columns 1 to 3. The prefecture and area lists share grid row 2.
QWidget* frmGroupInfo::BuildServerFrame() {
  auto* frame = new QGroupBox(QString::fromUtf8("サーバの設定"), this);
  frame->setObjectName("Frame2");
  auto* grid = new QGridLayout(frame);
  TextServerName = new SelectAllLineEdit(frame);
  ComboArea1 = new QComboBox(frame);
  ComboArea2 = new QComboBox(frame);
  ComboArea1->setMinimumWidth(120);
  ComboArea2->setMinimumWidth(180);
  grid->addWidget(new QLabel(QString::fromUtf8("サーバ名称"), frame), 0, 0);
  grid->addWidget(TextServerName, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QString::fromUtf8("設置地域（省略可）"), frame), 1, 0, 1, 4);
  grid->addWidget(new QLabel(QString::fromUtf8("都道府県名"), frame), 2, 0);
  grid->addWidget(ComboArea1, 2, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("地域名"), frame), 2, 2);
  grid->addWidget(ComboArea2, 2, 3);
  auto* note =
      new QLabel(QString::fromUtf8("※設定すると「プルベット情報設定」で緯度・経度の初期値を表示します。"), frame);
  note->setObjectName("Label7");
  grid->addWidget(note, 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return frame;
}

// Shows one stored row with its signals blocked. findText gives -1 for a channel or port not in
// the list, which leaves that list with no selection; Rows then reads an empty text for it. The
// row's boxes are enabled only when the row is ticked.
void frmGroupInfo::ShowRow(int r, const GroupRow& values) {
  const QSignalBlocker b1(CheckGroup[r]), b2(ComboChannel[r]), b3(ComboComPort[r]), b4(chkCom[r]);
  CheckGroup[r]->setChecked(values.ticked);
  TextGroupName[r]->setText(Q(values.name));
  TextGroupName[r]->setCursorPosition(0);
  ComboChannel[r]->setCurrentIndex(ComboChannel[r]->findText(Q(values.channel)));
  ComboComPort[r]->setCurrentIndex(ComboComPort[r]->findText(Q(values.comPort)));
  chkCom[r]->setChecked(values.comTicked);
  SetRowEnabled(r, values.ticked);
}

// The row's own group tick is left enabled, so an unticked row can be ticked again.
void frmGroupInfo::SetRowEnabled(int r, bool enabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{TextGroupName[r], ComboChannel[r], ComboComPort[r], chkCom[r]})
    w->setEnabled(enabled);
}

// Reads every row as displayed: channel and port as their list texts, empty when nothing is
// selected.
GroupRows frmGroupInfo::Rows() const {
  GroupRows rows;
  for (int r = 0; r < kGroupCount; ++r) {
    rows[r].ticked = CheckGroup[r]->isChecked();
    rows[r].name = S(TextGroupName[r]->text());
    rows[r].channel = S(ComboChannel[r]->currentText());
    rows[r].comPort = S(ComboComPort[r]->currentText());
    rows[r].comTicked = chkCom[r]->isChecked();
  }
  return rows;
}

// Ticking a row whose name is empty fills in DefaultGroupName(r + 1) and ticks its COM box. A name
// already typed is kept. Unticking clears nothing; it only disables the row.
void frmGroupInfo::CheckGroup_Click(int r) {
  if (CheckGroup[r]->isChecked() && TextGroupName[r]->text().isEmpty()) {
    TextGroupName[r]->setText(Q(DefaultGroupName(r + 1)));
    chkCom[r]->setChecked(true);
  }
  SetRowEnabled(r, CheckGroup[r]->isChecked());
}

// Rebuilds the area list for the chosen prefecture. Index 0 or -1 leaves it empty. Otherwise the
// locale file is read again on each change, and the returned list and its selected index are
// shown, with Setting.Locale passed in.
void frmGroupInfo::ComboArea1_Click() {
  const QSignalBlocker block(ComboArea2);
  ComboArea2->clear();
  const int pref = ComboArea1->currentIndex();
  if (pref <= 0) return;
  const AreaList areas = AreasOfPrefecture(ReadLocaleFile(LocaleFilePath()), pref, Setting.Locale);
  for (const std::string& name : areas.names) ComboArea2->addItem(Q(name));
  ComboArea2->setCurrentIndex(areas.selected);
}

// Nothing is stored until CheckGroupRows passes. After the save, the main window and the collector
// are notified only while the main window is loaded. In the wizard, the station-list page is shown
// before this page unloads.
void frmGroupInfo::cmdOK_Click() {
  const GroupRows rows = Rows();
  if (auto error = CheckGroupRows(S(TextServerName->text()), rows)) {
    ShowInputError(*error);
    return;
  }
  // No selection (-1) is stored as 0, which means no area.
  Setting.Pref = ComboArea1->currentIndex() < 0 ? 0 : ComboArea1->currentIndex();
  if (Setting.Pref != 0) {
    // When no area code is found for the shown area name, Locale keeps its previous value.
    if (auto code = AreaCodeFor(ReadLocaleFile(LocaleFilePath()), Setting.Pref, S(ComboArea2->currentText())))
      Setting.Locale = *code;
  } else {
    Setting.Locale = kNoLocale;
  }
  Setting.ServerName = S(TextServerName->text());
  StoreGroupRows(Setting, rows);
  SetupHost& host = windows_.Host();
  if (host.collector) host.collector->SetReadCycle();
  // A failed save returns with Setting already changed and the dialog still open; Cancel would
  // then restore copy_.
  if (!SaveSettingsOrSay()) return;
  if (MainWindowLoaded()) {
    if (host.reloadTop) host.reloadTop();
    if (host.collector) host.collector->CheckPortCh();
  }
  if (wizard_) windows_.ShowPage(WizardPage::PluvetList);
  Unload();
}

// As a plain dialog it asks, restores and unloads. As a wizard page it asks with the wizard's own
// message, unloads first, and hands the restore to EndWizard as a callback.
void frmGroupInfo::cmdCancel_Click() {
  if (!wizard_) {
    if (!ConfirmEnd(kLeaveWithoutSaving)) return;
    copy_.RestoreInto(Setting);
    Unload();
    return;
  }
  if (!ConfirmEnd(kEndConnectionWizard)) return;
  Unload();
  windows_.EndWizard([this] { copy_.RestoreInto(Setting); });
}

// Same choices as Cancel for a close the user starts. Returning false keeps the window open, and
// Unload is not called here.
bool frmGroupInfo::QueryUnload() {
  if (!wizard_) {
    if (!ConfirmEnd(kLeaveWithoutSaving)) return false;
    copy_.RestoreInto(Setting);
    return true;
  }
  if (!ConfirmEnd(kEndConnectionWizard)) return false;
  windows_.EndWizard([this] { copy_.RestoreInto(Setting); });
  return true;
}

// Going back asks nothing: the snapshot is restored and the wizard's first page is shown again.
void frmGroupInfo::cmdPrev_Click() {
  copy_.RestoreInto(Setting);
  windows_.ShowPage(WizardPage::Open);
  Unload();
}

void frmGroupInfo::cmdHelp_Click() { platform::ShowHelp(kHelpContext); }

}  // namespace orvane
