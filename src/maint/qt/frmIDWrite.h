#pragma once
// "ID書き込み": writes the installation's system ID and a station's terminal
// ID into the station over its maintenance cable, resets it and reads both
// IDs back. From the maintenance menu it writes one station chosen from two
// lists; as the fourth page of the connection wizard it walks through every
// station in use. The radio links stop at the first write and start again
// when the window is left.
#include <QDialog>
#include <functional>
#include <memory>

#include "maint/StationIds.h"
#include "maint/ctlMAT.h"
#include "maint/qt/WindowConsole.h"
#include "platform/DesktopEvents.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace orvane {

class Collector;

class frmIDWrite final : public QDialog {
 public:
  // `wizardMode`: the window is the wizard's page. The console opens on
  // `ports` with `timers` (null: the program's); a removal reported by
  // `desktop` closes it.
  frmIDWrite(Collector* collector, bool wizardMode, platform::DesktopEvents* desktop = nullptr,
             QWidget* parent = nullptr, platform::SerialPortFactory* ports = nullptr,
             platform::TimerFactory* timers = nullptr);
  ~frmIDWrite() override;

  // The wizard's neighbours: 戻る shows the station list page, 次へ the
  // route list page. Each is called before this page closes.
  std::function<void()> onPrev;
  std::function<void()> onNext;
  // The user ended the wizard here (OK in its confirmation); the page has
  // restarted the links it stopped and closes. The owner clears WizardMode
  // and ends the first run or gives the main window its controls back.
  std::function<void()> onWizardEnded;
  std::function<void(int)> onHelp;

  void cmdWrite_Click();
  void cmdSkip_Click();
  void cmdPrev_Click();
  void cmdFinish_Click();
  void cmdCancel_Click();
  bool Writing() const { return writing_; }
  StationNumbers Chosen() const { return {group_, station_}; }
  ctlMAT& Console() { return *console_; }

  QLabel* Label1;
  QLabel* lblTarget;
  QLabel* Label3;
  QComboBox* cboGroupName;
  QLabel* lblGroupName;
  QLabel* lblGroupID;
  QLabel* Label5;
  QComboBox* cboPluvetName;
  QLabel* lblPluvetName;
  QLabel* lblPluvetID;
  QLabel* Label2;
  QComboBox* cboComPort;
  QLabel* lblMessage;
  QPushButton* cmdWrite;
  QPushButton* cmdSkip;
  QPushButton* cmdPrev;
  QPushButton* cmdFinish;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 public:
  // Esc.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void Form_Load();
  void cboGroupName_Click();
  void cboPluvetName_Click();
  void cboComPort_Click();
  void ShowGroup(int groupNo);
  void ShowStation(int stationNo);
  void SetMessage(const std::string& text);
  void Restart();
  void Leave();
  bool ConfirmWizardEnd();

  Collector* collector_;
  const bool wizard_;
  platform::DesktopEvents* desktop_;
  int desktopListener_ = -1;
  WindowConsole console_;
  int group_ = 0;
  int station_ = 0;
  int comPort_ = 0;
  bool serverStopPending_ = true;
  bool writing_ = false;
  bool leaving_ = false;
};

}  // namespace orvane
