/*
 * Runs one wired collection over a station's maintenance console and turns how it ended into the
 * window's closing text. ReadCable opens the console and sets CableRunning, then reads and checks
 * the station's IDs. It has PlanSalvage work out the requests, then for each request calls
 * ReadSalvage, ParseSalvageReply and ProcessSalvagedRecords, reporting progress through whichever
 * hooks are set. Once the console is open, every return goes through refuse or finish, which stop
 * the console and clear CableRunning. TransferEndText maps the result's end to a text, and
 * TransferEndMessage joins that text to what the window already shows.
 */
#include "maint/CableTransfer.h"

#include "app/Helpers.h"
#include "app/Settings.h"
#include "link/LinkLogText.h"
#include "link/StoredRecord.h"
#include "maint/CableFlags.h"
#include "maint/SalvageProcessing.h"
#include "maint/SalvageReply.h"
#include "maint/StationIds.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "server/ProgramModes.h"

namespace orvane {

namespace {

using End = CableTransferResult::End;

// Every hook is optional: an empty std::function is skipped rather than called.
void Say(const CableTransferHooks& hooks, const std::string& text) {
  if (hooks.showMessage) hooks.showMessage(text);
}

void Progress(const CableTransferHooks& hooks, int value) {
  if (hooks.showProgress) hooks.showProgress(value);
}

}  // namespace

CableTransferResult ReadCable(ctlMAT& console, int comPort, const CableChoice& choice, const CableTransferHooks& hooks,
                              StationDayFiles& files) {
  // result.end stays kNotStarted unless the port-lost path or finish sets it.
  CableTransferResult result;
  result.comPort = comPort;
  console.Port = comPort;
  // A console that fails to open returns before CableRunning is set, so there is nothing to close
  // or clear.
  if (!console.StartComm()) return result;
  CableRunning = true;
  // refuse leaves result.end at kNotStarted and shows a refusal only when the message is not
  // empty, so silent refusals pass "".
  const auto refuse = [&](const std::string& message) {
    console.StopComm();
    CableRunning = false;
    if (!message.empty() && hooks.showRefusal) hooks.showRefusal(message);
    return result;
  };

  // The station on the cable: both IDs must read, the system must be ours
  // and the station in use.
  ConsoleIds ids;
  if (!console.ReadID(ids)) {
    // A port lost here is said; a station that does not answer is not.
    const bool lost = !console.IsOpen();
    refuse("");
    if (lost) result.end = End::kPortLost;
    return result;
  }
  const ConnectedStation connected = CheckConnectedStation(ids, Setting);
  if (connected.verdict != ConnectedStation::Verdict::Ok) return refuse(connected.message);
  const int g = connected.station.groupNo;
  const int s = connected.station.stationNo;
  result.groupNo = g;
  result.stationNo = s;
  console.LogGroupID = g;

  SalvagePlanInput input;
  input.range = choice.range;
  input.intervalCode = Setting.Interval.Code();
  input.now = platform::NowLocalDate();
  // Only the Continue range needs the last stored date. StationSetupFor takes the numbers less
  // one, so station 3 of group 2 is looked up as (1, 2).
  if (choice.range == SalvageRange::Continue) input.lastStored = files.SearchLastDate(StationSetupFor(g - 1, s - 1));
  input.year = choice.year;
  input.month = choice.month;
  input.day = choice.day;
  input.blockHour = choice.blockHour;
  input.toNewest = choice.toNewest;
  const SalvagePlan plan = PlanSalvage(input);
  if (plan.verdict == SalvagePlan::Verdict::FutureBlock) return refuse(kFutureBlockMessage);
  if (plan.verdict != SalvagePlan::Verdict::Ok) return refuse("");

  if (hooks.followStation) hooks.followStation(g, s);

  // Unlike refuse, finish records how the transfer ended.
  const auto finish = [&](End end) {
    console.StopComm();
    CableRunning = false;
    result.end = end;
    return result;
  };
  // A plan with nothing to fetch clears the message and counts as completed.
  if (plan.count == 0) {
    Say(hooks, "");
    return finish(End::kCompleted);
  }

  // The records go where the radio's go, into a folder that may not be
  // there yet on a new installation.
  MakeFolderTree(Setting.DataFolder);
  int done = 0;
  Say(hooks, SalvageProgressText(0, plan.count));
  Progress(hooks, 0);
  SalvageProcessing how;
  how.groupNo = g;
  how.stationNo = s;
  how.dtype = plan.dtype;
  how.noLimit = NoLimit;
  // Lets pending window events run while records are processed, which is how the abort button can
  // set CableAbort mid-transfer.
  how.pumpEvents = [] { platform::CurrentEventPump().ProcessPendingEvents(); };
  how.followRecord = hooks.followRecord;
  for (const SalvageRequest& request : plan.requests) {
    // The flag is read only between requests, so an abort lets the request in flight finish first.
    if (CableAbort) break;
    std::string data;
    // A request without its reply is passed over, its records not counted;
    // without its port no further request can be made.
    const SalvageRead read = console.ReadSalvage(g, request.timeText, request.countText, request.intervalText, data);
    if (read == SalvageRead::kPortClosed) break;
    if (read != SalvageRead::kReply) continue;
    const SalvageReply reply = ParseSalvageReply(data);
    // A reply counts toward progress even when its status is not OK. For example, with plan.count
    // 14 in requests of 6, 6 and 2, the first reply moves done to 6.
    done += request.count;
    Say(hooks, SalvageProgressText(done, plan.count));
    Progress(hooks, SalvageProgressValue(done, plan.count));
    if (reply.status != kSalvageOk) continue;
    const SalvageOutcome outcome = ProcessSalvagedRecords(reply.records, how, files);
    // The first batch that cannot be stored ends the whole transfer; statusTexts is filled only
    // here.
    if (outcome.failed) {
      result.statusTexts = outcome.statusTexts;
      return finish(End::kFailed);
    }
  }
  // A port closed under the transfer ends it, whatever else asked to stop.
  if (!console.IsOpen()) return finish(End::kPortLost);
  return finish(CableAbort ? End::kAborted : End::kCompleted);
}

std::string TransferEndText(const CableTransferResult& result, const std::string& removedDevice) {
  switch (result.end) {
    case End::kCompleted: return std::string("\r\n\r\n") + kTransferDoneText;
    case End::kAborted: return std::string("\r\n\r\n") + kTransferAbortedText;
    case End::kFailed: {
      std::string text = "\r\n\r\n";
      for (const std::string& s : result.statusTexts) text += s + "\r\n";
      return text + kTransferAbortedText;
    }
    case End::kPortLost: {
      const std::string com = "(COM=" + SignedNumber(result.comPort) + ")";
      // Another device is named only when it differs from the console's own port. With comPort 3,
      // "COM7" is named, while "COM3" or "" gives the general disconnect text.
      if (!removedDevice.empty() && removedDevice != "COM" + std::to_string(result.comPort))
        return "\r\n\r\n" + removedDevice + "が取り外されたため、COM通信を終了しました。" + com + "\r\n" +
               kTransferAbortedText;
      return "\r\n\r\nCOM通信が切断されました。" + com + "\r\n" + kCheckComPortText + "\r\n" + kTransferAbortedText;
    }
    // A transfer that never started has no end line.
    case End::kNotStarted: break;
  }
  return "";
}

std::string TransferEndMessage(const std::string& shown, const CableTransferResult& result,
                               const std::string& removedDevice) {
  const std::string end = TransferEndText(result, removedDevice);
  // rfind at position 0 tests whether shown starts with the progress heading. If it does, the
  // progress text is dropped and the end text is shown without its leading line ends.
  if (result.end == End::kPortLost && shown.rfind(kSalvageProgressHeading, 0) == 0) {
    return end.substr(end.find_first_not_of("\r\n"));
  }
  return shown + end;
}

}  // namespace orvane
