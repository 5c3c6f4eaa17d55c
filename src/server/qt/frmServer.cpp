#include "server/qt/frmServer.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "app/Helpers.h"
#include "app/Settings.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/qt/ProgramStart.h"
#include "server/ProgramModes.h"
#include "server/ReadCycle.h"
#include "store/EventLog.h"

namespace orvane {

namespace {

constexpr const char* kRefuseGroupTail = "のCOMポートが無効の状態です。\r\n「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。";

// The six icon images: normal, warning, error and three animation frames.
QIcon IconPicture(int image) {
  static const QColor kColors[] = {QColor(31, 78, 121), QColor(230, 160, 0), QColor(200, 30, 30),
                                   QColor(40, 140, 200), QColor(60, 170, 220), QColor(90, 200, 240)};
  QPixmap pix(32, 32);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kColors[(image - 1) % 6]);
  p.setPen(Qt::NoPen);
  int inset = image >= 4 ? 2 * (image - 4) : 0;
  p.drawEllipse(2 + inset, 2 + inset, 28 - 2 * inset, 28 - 2 * inset);
  return QIcon(pix);
}

}  // namespace

// The data store's view of the windows: status text and the stop command.
class frmServer::StoreBridge final : public StoreHost {
 public:
  explicit StoreBridge(frmServer& s) : s_(s) {}
  void ShowStatus(const std::string& text) override { s_.mainWindow_->SetStatusText(text); }
  bool CollectionRunning() const override { return s_.mainWindow_->RefreshInterval() == 5000; }
  void StopCollection() override {
    s_.mainWindow_->SetRefreshInterval(10000);
    s_.RemoveJobAll();
    s_.StopMovie();
    s_.manualCollecting_ = false;
  }

 private:
  frmServer& s_;
};

frmServer::frmServer(platform::SerialPortFactory& ports, platform::TimerFactory& timers,
                     MainWindowServices* mainWindow)
    : mainWindow_(mainWindow) {
  if (!mainWindow_) {
    ownMainWindow_ = std::make_unique<MainWindowServices>();
    mainWindow_ = ownMainWindow_.get();
  }
  for (size_t i = 0; i < cores_.size(); ++i) {
    SequenceServices services;
    services.server = this;
    services.mainWindow = mainWindow_;
    cores_[i] = std::make_unique<ctlCore>(ports, timers, *this, services);
    cores_[i]->GroupNo = static_cast<int32_t>(i);
    cores_[i]->SetNoLimit(NoLimit);
  }
  storeBridge_ = std::make_unique<StoreBridge>(*this);
  SetStoreHost(storeBridge_.get());

  movieTimer_.setInterval(500);
  QObject::connect(&movieTimer_, &QTimer::timeout, this, [this] {
    if (++movieFrame_ > 6) movieFrame_ = 4;
    ShowImage(movieFrame_);
  });

  menu_ = new QMenu();
  items_[0] = menu_->addAction(QString::fromUtf8("グラフ再表示(&G)"));
  items_[1] = menu_->addAction(QString::fromUtf8("通信ログ表示(&L)"));
  items_[2] = menu_->addSeparator();
  items_[3] = menu_->addAction(QString::fromUtf8("終了(&X)"));
  QObject::connect(items_[0], &QAction::triggered, this, [this] { mnuPopupmenu_Click(1); });
  QObject::connect(items_[1], &QAction::triggered, this, [this] { mnuPopupmenu_Click(2); });
  QObject::connect(items_[3], &QAction::triggered, this, [this] { mnuPopupmenu_Click(4); });
  // Form load: showing the main window makes no sense before the first run
  // has been completed.
  EnableShowMainItem(!Setting.RunFirst);

  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    tray_ = new QSystemTrayIcon(IconPicture(1));
    tray_->setToolTip("orvane");
    tray_->setContextMenu(menu_);
    QObject::connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
      if (r == QSystemTrayIcon::DoubleClick && !msgFlg && !frmFlg && !Printing && onShowMainWindow)
        onShowMainWindow();
    });
  }
}

frmServer::~frmServer() {
  SetStoreHost(nullptr);
  delete tray_;
  delete menu_;
}

// ---- groups -----------------------------------------------------------------

bool frmServer::GroupInUse(int32_t group) const {
  return group >= 0 && group < kGroupCount && Setting.Groups[group + 1].Enable != 0;
}

bool frmServer::PortEnabled(int32_t group) const { return GroupInUse(group) && Setting.Groups[group + 1].ComEnable != 0; }

bool frmServer::StationInUse(int32_t group, int32_t id) const {
  return GroupInUse(group) && id >= 0 && id < kPluvetCount && Setting.Groups[group + 1].Pluvets[id + 1].Enable != 0;
}

void frmServer::SetReadCycle() {
  auto seconds = ReadCycleSeconds(Setting.ReadCycle);
  if (!seconds) return;
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->ReadCycle = *seconds;
}

void frmServer::StartServer() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int i = 0; i < kGroupCount; ++i) {
    if (!GroupInUse(i)) continue;
    ctlCore& c = *cores_[i];
    const GroupInfo& g = Setting.Groups[i + 1];
    c.GroupNo = i;
    MakeFolderTree(Setting.DataFolder);
    c.Path = AddBackslash(Setting.DataFolder);
    if (auto seconds = ReadCycleSeconds(Setting.ReadCycle)) c.ReadCycle = *seconds;
    c.Port = g.ComPort;
    c.Ch = g.Channel;
    if (g.ComEnable) {
      SetResumeFlag(i, false);
      c.StartServer(true);
    }
  }
  QApplication::restoreOverrideCursor();
  AddTrayIcon();
}

void frmServer::StopServer() {
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->StopServer();
  DeleteTrayIcon();
}

void frmServer::RestartServer() {
  StopServer();
  StartServer();
}

void frmServer::ResetDataFolder() {
  MakeFolderTree(Setting.DataFolder);
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->Path = AddBackslash(Setting.DataFolder);
}

void frmServer::ResetServer(int32_t gid) {
  if (!PortEnabled(gid)) return;
  cores_[gid]->StopServer();
  cores_[gid]->StartServer(false);
}

void frmServer::CheckPortCh() {
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i) && cores_[i]->ServerEnable) {
      RemoveJob(i);
      StopMovie();
      cores_[i]->StopServer();
    }
  }
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    ctlCore& c = *cores_[i];
    const GroupInfo& g = Setting.Groups[i + 1];
    if ((c.Ch != g.Channel || c.Port != g.ComPort || !c.ServerEnable) && Setting.ServerAllowed) {
      c.StopServer();
      c.GroupNo = i;
      c.Port = g.ComPort;
      c.Ch = g.Channel;
      c.StartServer(false);
    }
  }
}

void frmServer::StartServerID(int32_t groupIndex) {
  if (PortEnabled(groupIndex)) cores_[groupIndex]->StartServer(false);
}

void frmServer::SetResumeFlag(int32_t groupIndex, bool value) { resumeFlag_.at(static_cast<size_t>(groupIndex)) = value; }

bool frmServer::GetResumeFlag(int32_t groupIndex) { return resumeFlag_.at(static_cast<size_t>(groupIndex)); }

void frmServer::DeviceRemoveComplete(const std::string& deviceName) {
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i) || deviceName != "COM" + std::to_string(Setting.Groups[i + 1].ComPort)) continue;
    cores_[i]->StopServer();
    cores_[i]->StartServer(false);
  }
}

void frmServer::PowerSuspend() {
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    SetResumeFlag(i, true);
    cores_[i]->StopServer();
  }
}

// ---- read and test requests -------------------------------------------------

void frmServer::RefuseGroup(int32_t group) {
  ManualCollectSuccess = false;
  msgFlg = true;
  platform::ShowMessage("グループID=" + std::to_string(group + 1) + kRefuseGroupTail, "エラー",
                        platform::MsgIcon::Exclamation);
  msgFlg = false;
}

void frmServer::RefuseSystem() {
  ManualCollectSuccess = false;
  msgFlg = true;
  platform::ShowMessage(
      "COMポートが有効なグループがありません。\r\n「設定」－「接続設定」－「グループ情報設定」メニューで確認してください。",
      "エラー", platform::MsgIcon::Exclamation);
  msgFlg = false;
}

template <typename F>
void frmServer::ForGroup(int32_t group, F call) {
  if (!GroupInUse(group)) return;
  if (PortEnabled(group))
    call(*cores_[group]);
  else
    RefuseGroup(group);
}

template <typename F>
void frmServer::ForStation(int32_t group, int32_t id, F call) {
  if (!StationInUse(group, id)) return;
  ForGroup(group, call);
}

template <typename F>
void frmServer::ForEveryGroup(F call) {
  bool any = false;
  for (int i = 0; i < kGroupCount; ++i) {
    if (!PortEnabled(i)) continue;
    any = true;
    call(*cores_[i], i);
  }
  if (!any) RefuseSystem();
}

void frmServer::ManualRead(int32_t group, int32_t id) {
  ForStation(group, id, [&](ctlCore& c) { c.ManualRead(group, id); });
}
void frmServer::ManualReadGroup(int32_t group) {
  ForGroup(group, [&](ctlCore& c) { c.ManualReadAll(group); });
}
void frmServer::ManualReadAll() {
  ForEveryGroup([](ctlCore& c, int i) { c.ManualReadAll(i); });
}
void frmServer::LastDataRead(int32_t group, int32_t id) {
  ForStation(group, id, [&](ctlCore& c) { c.LastDataRead(group, id); });
}
void frmServer::LastDataReadGroup(int32_t group) {
  ForGroup(group, [&](ctlCore& c) { c.LastDataReadAll(group); });
}
void frmServer::LastDataReadAll() {
  ForEveryGroup([](ctlCore& c, int i) { c.LastDataReadAll(i); });
}
void frmServer::SelectRead(int32_t group, int32_t id) {
  ForStation(group, id, [&](ctlCore& c) { c.SelectRead(group, id); });
}
void frmServer::SelectReadGroup(int32_t group) {
  ForGroup(group, [&](ctlCore& c) { c.SelectReadAll(group); });
}
void frmServer::SelectReadAll() {
  ForEveryGroup([](ctlCore& c, int i) { c.SelectReadAll(i); });
}

void frmServer::RemoveJob(int32_t group) {
  if (group >= 0 && group < kGroupCount) cores_[group]->RemoveJob();
}

void frmServer::RemoveJobAll() {
  for (int i = 0; i < kGroupCount; ++i)
    if (GroupInUse(i)) cores_[i]->RemoveJob();
}

void frmServer::ComTest(int32_t group, int32_t id) {
  if (!GroupInUse(group)) return;
  if (PortEnabled(group)) {
    cores_[group]->ComTest(group, id);
    return;
  }
  ComTestSuccessFlag = false;
  msgFlg = true;
  platform::ShowMessage("グループID=" + std::to_string(group + 1) + kRefuseGroupTail, "エラー",
                        platform::MsgIcon::Exclamation);
  msgFlg = false;
}

void frmServer::StopComTest(int32_t group) {
  if (group >= 0 && group < kGroupCount) cores_[group]->StopComTest();
}

// ---- events of the controls -------------------------------------------------

void frmServer::EventLog(int32_t groupIndex, const std::string& line) { AppendGroupLog(groupIndex + 1, line); }

void frmServer::TestLog(int32_t, bool result) {
  if (onTestLog) onTestLog(result);
}

void frmServer::NextTest() {
  if (onNextTest) onNextTest();
}

void frmServer::TimeWrote(int32_t groupIndex, int16_t pid) {
  if (groupIndex < 0 || groupIndex >= kGroupCount || pid < 1 || pid > kPluvetCount) return;
  Setting.Groups[groupIndex + 1].Pluvets[pid].LastWriteTimeDate = platform::NowLocalDate();
  SaveSettings();
}

CollectChoice frmServer::ChosenCollectTime() {
  if (chosenCollectTime) return chosenCollectTime();
  CollectChoice c;
  c.chkLast = CollectSet.Last ? 1 : 0;
  c.year = CollectSet.Year;
  c.month = CollectSet.Month;
  c.day = CollectSet.Day;
  c.time = CollectSet.Time;
  return c;
}

// ---- notification icon ------------------------------------------------------

void frmServer::ShowImage(int image) {
  iconImage_ = image;
  if (tray_ && iconShown_) tray_->setIcon(IconPicture(image));
}

void frmServer::AddTrayIcon() {
  iconShown_ = true;
  ShowImage(1);
  if (tray_) tray_->show();
}

void frmServer::DeleteTrayIcon() {
  iconShown_ = false;
  if (tray_) tray_->hide();
}

void frmServer::WarningIcon() { ShowImage(2); }
void frmServer::ErrorIcon() { ShowImage(3); }

void frmServer::StartMovie() {
  movieFrame_ = 3;
  movieTimer_.start();
}

void frmServer::StopMovie() {
  movieTimer_.stop();
  ShowImage(1);
}

void frmServer::EnableShowMainItem(bool on) { items_[0]->setEnabled(on); }
bool frmServer::ShowMainItemEnabled() const { return items_[0]->isEnabled(); }

void frmServer::mnuPopupmenu_Click(int index) {
  switch (index) {
    case 1:
      if (onShowMainWindow) onShowMainWindow();
      break;
    case 2:
      if (onShowLogWindow) onShowLogWindow();
      break;
    case 4:
      menu_->setEnabled(false);
      StopServer();
      platform::StartProgramIfExists("redezodor.exe", {"-c"});
      if (!ManualMode && onCloseMainWindow)
        onCloseMainWindow();
      else
        Form_Unload();
      break;
    default:
      break;
  }
}

void frmServer::Form_Unload() {
  platform::StartProgramIfExists("redezodor.exe", {"-c"});
  platform::StartProgramIfExists("PluvetSalvage.exe", {"-close"});
  if (onQuit)
    onQuit();
  else
    QApplication::quit();
}

}  // namespace orvane
