#pragma once
// What the protocol sequence of one group reports and asks outside itself.
//
// SequenceEvents: the six events that its owner, the group's communication
// control, handles. The other three are services of the windows (server
// window, collection windows, main window) and of the data store; the
// windows implement them later, and a sequence without them works against
// the quiet defaults below, so it never depends on a widget.
#include <cstdint>
#include <string>

#include "link/ByteArray.h"

namespace orvane {

class SequenceEvents {
 public:
  virtual ~SequenceEvents() = default;
  // A finished, dated communication-log line.
  virtual void EventLog(const std::string& text) = 0;
  // Bytes to write to the port; `timeOutMs` > 0 arms the response time-out.
  virtual void SendData(const ByteArray& bytes, int32_t timeOutMs) = 0;
  // Stop the response time-out.
  virtual void DisableTimeoutTimer() = 0;
  // Result of the communication test of one station.
  virtual void TestLog(bool result) = 0;
  // The communication test may go on to its next station.
  virtual void NextTest() = 0;
  // The clock of station number `pid` (1 to 16) was set.
  virtual void TimeWrote(int16_t pid) = 0;
};

// The server window, the manual-collection dialog and the collection window
// of the manual mode, as far as the sequence uses them.
class ServerWindowServices {
 public:
  virtual ~ServerWindowServices() = default;
  // Notification-icon animation.
  virtual void StartMovie() {}
  virtual void StopMovie() {}
  // A group stopped by a power suspend is reopened before its next send.
  virtual bool GetResumeFlag(int32_t /*groupIndex*/) { return false; }
  virtual void SetResumeFlag(int32_t /*groupIndex*/, bool /*value*/) {}
  virtual void StartServerID(int32_t /*groupIndex*/) {}
  // frmManualCollect.Manual: a manual collection started from the dialog runs.
  virtual bool ManualCollecting() { return false; }
  virtual void SetManualCollecting(bool /*value*/) {}
  // The collection window of the manual mode and its status line.
  virtual bool CollectWindowLoaded() { return false; }
  virtual void SetCollectWindowStatus(const std::string& /*text*/) {}
};

// The main window, as far as the sequence uses it.
class MainWindowServices {
 public:
  virtual ~MainWindowServices() = default;
  // Refresh timer of the current view: 5000 ms while a collection runs.
  virtual void SetRefreshInterval(int32_t /*ms*/) {}
  virtual int32_t RefreshInterval() { return 10000; }
  // First panel of the status bar.
  virtual void SetStatusText(const std::string& /*text*/) {}

  // Automatic scrolling ("自動スクロール" of the 通信 menu): the window
  // follows each stored record.
  virtual bool AutoScroll() { return false; }
  virtual std::string SelectedGroupName() { return {}; }
  virtual void SelectGroupName(const std::string& /*name*/) {}
  virtual std::string SelectedPluvetName() { return {}; }
  virtual void SelectPluvetName(const std::string& /*name*/) {}
  // The date shown (local date-time, days since 1899-12-30).
  virtual double ShownDate() { return 0; }
  virtual void SetShownDate(double /*date*/) {}
  // Rows and first visible row of the detailed daily grid.
  virtual int32_t GridRows() { return 0; }
  virtual void SetGridTopRow(int32_t /*row*/) {}
  // Sunrise and sunset of the station panel.
  virtual void RecalcSunriseSunset() {}
  // Rebuild the current view from the data files.
  virtual void RefreshView() {}
};

}  // namespace orvane
