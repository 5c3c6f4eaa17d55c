#pragma once
// The hidden server window: owns one communication control per group,
// starts and stops their links, routes every read and test request to the
// right group, keeps each group's communication log, and carries the
// notification icon with its pop-up menu.
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "link/CoreHost.h"
#include "link/SequenceSinks.h"
#include "link/ctlCore.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"
#include "store/StoreHost.h"

class QSystemTrayIcon;
class QMenu;
class QAction;

namespace orvane {

class frmServer final : public QObject, public CoreHost, public ServerWindowServices {
 public:
  // `mainWindow` receives status texts and the view follow; may be null.
  frmServer(platform::SerialPortFactory& ports, platform::TimerFactory& timers, MainWindowServices* mainWindow);
  ~frmServer() override;

  // Public flags read by the notification icon.
  bool msgFlg = false;
  bool frmFlg = false;

  void SetReadCycle();
  void CheckPortCh();
  void ResetDataFolder();
  void ResetServer(int32_t gid);
  void RestartServer();
  void StartServer();
  void StopServer();
  void ManualRead(int32_t group, int32_t id);
  void ManualReadGroup(int32_t group);
  void ManualReadAll();
  void LastDataRead(int32_t group, int32_t id);
  void LastDataReadGroup(int32_t group);
  void LastDataReadAll();
  void SelectRead(int32_t group, int32_t id);
  void SelectReadGroup(int32_t group);
  void SelectReadAll();
  void WarningIcon();
  void ErrorIcon();
  void StartMovie() override;
  void StopMovie() override;
  void RemoveJob(int32_t group);
  void RemoveJobAll();
  void ComTest(int32_t group, int32_t id);
  void StopComTest(int32_t group);
  void SetResumeFlag(int32_t groupIndex, bool value) override;
  bool GetResumeFlag(int32_t groupIndex) override;
  void StartServerID(int32_t groupIndex) override;
  // Platform notifications.
  void DeviceRemoveComplete(const std::string& deviceName);
  void PowerSuspend();

  // The pop-up menu items (1 show main window, 2 log window, 4 exit).
  void mnuPopupmenu_Click(int index);
  void EnableShowMainItem(bool on);
  bool ShowMainItemEnabled() const;
  // The current icon image 1..6 (1 normal, 2 warning, 3 error, 4-6 frames).
  int IconImage() const { return iconImage_; }
  bool IconShown() const { return iconShown_; }
  // The desktop shows notification icons (not offscreen, not every desktop).
  bool TrayAvailable() const { return tray_ != nullptr; }

  ctlCore& Core(int groupIndex) { return *cores_.at(static_cast<size_t>(groupIndex)); }

  // Windows outside this one, set by their owners.
  std::function<void()> onShowMainWindow;
  std::function<void()> onShowLogWindow;
  // Closes the main window by code (its close logic ends the program).
  std::function<void()> onCloseMainWindow;
  // Ends the process after the server window's unload.
  std::function<void()> onQuit;
  // frmComTest's TestLog and NextTest, when the test window exists.
  std::function<void(bool)> onTestLog;
  std::function<void()> onNextTest;

  // Stand-ins for the manual-collection dialog's flags and the
  // communication-test window's flags until those windows exist.
  bool ManualCollectSuccess = true;
  bool ComTestFirstTestFlag = false;
  bool ComTestSuccessFlag = true;
  std::function<CollectChoice()> chosenCollectTime;
  // The collection window of the manual mode, while it is loaded.
  std::function<void(const std::string&)> collectWindowStatus;

  // Server window unload: tells the siblings to close, then quits.
  void Form_Unload();

  // CoreHost
  void EventLog(int32_t groupIndex, const std::string& line) override;
  void TestLog(int32_t groupIndex, bool result) override;
  void TimeWrote(int32_t groupIndex, int16_t pid) override;
  void NextTest() override;
  CollectChoice ChosenCollectTime() override;
  void SetManualSuccess(bool value) override { ManualCollectSuccess = value; }
  bool ComTestFirstTest() override { return ComTestFirstTestFlag; }
  void SetComTestFirstTest(bool value) override { ComTestFirstTestFlag = value; }
  void SetComTestSuccess(bool value) override { ComTestSuccessFlag = value; }
  void SetMsgFlg(bool value) override { msgFlg = value; }

  // ServerWindowServices
  bool ManualCollecting() override { return manualCollecting_; }
  void SetManualCollecting(bool value) override { manualCollecting_ = value; }
  bool CollectWindowLoaded() override { return static_cast<bool>(collectWindowStatus); }
  void SetCollectWindowStatus(const std::string& text) override {
    if (collectWindowStatus) collectWindowStatus(text);
  }

 private:
  class StoreBridge;
  bool GroupInUse(int32_t group) const;
  bool StationInUse(int32_t group, int32_t id) const;
  bool PortEnabled(int32_t group) const;
  void RefuseGroup(int32_t group);
  void RefuseSystem();
  template <typename F>
  void ForGroup(int32_t group, F call);
  template <typename F>
  void ForStation(int32_t group, int32_t id, F call);
  template <typename F>
  void ForEveryGroup(F call);
  void AddTrayIcon();
  void DeleteTrayIcon();
  void ShowImage(int image);

  std::array<std::unique_ptr<ctlCore>, 8> cores_;
  std::array<bool, 8> resumeFlag_{};
  bool manualCollecting_ = false;
  MainWindowServices* mainWindow_;
  std::unique_ptr<MainWindowServices> ownMainWindow_;
  std::unique_ptr<StoreBridge> storeBridge_;
  QTimer movieTimer_;
  int movieFrame_ = 3;
  int iconImage_ = 1;
  bool iconShown_ = false;
  QSystemTrayIcon* tray_ = nullptr;
  QMenu* menu_ = nullptr;
  std::array<QAction*, 4> items_{};
};

}  // namespace orvane
