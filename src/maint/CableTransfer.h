#pragma once
// One wired collection: the station's console opened over the cable, its
// IDs read and checked, the records to fetch worked out from the chosen
// range, asked for in requests of at most six, and each request's records
// corrected, limited and merged into the station's files as the radio's
// are. The window shows what the hooks hand it and decides nothing here.
#include <functional>
#include <string>
#include <vector>

#include "link/StationDayFiles.h"
#include "maint/SalvagePlan.h"
#include "maint/ctlMAT.h"

namespace orvane {

// What the user chose in the window.
struct CableChoice {
  SalvageRange range = SalvageRange::Continue;
  // ChosenBlock: the block's date, its end hour 1 to 24, "最新まで".
  int year = 0, month = 0, day = 0, blockHour = 0;
  bool toNewest = false;
};

struct CableTransferHooks {
  std::function<void(const std::string& text)> showMessage;  // the progress texts
  std::function<void(int value)> showProgress;               // the bar, 0 to 100
  // The main window goes to the station's detailed daily report, once per
  // transfer, and then to each merged record.
  std::function<void(int groupNo, int stationNo)> followStation;
  std::function<void(double date, bool isLast)> followRecord;
  // Why the transfer is refused before its first request (a station of
  // another system or not in use, a block in the future): the window shows
  // it in an "エラー" box, once the console is closed again.
  std::function<void(const std::string& text)> showRefusal;
};

struct CableTransferResult {
  enum class End {
    kNotStarted,  // the console did not open, did not answer, or the station or block was refused
    kCompleted,   // every request was made (some may have failed), or there was nothing to fetch
    kAborted,     // stopped by the abort button
    kFailed,      // a record could not be stored: the transfer ended there
    kPortLost,    // the console's port closed under it: the cable pulled, the adapter or a device removed
  };
  End end = End::kNotStarted;
  int comPort = 0;                       // the console's COM port
  int groupNo = 0, stationNo = 0;        // the station the console answered for
  std::vector<std::string> statusTexts;  // what the store said about a failed record
};

inline constexpr const char* kConnectCableText = "パソコンとプルベット本体をシリアルケーブルで接続して下さい。";
inline constexpr const char* kTransferDoneText = "データ収集を完了しました。";
inline constexpr const char* kTransferAbortedText = "データ収集が中止されました。";

// One transfer over the console on COM port `comPort`. CableRunning is set
// while the console is open and CableAbort is read before each request.
CableTransferResult ReadCable(ctlMAT& console, int comPort, const CableChoice& choice, const CableTransferHooks& hooks,
                              StationDayFiles& files);

// The line the window appends when a transfer that started has ended. A
// lost port is named as the console's other port errors are; when the
// window closed the console because another device was removed
// (`removedDevice`, "COM7"), that device is named instead.
std::string TransferEndText(const CableTransferResult& result, const std::string& removedDevice = "");

// What the window shows once a transfer that started has ended: `shown`
// with the end line appended. A transfer cut off by a lost port ends its
// progress text with it, which would go on saying "データ収集中..." above the
// end (the bar keeps how far it came); the instruction shown before the
// station answered stays.
std::string TransferEndMessage(const std::string& shown, const CableTransferResult& result,
                               const std::string& removedDevice = "");

}  // namespace orvane
