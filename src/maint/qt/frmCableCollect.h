#pragma once
// "有線収集": salvages a station's stored records over a serial cable on its
// maintenance port. The radio links stop while the window is open (its
// 終了 starts them again); the user picks the COM port and the range and
// runs one transfer at a time, with its progress and an abort button.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "link/ReportFileDayFiles.h"
#include "maint/CableTransfer.h"
#include "maint/ctlMAT.h"
#include "maint/qt/PictureBox.h"
#include "maint/qt/WindowConsole.h"
#include "maint/qt/clsProgressBar.h"
#include "platform/DesktopEvents.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvane {

class Collector;

class frmCableCollect final : public QDialog {
 public:
  // Stops the collector's links (may be null: no links). The console opens
  // on `ports` with `timers` (null: the program's serial ports and timers);
  // removals reported by `desktop` end a running transfer.
  frmCableCollect(Collector* collector, platform::DesktopEvents* desktop = nullptr, QWidget* parent = nullptr,
                  platform::SerialPortFactory* ports = nullptr, platform::TimerFactory* timers = nullptr);
  ~frmCableCollect() override;

  // The main window follows the station and each merged record.
  std::function<void(int groupNo, int stationNo)> followStation;
  std::function<void(double date, bool isLast)> followRecord;
  // Opens the help file at a topic.
  std::function<void(int)> onHelp;

  // One transfer, as 実行 runs it.
  CableTransferResult ReadCable();
  void cmdRun_Click();
  void cmdExit_Click();
  // The desktop reported a removed device ("COM7", whatever device).
  void DeviceRemoved(const std::string& device);
  bool Running() const { return running_; }
  ctlMAT& Console() { return *console_; }

  QLabel* lblMessage;
  PictureBox* picProgressBar;
  // The transfer's progress, drawn into picProgressBar.
  clsProgressBar Progress;
  QGroupBox* fraComPort;
  QComboBox* cboComPort;
  QGroupBox* fraTimeRange;
  std::array<QRadioButton*, 3> optTimeRange{};
  QLabel *lblYear, *lblMonth, *lblDay, *lblTime;
  QComboBox *cboYear, *cboMonth, *cboDay, *cboTime;
  QCheckBox* chkLast;
  QPushButton* cmdRun;
  QPushButton* cmdExit;
  QPushButton* cmdHelp;

 public:
  // Esc.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Load();
  void cboYear_Click();
  void cboMonth_Click();
  void optTimeRange_Click(int index);
  void FillDays(int count);
  void SetIdleState();
  void SetRunningState();
  void EnableRangeLists(bool on);
  CableChoice Choice() const;

  Collector* collector_;
  platform::DesktopEvents* desktop_;
  int desktopListener_ = -1;
  WindowConsole console_;
  ReportFileDayFiles files_;
  bool running_ = false;
  bool exiting_ = false;
  // The log line of a device removed before the station's group was known.
  std::string removedLine_;
  // The device whose removal stopped the running transfer.
  std::string removedDevice_;
};

}  // namespace orvane
