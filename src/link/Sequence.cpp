#include "link/Sequence.h"

#include "app/LocalTime.h"
#include "link/Commands.h"
#include "link/Framing.h"
#include "link/LinkLogText.h"
#include "link/LittleEndian.h"
#include "link/ReportFileDayFiles.h"
#include "platform/Clock.h"

namespace orvane {

namespace {

constexpr int kPreambleLength = 550;

std::string SendsText(int32_t nRetry) { return nRetry < 0 ? "無限" : std::to_string(nRetry); }

}  // namespace

clsCore_Sequence::clsCore_Sequence(SequenceEvents& events, SequenceServices services)
    : events_(events), dayFiles_(services.dayFiles) {
  if (!dayFiles_) {
    ownDayFiles_ = std::make_unique<ReportFileDayFiles>();
    dayFiles_ = ownDayFiles_.get();
  }
}

clsCore_Sequence::~clsCore_Sequence() = default;

int32_t clsCore_Sequence::NowLink() const { return DateToUnixTime(platform::NowLocalDate()); }

void clsCore_Sequence::WriteEventLog(const std::string& text) {
  const double now = platform::NowLocalDate();
  if (noiseCount_ != 0) {
    // Goes out as it is: the count holds no line break.
    events_.EventLog(LogDateText(now) + " " + LogTimeText(now) + " [Noise]合計受信バイト数＝(" +
                     std::to_string(noiseCount_) + ")");
    noiseCount_ = 0;
  }
  events_.EventLog(DatedLogLine(now, text));
}

void clsCore_Sequence::ShowStatus(const std::string& text) { events_.StatusText(text, StatusKind::kLink); }

std::string clsCore_Sequence::StationSuffix(const clsCore_Packet& request) const {
  return " (GroupID=" + SignedNumber(GroupNo + 1) + ", PluvetID=" + SignedNumber(request.GetDestID() % 16 + 1) + ")";
}

// A job goes out only when none is in flight: sending the head job again
// while its answer may still come draws duplicate answers on the shared
// radio channel. Requests that arrive meanwhile wait in the job set until
// the job in flight ends.
void clsCore_Sequence::SendJob() {
  if (busy_) return;
  SendHeadJob();
}

void clsCore_Sequence::SendHeadJob() {
  std::shared_ptr<clsCore_Queue> queue = jobGroup_.GetActiveQueue();
  if (!queue || !queue->Head()) return;
  inFlight_ = queue;
  const clsCore_Queue::Job job = *queue->Head();
  clsCore_Packet& packet = *job.Packet;

  if (packet.CommandResponse() == kCmdWriteTime) packet.SetDBlockLong(NowLink());
  if (packet.CommandResponse() == kCmdReadData || packet.CommandResponse() == kCmdReadDataLong) {
    const ByteArray block = packet.DBlock();
    WriteEventLog("[DataRead]データREAD要求 指定時刻=" + GeneralDateText(UnixTimeToDate(Int32At(block, 0))) +
                  " 個数=" + std::to_string(Int16At(block, 4)));
  }
  // Marked busy before the port may be reopened (a group held after a
  // power suspend): requests that run inside that wait must not send too.
  busy_ = true;
  events_.JobSending();
  // Reopening the port waits for the modem, and requests run inside that
  // wait. One that replaced the job set has sent its own job (or stopped
  // the collection): then this job is no longer the one to send.
  if (inFlight_ != queue || !queue->Head() || queue->Head()->Packet != job.Packet) return;
  const ByteArray bytes = packet.PacketToByteArray().value_or(ByteArray{});
  SendPreamble();
  // A request that cannot be serialised writes nothing but still arms its
  // time-out, so it is retried and given up like an unanswered one.
  events_.SendData(bytes.empty() ? ByteArray{} : AddDLEFrame(DoubleDLE(bytes)), packet.CalcTimeOutTime());
  sendTime_ = NowLink();
  WriteEventLog("[CommandSend]コマンド送信, Mode=" + job.name + " リトライ残り回数=" + SendsText(job.nRetry) +
                " Packet=" + ByteArrayToHexString(bytes, " "));
  ShowStatus("[CommandSend]コマンド送信, Mode=" + job.name + " リトライ残り回数=" + SendsText(job.nRetry) +
             StationSuffix(packet));
}

void clsCore_Sequence::SendPreamble() {
  ByteArray preamble(kPreambleLength);
  for (int i = 0; i < kPreambleLength; ++i) preamble[i] = (i % 2 == 0) ? 0xA5 : 0x80;
  events_.SendData(preamble, 0);
  WriteEventLog("[SendPreamble]プリアンブル送信(A580), GroupNo=" + std::to_string(GroupNo + 1));
}

// The queue whose head job is in flight. A queue of higher priority that
// arrives meanwhile becomes the active one, but the answer, the time-out and
// the job end still belong to the job that was sent.
std::shared_ptr<clsCore_Queue> clsCore_Sequence::CurrentQueue() const {
  if (busy_ && inFlight_) return inFlight_;
  return jobGroup_.GetActiveQueue();
}

void clsCore_Sequence::Retry(bool timeOut) {
  std::shared_ptr<clsCore_Queue> queue = CurrentQueue();
  if (timeOut) {
    events_.WaitEnded();
    WriteEventLog("[ResponseTimeout]レスポンスタイムアウト");
    if (!queue) return;
    if (const clsCore_Queue::Job* head = queue->Head()) {
      ShowStatus("[ResponseTimeout]レスポンスタイムアウト" + StationSuffix(*head->Packet));
    }
  }
  // The head job as it was before this send was counted: given up, it
  // (and with it the station's later read jobs) is what stays unfetched.
  std::vector<clsCore_Queue::Job> before;
  if (queue && queue->Head()) {
    const clsCore_Queue::Job& head = *queue->Head();
    for (const clsCore_Queue::Job& job : queue->Jobs())
      if (&job == &head || (head.Failed == kFailedDropStation && job.ID == head.ID)) before.push_back(job);
  }
  const bool givenUp = queue && queue->Retry();
  if (givenUp) ReportUnfetched(before, IncompleteReason::kNoAnswer);
  const bool ranOut = givenUp && queue->GetNumberOfJob() == 0;
  if (ranOut) {
    // The given-up job's queue has run out. Only its own bookkeeping is
    // done here: ending "the job" the way an answer does would take the
    // head job of the next waiting queue off unsent.
    if (testMode_) events_.TestLog(false);
    RemoveEveryRegistration(queue);
    QueueRanOut();
    SendJob();
    if (testMode_) events_.NextTest();
    return;
  }
  WriteEventLog("[Retry]リトライ...");
  // The job in flight failed: its resend (or, after a give-up, the next
  // job of its queue) goes out now. While a station keeps the group
  // waiting (without end, when retries are endless), what the others
  // answered is committed first.
  EndFlight();
  if (timeOut) CommitStored();
  SendJob();
}

void clsCore_Sequence::JobEnd() {
  std::shared_ptr<clsCore_Queue> queue = CurrentQueue();
  EndFlight();
  if (queue) {
    queue->DeQueue();
    DropStoppedStation(queue);
    if (queue->GetNumberOfJob() == 0) {
      RemoveEveryRegistration(queue);
      queue.reset();
    }
  }
  if (!queue) QueueRanOut();
  SendJob();
}

void clsCore_Sequence::EndFlight() {
  busy_ = false;
  inFlight_.reset();
}

void clsCore_Sequence::QueueRanOut() {
  EndFlight();
  CommitStored();
  if (!IsExistQueue()) EndReadsWithoutJobs();
  events_.QueueRanOut();
  WriteEventLog("[JobEnd]コマンド処理終了");
}

// A queue may stand in the job set under two modes (a read queue that
// carries a clock setting). Once it has run out, none of its entries may
// stay behind: an empty entry would be the active queue with nothing to
// send, and would refuse later requests of its mode.
void clsCore_Sequence::RemoveEveryRegistration(const std::shared_ptr<clsCore_Queue>& queue) {
  if (!queue) return;
  clsCore_JobGroup kept;
  for (const clsCore_JobGroup::Entry& e : jobGroup_.Entries()) {
    if (e.Queue != queue) kept.AddQueue(e.Mode, e.Priority, true, e.Queue);
  }
  jobGroup_ = kept;
}

void clsCore_Sequence::RemoveJob() {
  CommitStored();
  std::vector<clsCore_Queue::Job> dropped;
  for (const clsCore_JobGroup::Entry& e : jobGroup_.Entries())
    dropped.insert(dropped.end(), e.Queue->Jobs().begin(), e.Queue->Jobs().end());
  ReportUnfetched(dropped, IncompleteReason::kStopped);
  stopStations_.clear();
  waitingBehind_.clear();
  dropWaiting_ = false;
  jobGroup_.RemoveJob();
  dayFiles_->ReadsRunning({});
  EndFlight();
  events_.DisableTimeoutTimer();
}

bool clsCore_Sequence::IsExistQueue() const { return jobGroup_.GetActiveQueue() != nullptr; }

}  // namespace orvane
