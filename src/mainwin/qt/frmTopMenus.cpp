// The main window's menu bar and context menu. Commands whose windows are
// not part of the program yet stay in the menus, disabled.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "app/Settings.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmDataFolder.h"
#include "mainwin/MainWindowRules.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/WindowPrintSource.h"
#include "mainwin/qt/frmTop.h"
#include "platform/FileSystem.h"
#include "platform/qt/ProgramStart.h"
#include "print/qt/PrintToPrinter.h"
#include "server/Collector.h"
#include "server/ProgramModes.h"
#include "server/qt/frmServer.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {

namespace {

// There are nine captions, and "-" marks a separator at positions 5 and 7. This is the same
// numbering as the toolbar's slots: 1 to 4 are the reports, 6 is the three-site comparison, and 8
// and 9 are the forecasts.
const char* const kViewItems[] = {"詳細日報(&S)",  "日報(&D)", "月報(&M)",         "年報(&Y)",        "-",
                                  "3地点比較(&C)", "-",        "24時間先予測(&E)", "12ヶ月先予測(&F)"};

// Items start disabled unless enabled is passed. Working commands pass true, and the wizard and
// settings items stay disabled until AttachSetup enables them.
QAction* Item(QMenu* menu, const char* caption, bool enabled = false) {
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setEnabled(enabled);
  return a;
}

// The view menu's nine items (5 and 7 separators), each switching the view.
void AddViewItems(QMenu* menu, const std::function<void(int)>& choose) {
  // i also counts the separators, so choose receives the item's position in kViewItems. For
  // example, 3地点比較 gives 6, not 5.
  for (int i = 1; i <= 9; ++i) {
    const char* caption = kViewItems[i - 1];
    // Only the caption's first character is checked for the separator mark.
    if (caption[0] == '-') {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    // The connection's context object is the menu itself, so the connection ends when the menu is
    // destroyed. choose is copied into each item's lambda.
    QObject::connect(a, &QAction::triggered, menu, [choose, i] { choose(i); });
  }
}

// The two settings sub-menus, their items followed by `dots` ("..." in the
// menu bar, nothing in the context menu), in SettingsEditor order. They
// stay disabled until the settings windows are attached.
std::array<QAction*, kSettingsEditorCount> AddSettingMenus(QMenu* parent, const char* dots) {
  // The items are stored in the order they are added: indexes 0 to 2 for the connection items,
  // then 3 to 7 for the environment items.
  std::array<QAction*, kSettingsEditorCount> items{};
  size_t i = 0;
  QMenu* setting = parent->addMenu(QString::fromUtf8("接続設定(&S)"));
  for (const char* c : {"グループ情報設定(&G)", "プルベット情報設定(&B)", "標準通信ルート設定(&R)"}) {
    // The temporary std::string lives until the end of the full expression, so the c_str pointer
    // stays valid while Item turns it into a QString.
    items[i++] = Item(setting, (std::string(c) + dots).c_str());
  }
  QMenu* environment = parent->addMenu(QString::fromUtf8("環境設定(&K)"));
  for (const char* c : {"観測間隔/収集周期設定(&C)", "補正値設定(&R)", "グラフ表示単位設定(&U)", "搭載センサー設定(&S)",
                        "その他の設定(&O)"}) {
    items[i++] = Item(environment, (std::string(c) + dots).c_str());
  }
  return items;
}

// A menu's items by their index from 1, separators and submenus counted.
template <size_t N>
void IndexItems(QMenu* menu, std::array<QAction*, N>& items) {
  // Slot 0 is left untouched and numbering starts at 1. A submenu counts as a single action,
  // because actions() holds only its menu action.
  size_t i = 1;
  for (QAction* a : menu->actions()) {
    // Once the array is full, any later actions are ignored. An array of N holds at most N - 1
    // items.
    if (i >= N) break;
    items[i++] = a;
  }
}

}  // namespace

// Manual collection, stop collection and automatic scrolling, in the
// communication menu and in the context menu; returns the scrolling item.
QAction* frmTop::AddCollectionItems(QMenu* menu, const char* dots) {
  // This is called once for the menu bar, with "...", and once for the context menu, with no dots.
  // Each call makes its own connections.
  connect(Item(menu, (std::string("手動収集(&H)") + dots).c_str(), true), &QAction::triggered, this,
          [this] { OpenManualCollection(); });
  connect(Item(menu, "収集停止(&A)", true), &QAction::triggered, this, [this] { StopCollection(); });
  QAction* scroll = Item(menu, "自動スクロール(&R)", true);
  scroll->setCheckable(true);
  // Automatic scrolling starts on, so AutoScroll returns true until the user turns it off.
  scroll->setChecked(true);
  // triggered carries the item's new checked state, and SetAutoScroll copies it to the other copy
  // of the item.
  connect(scroll, &QAction::triggered, this, [this](bool on) { SetAutoScroll(on); });
  return scroll;
}

// The file and communication menus are indexed only after all their items are added, because
// LockCommands reaches their items by those indexes.
void frmTop::CreateMenus() {
  QMenu* file = menuBar()->addMenu(QString::fromUtf8("ﾌｧｲﾙ(&F)"));
  connect(Item(file, "データ格納フォルダ(&D)...", true), &QAction::triggered, this, [this] { OpenDataFolder(); });
  connect(Item(file, "バックアップ(&B)...", true), &QAction::triggered, this, [this] { OpenBackup(); });
  file->addSeparator();
  // The print command shows the print dialog itself; it sets Printing, not
  // frmFlg, while it runs.
  connect(Item(file, "印刷(&P)...", true), &QAction::triggered, this,
          [this] { PrintToPrinter(this, WindowPrintSource(*this), Printing); });
  file->addSeparator();
  connect(Item(file, "終了(&X)", true), &QAction::triggered, this, [this] { close(); });
  // This gives the file menu's indexes: data folder 1, backup 2, separator 3, print 4, separator
  // 5, exit 6.
  IndexItems(file, mnuFileSub);

  mnuView = menuBar()->addMenu(QString::fromUtf8("観測データ(&D)"));
  // Menu-bar view items go through mnuViewSub_Click, while the context menu's copies go straight
  // to controller_->SwitchView.
  AddViewItems(mnuView, [this](int i) { mnuViewSub_Click(i); });

  QMenu* comm = menuBar()->addMenu(QString::fromUtf8("通信(&C)"));
  connect(Item(comm, "通信ログ(&L)", true), &QAction::triggered, this, [this] { OpenLogWindow(); });
  comm->addSeparator();
  // SetAutoScroll and AutoScroll dereference this item, so they must not run before CreateMenus.
  // SetAutoScroll also needs CreateContextMenu to have run.
  autoScrollItem_ = AddCollectionItems(comm, "...");
  comm->addSeparator();
  connect(Item(comm, "有線収集(&C)...", true), &QAction::triggered, this, [this] { OpenCableCollect(); });
  comm->addSeparator();
  QMenu* maintenance = comm->addMenu(QString::fromUtf8("保守(&M)"));
  connect(Item(maintenance, "導通試験(&T)...", true), &QAction::triggered, this, [this] { OpenComTest(); });
  maintenance->addSeparator();
  connect(Item(maintenance, "ID書き込み(&W)...", true), &QAction::triggered, this, [this] { OpenIDWrite(); });

  // This gives the communication menu's indexes: log 1, separator 2, manual collection 3, stop 4,
  // automatic scrolling 5, separator 6, wired collection 7, separator 8, and the maintenance
  // submenu as a single item at 9.
  IndexItems(comm, mnuCommSub);
  // This reports true for as long as comTest_ still refers to an open test window.
  // PrepareContextMenu uses it to refuse the context menu meanwhile.
  comTestLoaded = [this] { return !comTest_.isNull(); };

  QMenu* option = menuBar()->addMenu(QString::fromUtf8("設定(&S)"));
  mnuOption = option;
  // The two wizard items stay disabled until AttachSetup enables and connects them.
  wizardItems_[0] = Item(option, "プルベット接続ウィザード(&C)...");
  wizardItems_[1] = Item(option, "環境設定ウィザード(&W)...");
  option->addSeparator();
  settingItems_ = AddSettingMenus(option, "...");
  // The FTP uploader's settings, only where that program is installed.
  QAction* ftpSeparator = option->addSeparator();
  QAction* ftp = Item(option, "FTP設定(&F)", true);
  // The uploader's presence is checked only here, when the menus are built, so both the separator
  // and the item keep the visibility found at that moment.
  const bool uploader = platform::FileExists("redezodor.exe");
  ftpSeparator->setVisible(uploader);
  ftp->setVisible(uploader);
  // This lambda captures nothing, so it does not depend on the window.
  connect(ftp, &QAction::triggered, this, [] { platform::StartProgramIfExists("redezodor.exe", {"-s"}); });

  QMenu* help = menuBar()->addMenu(QString::fromUtf8("ﾍﾙﾌﾟ(&H)"));
  // onHelp may be empty, in which case the help item does nothing. Topic 0 is passed for the
  // general help.
  connect(Item(help, "ヘルプ(&H)", true), &QAction::triggered, this, [this] {
    if (onHelp) onHelp(0);
  });
  help->addSeparator();
  connect(Item(help, "バージョン情報(&A)", true), &QAction::triggered, this, [this] { OpenAbout(); });
}

// The step items get their texts from PrepareContextMenu each time the menu is about to open, so
// the captions set here are only the first ones.
void frmTop::CreateContextMenu() {
  mnuPopup = new QMenu(QString::fromUtf8("右クリックメニュー"), this);
  popupPrev_ = mnuPopup->addAction(QString::fromUtf8("前へ(&N)"));
  popupNext_ = mnuPopup->addAction(QString::fromUtf8("次へ(&B)"));
  connect(popupPrev_, &QAction::triggered, this, [this] { controller_->StepBack(); });
  connect(popupNext_, &QAction::triggered, this, [this] { controller_->StepForward(); });
  mnuPopup->addSeparator();
  QMenu* views = mnuPopup->addMenu(QString::fromUtf8("観測データ(&D)"));
  AddViewItems(views, [this](int i) { controller_->SwitchView(i); });
  mnuPopup->addSeparator();
  popupAutoScrollItem_ = AddCollectionItems(mnuPopup, "");
  mnuPopup->addSeparator();
  connect(Item(mnuPopup, "導通試験(&T)", true), &QAction::triggered, this, [this] { OpenComTest(); });
  mnuPopup->addSeparator();
  // These copies of the settings items stay disabled until AttachSetup enables them along with the
  // menu-bar items.
  popupSettingItems_ = AddSettingMenus(mnuPopup, "");
}

// No menu is offered while a wizard runs or the communication test window is open. ShowContextMenu
// then shows nothing.
QMenu* frmTop::PrepareContextMenu() {
  if (WizardMode) return nullptr;
  if (comTestLoaded && comTestLoaded()) return nullptr;
  // The step captions are derived from the toolbar's previous-day and next-day button texts, so
  // the menu always matches the buttons.
  const auto [prev, next] = PopupStepCaptions(PrevCaption(), NextCaption());
  popupPrev_->setText(QString::fromStdString(prev));
  popupNext_->setText(QString::fromStdString(next));
  return mnuPopup;
}

void frmTop::ShowContextMenu(const QPoint& globalPos) {
  // exec blocks until an item is chosen or the menu is dismissed. The position is in global screen
  // coordinates.
  if (QMenu* menu = PrepareContextMenu()) menu->exec(globalPos);
}

void frmTop::StopCollection() {
  // The status text is set only when a collection was actually running.
  if (collector_ && collector_->Collecting()) SetStatusText("収集停止");
  // The refresh interval is reset even when there is no collector.
  SetRefreshInterval(10000);
  if (!collector_) return;
  collector_->RemoveJobAll();
  collector_->StopMovie();
  collector_->SetManualCollecting(false);
}

void frmTop::SetAutoScroll(bool on) {
  // Both copies of the item are kept in step. setChecked does not emit triggered, so this does not
  // call itself again.
  autoScrollItem_->setChecked(on);
  popupAutoScrollItem_->setChecked(on);
  // Turning scrolling off makes follower_ drop what it was following.
  if (!on) follower_->Drop();
}

// The menu-bar item is the one that is read, and SetAutoScroll keeps the context menu's copy equal
// to it.
bool frmTop::AutoScroll() const { return autoScrollItem_->isChecked(); }

void frmTop::OpenDataFolder() {
  // frmFlg is raised for as long as the modal dialog is open and lowered once exec returns.
  // OpenAbout follows the same pattern.
  if (server_) server_->frmFlg = true;
  frmDataFolder dlg(this);
  dlg.onFolderChanged = [this](const std::string&) {
    // The collector is reset to the new folder before the view is rebuilt from it.
    if (collector_) collector_->ResetDataFolder();
    RefreshView();
  };
  dlg.onHelp = onHelp;
  dlg.setWindowModality(Qt::WindowModal);
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

void frmTop::OpenAbout() {
  if (server_) server_->frmFlg = true;
  frmAbout dlg(this);
  dlg.setWindowModality(Qt::WindowModal);
  dlg.exec();
  if (server_) server_->frmFlg = false;
}

}  // namespace orvane
