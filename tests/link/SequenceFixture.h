#pragma once
// A protocol sequence driven without port or window: a recording owner that
// plays the transport, a fake clock and fake day files, and a station that
// builds answers to the requests the sequence sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/FrameScanner.h"
#include "link/Framing.h"
#include "link/Sequence.h"

namespace orvane::seqtest {

constexpr int32_t kSystemId = 0x12345678;

// The owner of the sequence: records every event.
struct RecordingOwner : SequenceEvents {
  struct Send {
    ByteArray bytes;
    int32_t timeOutMs;
  };
  std::vector<std::string> lines;   // EventLog texts with date and time removed
  std::vector<std::string> events;  // event names in order, "EventLog:<text>" for log lines
  std::vector<Send> sends;
  int disables = 0;
  std::vector<bool> testResults;
  int nextTests = 0;
  std::vector<int16_t> clocksSet;
  std::vector<std::string> statusTexts;
  std::vector<StatusKind> statusKinds;
  int jobsSending = 0;
  int waitsEnded = 0;
  bool collecting = false;  // from a job's send until a queue runs out
  struct Stored {
    int32_t station;
    double date;
  };
  std::vector<Stored> written;    // RecordWritten, as each answer is stored
  std::vector<Stored> stored;     // RecordStored, at the commits
  std::vector<bool> busyReports;  // StoppedFileBusy, with its ten-minute flag
  struct Incomplete {
    int32_t station;
    double from;
    IncompleteReason why;
  };
  std::vector<Incomplete> incomplete;  // StationIncomplete
  struct Unanswered {
    int32_t station;
    IncompleteReason why;
  };
  std::vector<Unanswered> unanswered;  // StationUnanswered
  bool endless = false;                // the answer to EndlessRetries
  bool manualCycle = false;            // the answer to ManualCycle

  void EventLog(const std::string& text) override {
    // "yyyy/MM/dd H:mm:ss text"
    const size_t first = text.find(' ');
    const size_t second = text.find(' ', first + 1);
    lines.push_back(text.substr(second + 1));
    events.push_back("EventLog:" + lines.back());
  }
  void SendData(const ByteArray& bytes, int32_t timeOutMs) override {
    sends.push_back({bytes, timeOutMs});
    events.push_back(timeOutMs == 0 ? "SendData:preamble" : "SendData:packet");
  }
  void DisableTimeoutTimer() override {
    ++disables;
    events.push_back("DisableTimeoutTimer");
  }
  void TestLog(bool result) override {
    testResults.push_back(result);
    events.push_back(result ? "TestLog:true" : "TestLog:false");
  }
  void NextTest() override {
    ++nextTests;
    events.push_back("NextTest");
  }
  void TimeWrote(int16_t pid) override {
    clocksSet.push_back(pid);
    events.push_back("TimeWrote:" + std::to_string(pid));
  }
  void NoRoute(int32_t station) override { events.push_back("NoRoute:" + std::to_string(station)); }
  void StatusText(const std::string& text, StatusKind kind) override {
    statusTexts.push_back(text);
    statusKinds.push_back(kind);
  }
  void JobSending() override {
    ++jobsSending;
    collecting = true;
  }
  void WaitEnded() override { ++waitsEnded; }
  void QueueRanOut() override {
    collecting = false;
    events.push_back("QueueRanOut");
  }
  void RecordWritten(int32_t station, double date) override { written.push_back({station, date}); }
  void RecordStored(int32_t station, double date) override { stored.push_back({station, date}); }
  void StoppedFileBusy(bool tenMinuteRecord) override {
    busyReports.push_back(tenMinuteRecord);
    events.push_back("StoppedFileBusy");
  }
  void StationIncomplete(int32_t station, double from, IncompleteReason why) override {
    incomplete.push_back({station, from, why});
    events.push_back("StationIncomplete:" + std::to_string(station));
  }
  void StationUnanswered(int32_t station, IncompleteReason why) override {
    unanswered.push_back({station, why});
    events.push_back("StationUnanswered:" + std::to_string(station));
  }
  bool EndlessRetries() override { return endless; }
  bool ManualCycle() override { return manualCycle; }

  // Packets sent (not preambles), parsed back from their frames.
  std::vector<clsCore_Packet> Requests() const {
    std::vector<clsCore_Packet> out;
    for (const Send& s : sends) {
      if (s.timeOutMs == 0) continue;
      FrameScan scan = ScanForFrame(s.bytes);
      clsCore_Packet p;
      p.ByteArrayToPacket(scan.payload);
      out.push_back(p);
    }
    return out;
  }
  bool Logged(const std::string& text) const {
    for (const std::string& l : lines)
      if (l == text) return true;
    return false;
  }
  int CountLogged(const std::string& text) const {
    int n = 0;
    for (const std::string& l : lines) n += l == text ? 1 : 0;
    return n;
  }
};

struct FakeDayFiles : StationDayFiles {
  struct Written {
    StationFileSetup station;
    double date;
    ObservationRecord record;
  };
  LastStoredRecord last;
  std::vector<std::string> calls;  // "Del <time>" / "Write <time>" in order
  std::vector<double> deleted;
  std::vector<Written> written;
  DayFileOutcome writeOutcome;
  DayFileOutcome deleteOutcome;
  std::function<void()> onWrite;

  LastStoredRecord SearchLastDate(const StationFileSetup&) override { return last; }
  DayFileOutcome DelData(const StationFileSetup&, double date) override {
    deleted.push_back(date);
    calls.push_back("Del");
    return deleteOutcome;
  }
  int answers = 0;  // WriteRecords calls: one per answer
  RecordsOutcome WriteRecords(const StationFileSetup& s, const std::vector<ObservationRecord>& records) override {
    ++answers;
    return StationDayFiles::WriteRecords(s, records);
  }
  DayFileOutcome WriteData(const StationFileSetup& s, const ObservationRecord& r) override {
    written.push_back({s, r.date, r});
    calls.push_back("Write");
    if (onWrite) onWrite();
    return writeOutcome;
  }
};

// One raw 32-byte record.
struct RawValues {
  int32_t time = 0;
  int16_t temp = 200, humi = 500, atmo = 10100, sun = 35;
  uint16_t rain = 0;
  int16_t wdir = 2250, wind = 10, gustTime = 0, gustDir = 2475, gust = 15, gtemp = -12;
};

ByteArray RawRecord(const RawValues& v);
// A READ_DATA answer block: 10 unused bytes, the count, the records.
ByteArray ReadDataBlock(const std::vector<RawValues>& records, int countOverride = -1);
// The answer a station gives to `request`: addressed to the PC, sent by the
// first hop, originated by the destination, code + 0x80.
clsCore_Packet AnswerTo(const clsCore_Packet& request, uint8_t result, const ByteArray& block);
// The answer on the line: serialised, DLE doubled, framed.
ByteArray OnTheLine(clsCore_Packet answer);

class SequenceTest : public ::testing::Test {
 protected:
  SequenceTest();

  // Group 1 (index 0) with stations 1 to `count` collected, each reached
  // directly (route 1 = the station itself).
  void ConfigureStations(int count);
  // Station `number` of group 1 reached over `hops`.
  void SetRoute(int number, std::vector<uint8_t> hops);

  // The request of the job sent last.
  clsCore_Packet LastRequest() const;
  // Feeds bytes as the port would; the buffer persists between calls.
  bool Receive(const ByteArray& bytes);
  // Answers the last request.
  void Answer(uint8_t result, const ByteArray& block = {});

  test::ScopedProgramState state_;
  test::ScopedFakeClock clock_;
  test::MessageRecorder boxes_;
  test::TempDir dir_;
  RecordingOwner owner_;
  FakeDayFiles files_;
  ByteArray buffer_;
  std::unique_ptr<clsCore_Sequence> seq_;
};

}  // namespace orvane::seqtest
