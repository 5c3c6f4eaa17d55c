#pragma once
// A protocol sequence driven without port or window: a recording owner that
// plays the transport, a fake clock, fake windows and fake day files, and a
// station that builds answers to the requests the sequence sends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
  std::vector<std::string> lines;  // EventLog texts with date and time removed
  std::vector<std::string> events;  // event names in order, "EventLog:<text>" for log lines
  std::vector<Send> sends;
  int disables = 0;
  std::vector<bool> testResults;
  int nextTests = 0;
  std::vector<int16_t> clocksSet;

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

struct FakeServer : ServerWindowServices {
  int movieStarts = 0;
  int movieStops = 0;
  bool manual = false;
  bool collectWindow = false;
  std::vector<std::string> collectWindowTexts;
  void StartMovie() override { ++movieStarts; }
  void StopMovie() override { ++movieStops; }
  bool ManualCollecting() override { return manual; }
  void SetManualCollecting(bool v) override { manual = v; }
  bool CollectWindowLoaded() override { return collectWindow; }
  void SetCollectWindowStatus(const std::string& t) override { collectWindowTexts.push_back(t); }
};

struct FakeMainWindow : MainWindowServices {
  int32_t interval = 10000;
  std::vector<std::string> statusTexts;
  bool autoScroll = false;
  std::string group, pluvet;
  double shown = 0;
  int32_t rows = 150;
  int32_t topRow = -100;
  int refreshes = 0;
  int sunCalcs = 0;
  void SetRefreshInterval(int32_t ms) override { interval = ms; }
  int32_t RefreshInterval() override { return interval; }
  void SetStatusText(const std::string& t) override { statusTexts.push_back(t); }
  bool AutoScroll() override { return autoScroll; }
  std::string SelectedGroupName() override { return group; }
  void SelectGroupName(const std::string& n) override { group = n; }
  std::string SelectedPluvetName() override { return pluvet; }
  void SelectPluvetName(const std::string& n) override { pluvet = n; }
  double ShownDate() override { return shown; }
  void SetShownDate(double d) override { shown = d; }
  int32_t GridRows() override { return rows; }
  void SetGridTopRow(int32_t r) override { topRow = r; }
  void RecalcSunriseSunset() override { ++sunCalcs; }
  void RefreshView() override { ++refreshes; }
};

struct FakeDayFiles : StationDayFiles {
  struct Written {
    StationFileSetup station;
    double date;
    StoredRecordValues values;
  };
  LastStoredRecord last;
  std::vector<std::string> calls;  // "Del <time>" / "Write <time>" in order
  std::vector<double> deleted;
  std::vector<Written> written;
  bool writeResult = true;
  std::function<void()> onWrite;

  LastStoredRecord SearchLastDate(const StationFileSetup&) override { return last; }
  void DelData(const StationFileSetup&, double date) override {
    deleted.push_back(date);
    calls.push_back("Del");
  }
  bool WriteData(const StationFileSetup& s, double date, const StoredRecordValues& v) override {
    written.push_back({s, date, v});
    calls.push_back("Write");
    if (onWrite) onWrite();
    return writeResult;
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
  ~SequenceTest() override;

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

  test::ScopedFakeClock clock_;
  test::MessageRecorder boxes_;
  test::TempDir dir_;
  RecordingOwner owner_;
  FakeServer server_;
  FakeMainWindow main_;
  FakeDayFiles files_;
  ByteArray buffer_;
  std::unique_ptr<clsCore_Sequence> seq_;
  SystemSetting savedSetting_;
  CollectSetting savedCollect_;
  int16_t savedBias_;
};

}  // namespace orvane::seqtest
