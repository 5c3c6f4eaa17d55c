#pragma once
// The maintenance console of one station on a serial cable: the port at
// 9600 8N2 with RTS/CTS (the COMn device of the registry, as the radio),
// the wake-up and the "mnt> " prompt, the ID writes and reads, the reset,
// the salvage of stored records, and every step in the communication log
// of a group. Plain C++ over the platform's serial port, timers and event
// pump: every wait processes pending events, so the window stays usable
// and a test runs minutes of console time in an instant.
//
// The owning window sets Port, opens with StartCommIDWrite or StartComm,
// sends its commands and closes with StopComm.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "maint/ConsoleText.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

namespace orvane {

// The advice under every COM port error of the console.
inline constexpr const char* kCheckComPortText = "指定したCOMポートが使用可能か確認してください。";

// How the wait for a salvage reply ended.
enum class SalvageRead {
  kReply,       // the reply arrived whole
  kPortClosed,  // the console's port closed (cable pulled, device gone)
  kTimedOut,    // the console went silent, or kept talking past the total limit
  kAborted,     // the transfer was asked to stop (CableAbort)
};

class ctlMAT {
 public:
  // Limits of the waits (milliseconds).
  static constexpr int kOpenPromptMs = 1000;
  static constexpr int kReplyMs = 2000;
  static constexpr int kResetPromptMs = 20000;
  static constexpr int kAfterResetMs = 10000;
  static constexpr int kAfterOpenMs = 1000;
  static constexpr int kLineWatchMs = 200;

  ctlMAT(platform::SerialPortFactory& ports, platform::TimerFactory& timers);
  ~ctlMAT();
  ctlMAT(const ctlMAT&) = delete;
  ctlMAT& operator=(const ctlMAT&) = delete;

  // COM port number of the cable (1 = COM1), set before an open.
  int32_t Port = 0;
  // Group (1..8) whose log takes the disconnect line; 0: none.
  int32_t LogGroupID = 0;
  // How long the console has for its prompt after an open, and for the
  // reply to a command.
  int openPromptLimitMs = kOpenPromptMs;
  int replyLimitMs = kReplyMs;
  // A salvage reply ends the wait when nothing arrives for the idle limit
  // or when the whole limit has passed.
  int salvageIdleLimitMs = 10000;
  int salvageTotalLimitMs = 60000;

  // Writes both IDs and resets the station: false when a reply did not
  // arrive, a write was refused or no prompt came back after the reset.
  bool WriteID(int32_t sysid, int32_t termId);
  // Reads both IDs back; true when both replies arrived. `ids` holds each
  // value only when it read as hexadecimal.
  bool ReadID(ConsoleIds& ids);
  // Opens the console without a log (LogGroupID becomes 0).
  bool StartComm();
  // An open that failed - the port did not open ("COMポートエラー"), or the
  // console gave no prompt ("COM通信エラー") - hands the message's text and
  // title to onOpenFailed where it fails, between its log lines; the window
  // that owns the control shows it. Nothing is shown while it is unset.
  std::function<void(const std::string& text, const std::string& title)> onOpenFailed;
  // Opens the console and logs the opening to group `groupId`.
  bool StartCommIDWrite(int32_t groupId);
  void StopComm();
  bool IsOpen() const;
  // A dated line, CR and LF shown as "[CR]" and "[LF]", raised on onEventLog.
  void WriteEventLog(const std::string& text);
  std::function<void(const std::string&)> onEventLog;
  // Sends a salvage request and gathers its reply into `data` (prompts
  // removed). The request and its reply are logged to `groupId`; a reply
  // that did not come is logged with its reason.
  SalvageRead ReadSalvage(int32_t groupId, const std::string& time, const std::string& num, const std::string& interval,
                          std::string& data);
  // Appends a dated line to group `groupNo`'s log (1..8; others: nothing).
  // Line breaks in `text` stay as they are.
  void WriteLog(int32_t groupNo, const std::string& text);
  // The desktop reported a removed device: the console closes.
  void DeviceRemoveComplete();

 private:
  bool OpenConsole(int32_t group);
  bool WaitPrompt(int limitMs);
  bool ReadReply(std::vector<std::string>& parts);
  SalvageRead ReadSalvageReply(std::string& text);
  void Send(const std::string& text);
  void Turn();
  void OnComm(int eventCode);
  void WatchLines();
  void Disconnected(int error);
  std::string ComText(bool blank) const;

  std::unique_ptr<platform::SerialPort> port_;
  std::unique_ptr<platform::Timer> lineWatch_;
  std::optional<bool> dsr_;  // the cable's DSR line at the last look
};

}  // namespace orvane
