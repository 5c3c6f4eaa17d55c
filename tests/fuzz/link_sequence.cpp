// The protocol sequence of one group fed what the port could deliver: after
// a request of the fuzzer's choice, raw line bytes in pieces, response
// time-outs, and well-framed answers whose header and block the fuzzer
// writes (addressed to the waiting job or not), so that the answer checks
// and the record handling are reached past the CRC.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/AnswerAddress.h"
#include "link/FrameScanner.h"
#include "link/Framing.h"
#include "link/Packet.h"
#include "link/QuietSequenceEvents.h"
#include "link/Sequence.h"

using namespace orvane;

namespace {

constexpr int32_t kSystemId = 0x12345678;
constexpr int64_t kNowUtc = 1153380000;  // 2006-07-20 16:20 JST

struct Owner : QuietSequenceEvents {
  ByteArray lastRequest;  // the last packet sent, as framed on the line
  void SendData(const ByteArray& bytes, int32_t timeOutMs) override {
    if (timeOutMs > 0) lastRequest = bytes;
  }
};

// Day files in memory: the sequence's stores are counted, not written (the
// store's own readers and merges have targets of their own).
struct DayFiles : StationDayFiles {
  LastStoredRecord last;
  DayFileOutcome outcome;
  LastStoredRecord SearchLastDate(const StationFileSetup&) override { return last; }
  DayFileOutcome DelData(const StationFileSetup&, double) override { return outcome; }
  DayFileOutcome WriteData(const StationFileSetup&, const ObservationRecord&) override { return outcome; }
};

void Configure(fuzz::FuzzInput& in) {
  Setting = SystemSetting{};
  CollectSet = CollectSetting{};
  Setting.SystemID = kSystemId;
  Setting.DataFolder = fuzz::ScratchFolder();
  Setting.Interval = "0";
  Setting.Retry = std::to_string(in.Pick(1, 5));
  Setting.ReadCycle = "10分";
  GroupInfo& g = Setting.Groups[1];
  g.Name = "G";
  g.Enable = -1;
  const int stations = in.Pick(1, 4);
  for (int s = 1; s <= stations; ++s) {
    PluvetInfo& p = g.Pluvets[s];
    p.Name = "P" + std::to_string(s);
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = 1;
    p.Route[1][1] = static_cast<uint8_t>(s);
    p.LastWriteTimeDate = UnixTimeToDate(static_cast<int32_t>(kNowUtc)) - in.Pick(0, 3);
  }
  // Sometimes the last station is reached through the first.
  if (stations > 1 && (in.Byte() & 1)) {
    auto& route = g.Pluvets[stations].Route[1];
    route[1] = 1;
    route[2] = static_cast<uint8_t>(stations);
  }
}

void Request(clsCore_Sequence& seq, fuzz::FuzzInput& in) {
  const double now = UnixTimeToDate(static_cast<int32_t>(kNowUtc));
  const int station = in.Pick(0, 3);
  switch (in.Pick(0, 6)) {
    case 0: seq.ReadData(); break;
    case 1: seq.ManualRead(station); break;
    case 2: seq.WriteTimeAll(); break;
    case 3: seq.ComTest(station); break;
    case 4: seq.LastDataReadAll(now - in.Pick(0, 48) / 24.0); break;
    case 5: seq.SelectReadAll(static_cast<int16_t>(in.Pick(0, 1)), now - in.Pick(0, 48) / 24.0); break;
    default: seq.WriteTime(station + 1); break;
  }
}

// A packet of the fuzzer's header and block, as a station would frame it.
// With `reply` set it is addressed as the answer to the last request.
ByteArray FramedAnswer(std::string_view header, std::string_view block, bool reply, const ByteArray& lastRequest) {
  ByteArray bytes(kPacketHeaderSize, 0);
  std::copy(header.begin(), header.end(), bytes.begin());
  bytes.insert(bytes.end(), block.begin(), block.end());
  bytes.resize(bytes.size() + kPacketCrcSize, 0);
  clsCore_Packet answer;
  answer.ByteArrayToPacket(bytes);
  answer.SetDBLen(static_cast<uint8_t>(block.size()));
  if (reply) {
    FrameScan scan = ScanForFrame(lastRequest);
    clsCore_Packet request;
    if (scan.kind == FrameScan::Kind::kFrame && request.ByteArrayToPacket(scan.payload))
      AddressAsAnswer(answer, request);
  }
  auto serialised = answer.PacketToByteArray();
  return serialised ? AddDLEFrame(DoubleDLE(*serialised)) : ByteArray{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::FakeClock& clock = fuzz::Scene(kNowUtc);

  fuzz::FuzzInput in(data, size);
  Configure(in);
  Owner owner;
  DayFiles files;
  files.last.date = UnixTimeToDate(static_cast<int32_t>(kNowUtc - in.Pick(0, 255) * 600));
  files.last.fileDType = in.Pick(0, 3) == 0 ? 6 : 1;
  const uint8_t fate = in.Byte() & 7;  // now and then a file error or a busy day file
  files.outcome.done = fate != 0 && fate != 1;
  files.outcome.busy = fate == 1;
  if (!files.outcome.done) files.outcome.statusTexts.push_back("[FileError]D060720_0101.csv");
  auto seq = std::make_unique<clsCore_Sequence>(owner, SequenceServices{&files});
  seq->GroupNo = 0;
  seq->SetNoLimit(in.Byte() & 1);
  Request(*seq, in);

  ByteArray buffer;
  while (!in.empty()) {
    const uint8_t op = in.Byte();
    switch (op % 4) {
      case 0: {  // raw bytes from the port
        std::string_view piece = in.Piece();
        buffer.insert(buffer.end(), piece.begin(), piece.end());
        seq->CheckBuffer(buffer);
        break;
      }
      case 1: {  // a well-framed packet
        std::string_view header = in.Bytes(kPacketHeaderSize);
        std::string_view block = in.Piece();
        ByteArray frame = FramedAnswer(header, block, (op & 0x10) != 0, owner.lastRequest);
        buffer.insert(buffer.end(), frame.begin(), frame.end());
        seq->CheckBuffer(buffer);
        break;
      }
      case 2:  // the response time-out expires
        clock.AdvanceMs(10000);
        seq->Retry(true);
        break;
      default:  // time passes, or another request arrives
        if (op & 0x80) Request(*seq, in);
        clock.AdvanceMs(static_cast<int64_t>(in.Byte()) * 1000);
        break;
    }
  }
  seq.reset();
  Setting = SystemSetting{};
  CollectSet = CollectSetting{};
  return 0;
}
