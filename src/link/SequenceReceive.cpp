// Frame search in the received bytes and the checks that decide whether a
// received packet answers the job the sequence is waiting for.
#include "app/LocalTime.h"
#include "link/Commands.h"
#include "link/FrameScanner.h"
#include "link/Framing.h"
#include "link/LinkLogText.h"
#include "link/LittleEndian.h"
#include "link/Routes.h"
#include "link/Sequence.h"

namespace orvane {

namespace {

constexpr uint8_t kRefusedResult = 240;
constexpr uint8_t kNoDataBlockLength = 18;

bool IsReadDataAnswer(uint8_t code) { return code == AnswerCode(kCmdReadData) || code == AnswerCode(kCmdReadDataLong); }

// Answers of the action and clear commands carry nothing to read.
bool EndsWithoutData(uint8_t code) {
  return (code >= 0x91 && code <= 0x95) || (code >= 0xB1 && code <= 0xB3) || code == 0xC1;
}

// READ_TIME to READ_ERROR and READ_TIME2: length check, clock rule.
bool IsMinorAnswer(uint8_t code) { return (code >= 0xA2 && code <= 0xA7) || code == AnswerCode(kCmdReadTime2); }

}  // namespace

bool clsCore_Sequence::CheckBuffer(ByteArray& buffer) {
  FrameScan scan = ScanForFrame(buffer);
  switch (scan.kind) {
    case FrameScan::Kind::kIncomplete: return false;
    case FrameScan::Kind::kNoise:
      noiseCount_ += static_cast<int32_t>(buffer.size());
      buffer.clear();
      return true;
    case FrameScan::Kind::kIllegal:
      buffer.clear();
      WriteEventLog("[IllegalData]異常データ受信 " + ByteArrayToHexString(scan.payload, " "));
      return true;
    case FrameScan::Kind::kFrame: break;
  }
  // The frame leaves the buffer before it is handled: storing records can
  // show a message box, during which further port events scan the buffer
  // again, and the same answer must not be stored or ended twice.
  buffer.clear();
  if (CurrentQueue()) {
    WriteEventLog("[DataReceived]データ受信 " + ByteArrayToHexString(scan.payload, " "));
  }
  clsCore_Packet answer;
  answer.ByteArrayToPacket(scan.payload);
  ProcessPacket(answer);
  return true;
}

void clsCore_Sequence::ProcessPacket(clsCore_Packet& answer) {
  if (answer.ReceiverID() != kPcAddress) {
    WriteEventLog("[OtherPluvet]他プルベット宛データ受信, ID=" + HexNumber(answer.ReceiverID()));
    return;
  }
  if (answer.SystemID() != GetSystemID()) {
    const std::string text = "[OtherSystem]他システム宛データ受信(混信？), SystemID=0x" + HexNumber(answer.SystemID());
    WriteEventLog(text);
    ShowStatus(text);
    return;
  }
  std::shared_ptr<clsCore_Queue> queue = CurrentQueue();
  if (!queue || !queue->Head()) return;
  // The job stays referenced while it is handled, whatever the handling
  // does to the job set.
  const clsCore_Queue::Job job = *queue->Head();
  const clsCore_Packet& request = *job.Packet;

  if (request.ReceiverID() != answer.SenderID()) {
    WriteEventLog("[NoRequestPluvet]未要求の隣接プルベットからデータ受信, ID=" + HexNumber(answer.SenderID()));
    return;
  }
  if (request.GetDestID() != answer.GetSenderID()) {
    WriteEventLog("[NoRequestDest]未要求の相手先プルベットからデータ受信, ID=" + HexNumber(answer.GetSenderID()));
    return;
  }

  bool failed = false;
  // A busy day file kept part of the answer from its files.
  bool partlyStored = false;
  WriteEventLog("[PacketReceived]パケット受信, 受信時刻=" + std::to_string(NowLink() - sendTime_) + "sec");
  events_.WaitEnded();
  const std::string suffix = StationSuffix(request);
  const uint8_t code = answer.CommandResponse();

  if (answer.DBLen() != GetByteArrayLength(answer.DBlock())) {
    WriteEventLog("[DataLengthError]受信データ長エラー");
    ShowStatus("[DataLengthError]受信データ長エラー" + suffix);
    failed = true;
  } else if (!answer.CheckCRC()) {
    WriteEventLog("[CRC Error]受信データCRCエラー");
    ShowStatus("[CRC Error]受信データCRCエラー" + suffix);
    failed = true;
  } else if (answer.Result() >= kRefusedResult) {
    if (IsReadDataAnswer(code)) {
      if (answer.DBLen() == kNoDataBlockLength) {
        const ByteArray requestBlock = request.DBlock();
        const int64_t stamp = Int32At(answer.DBlock(), 10);
        const int64_t start = Int32At(requestBlock, 0);
        const int64_t count = Int16At(requestBlock, 4);
        const int64_t interval = IntervalSecondsOfCode(requestBlock.size() > 6 ? requestBlock[6] : 1);
        if (stamp < start || stamp > start + (count - 1) * interval) {
          // An answer to an earlier request: this one is still to come.
          WriteEventLog("[OldDataReceive]旧データ受信, Date=" +
                        GeneralDateText(UnixTimeToDate(static_cast<int32_t>(stamp))));
          return;
        }
      }
      WriteEventLog("[NoData]観測データ無し");
      events_.StatusText("[NoData]観測データ無し" + suffix, StatusKind::kNoData);
    } else {
      const std::string text = "[ResponseNG]レスポンスコードエラー(" + HexNumber(answer.Result()) + ")";
      WriteEventLog(text);
      ShowStatus(text + ") " + suffix.substr(1));
    }
  }

  if (code != AnswerCode(request.CommandResponse())) return;

  if (answer.Result() == 0 && !failed) {
    WriteEventLog("[ResponseOK]レスポンスOK");
    ShowStatus("[ResponseOK]レスポンスOK" + suffix);
    if (IsReadDataAnswer(code)) {
      failed = !ParseReadData(answer, request, job.Read);
      if (fileBusy_) {
        // The answer's records are handled (and what was stored before is
        // committed); the owner stops the collection of every group now
        // (this group's jobs included), and the job end below finds
        // nothing more to send.
        fileBusy_ = false;
        partlyStored = true;
        CommitStored();
        events_.StoppedFileBusy(busyTenMinute_);
      }
    } else if (IsMinorAnswer(code)) {
      failed = !ParseMinorAnswerOf(code, answer);
    } else if (code == AnswerCode(kCmdWriteTime)) {
      events_.TimeWrote(static_cast<int16_t>(request.GetDestID() % 16 + 1));
    } else if (!EndsWithoutData(code)) {
      WriteEventLog("[Unknown]未定義パケット受信, Response=0x" + HexNumber(code));
      ShowStatus("[Unknown]未定義パケット受信" + suffix);
      failed = true;
    }
  }

  events_.DisableTimeoutTimer();
  const bool testStep = job.name == "COMTEST" && testMode_;
  if (failed) {
    if (testStep) events_.TestLog(false);
    Retry(false);
  } else {
    if (testStep) events_.TestLog(true);
    // Its slots are answered, records or none; a read's mark need not ask
    // for them again once they are committed.
    if (!partlyStored && (answer.Result() == 0 || answer.Result() >= kRefusedResult)) NoteAnswered(job);
    JobEnd();
    if (testStep) events_.NextTest();
  }
}

bool clsCore_Sequence::ParseMinorAnswerOf(uint8_t code, clsCore_Packet& answer) {
  switch (code - kAnswerBit) {
    case kCmdReadTime: return ParseReadTime(answer);
    case kCmdReadStatus: return ParseReadStatus(answer);
    case kCmdReadVer: return ParseReadVer(answer);
    case kCmdReadTraffic: return ParseReadTraffic(answer);
    case kCmdReadWave: return ParseReadWave(answer);
    case kCmdReadError: return ParseReadError(answer);
    case kCmdReadTime2: return ParseReadTime2(answer);
    default: return ParseMinorAnswer(answer);
  }
}

bool clsCore_Sequence::ParseReadTime(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }
bool clsCore_Sequence::ParseReadStatus(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }
bool clsCore_Sequence::ParseReadVer(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }
bool clsCore_Sequence::ParseReadTraffic(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }
bool clsCore_Sequence::ParseReadWave(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }
bool clsCore_Sequence::ParseReadError(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }
bool clsCore_Sequence::ParseReadTime2(clsCore_Packet& answer) { return ParseMinorAnswer(answer); }

bool clsCore_Sequence::ParseMinorAnswer(clsCore_Packet& answer) {
  const MinorAnswerCheck check = CheckMinorAnswer(answer, NowLink());
  if (!check.wellFormed) {
    WriteEventLog(kBlockLengthErrorLog);
    return false;
  }
  if (check.setClock) QueueWriteTime(check.station);
  return true;
}

}  // namespace orvane
