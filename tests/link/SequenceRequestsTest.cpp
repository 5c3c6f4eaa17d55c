// Collection requests of the protocol sequence, seen on the line.
#include <algorithm>

#include "CaseNames.h"
#include "SequenceFixture.h"

namespace orvane::seqtest {
namespace {

using test::JstToUtc;
using test::LocalDate;

int32_t At(int h, int mi, int s = 0) { return static_cast<int32_t>(JstToUtc(2006, 7, 20, h, mi, s)); }

struct ReadBlock {
  int32_t start;
  int count;
  int code;
};

ReadBlock BlockOf(const clsCore_Packet& p) {
  ByteArray b = p.DBlock();
  if (b.size() != 8) return {0, -1, -1};
  return {static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24)),
          b[4] | (b[5] << 8), b[6] | (b[7] << 8)};
}

class SequenceRequests : public SequenceTest {
 protected:
  // Answers every job with "no data" until nothing more is sent, collecting
  // the requests on the way.
  std::vector<clsCore_Packet> Drain() {
    for (size_t guard = 0; guard < 50 && seq_->Busy(); ++guard) Answer(0xF0);
    return owner_.Requests();
  }
};

struct PlanCase {
  const char* what;
  const char* interval;
  double stored;
  double storedType;
  int32_t now;
  std::vector<ReadBlock> jobs;
  uint8_t command;
};

class ReadDataPlans : public SequenceRequests, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(ReadDataPlans, JobsOnTheLine) {
  const PlanCase& c = GetParam();
  ConfigureStations(1);
  Setting.Interval = c.interval;
  files_.last = {c.stored, c.storedType};
  clock_->SetUtcSeconds(c.now);
  seq_->ReadData();
  if (!c.jobs.empty()) {
    ASSERT_EQ(seq_->JobGroup().Entries().size(), 1u);
    EXPECT_EQ(seq_->JobGroup().Entries()[0].Mode, c.command) << c.what;
    EXPECT_EQ(seq_->JobGroup().Entries()[0].Priority, 1) << c.what;
  }
  std::vector<clsCore_Packet> sent = Drain();
  ASSERT_EQ(sent.size(), c.jobs.size()) << c.what;
  for (size_t i = 0; i < sent.size(); ++i) {
    ReadBlock b = BlockOf(sent[i]);
    EXPECT_EQ(sent[i].CommandResponse(), c.command) << c.what;
    EXPECT_EQ(b.start, c.jobs[i].start) << c.what << " job " << i;
    EXPECT_EQ(b.count, c.jobs[i].count) << c.what << " job " << i;
    EXPECT_EQ(b.code, c.jobs[i].code) << c.what << " job " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadDataPlans,
    ::testing::Values(
        PlanCase{
            "after a 10-minute record", "0", LocalDate(2006, 7, 20, 12, 20), 1, At(12, 35), {{At(12, 30), 1, 1}}, 0x21},
        PlanCase{"30-minute record asked again",
                 "0",
                 LocalDate(2006, 7, 20, 12, 30),
                 3,
                 At(12, 35),
                 {{At(12, 10), 3, 1}},
                 0x21},
        PlanCase{"13 records in chunks of 6",
                 "0",
                 LocalDate(2006, 7, 20, 10, 0),
                 1,
                 At(12, 10),
                 {{At(10, 10), 6, 1}, {At(11, 10), 6, 1}, {At(12, 10), 1, 1}},
                 0x21},
        PlanCase{"hourly, hour not over", "2", LocalDate(2006, 7, 20, 12, 0), 6, At(12, 59, 59), {}, 0x2C},
        PlanCase{"hourly, hour over", "2", LocalDate(2006, 7, 20, 12, 0), 6, At(13, 0), {{At(13, 0), 1, 6}}, 0x2C},
        PlanCase{"half-hourly after a 10-minute record at :30",
                 "1",
                 LocalDate(2006, 7, 20, 12, 30),
                 1,
                 At(13, 0),
                 {{At(12, 30), 2, 3}},
                 0x2C}),
    test::NameFrom(&PlanCase::what));

TEST_F(SequenceRequests, ReadDataAsksEveryCollectedStationInOrder) {
  ConfigureStations(3);
  Setting.Groups[1].Pluvets[2].Collect = 0;
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  std::vector<clsCore_Packet> sent = Drain();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].GetDestID(), 0);
  EXPECT_EQ(sent[1].GetDestID(), 2);
}

TEST_F(SequenceRequests, ChosenHourAndLatest) {
  ConfigureStations(1);
  clock_->SetUtcSeconds(At(13, 35));
  seq_->SelectRead(0, 0, LocalDate(2006, 7, 20, 14, 0));
  ReadBlock b = BlockOf(LastRequest());
  EXPECT_EQ(b.start, At(13, 10));
  EXPECT_EQ(b.count, 3);

  Setting.Interval = "2";
  clock_->SetUtcSeconds(At(12, 35, 40));
  seq_->LastDataRead(0, LocalDate(2006, 7, 20, 12, 35, 40));
  clsCore_Packet latest = LastRequest();
  EXPECT_EQ(latest.CommandResponse(), 0x21);
  b = BlockOf(latest);
  EXPECT_EQ(b.start, At(12, 30));
  EXPECT_EQ(b.count, 1);
  EXPECT_EQ(b.code, 1);
}

TEST_F(SequenceRequests, OneStationRequestReplacesTheJobInFlight) {
  ConfigureStations(2);
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  seq_->LastDataRead(1, LocalDate(2006, 7, 20, 12, 35));
  std::vector<clsCore_Packet> sent = owner_.Requests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].GetDestID(), 1);
  EXPECT_EQ(seq_->JobGroup().GetNumberOfQueue(), 1);
}

// With manual collection a due clock setting goes ahead of the station's
// reads in the same queue, which stands in the job set under two modes.
// When the queue runs out, both registrations must leave: later requests
// of either mode go through.
TEST_F(SequenceRequests, ClockSettingAheadOfTheReadsLeavesNoEmptyQueue) {
  ConfigureStations(1);
  owner_.manualCycle = true;
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = LocalDate(2006, 7, 18, 12, 0);
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  ASSERT_EQ(seq_->JobGroup().Entries().size(), 2u);
  EXPECT_EQ(seq_->JobGroup().Entries()[0].Mode, 66);
  EXPECT_EQ(seq_->JobGroup().Entries()[1].Mode, 33);
  EXPECT_EQ(LastRequest().CommandResponse(), 0x42);

  Answer(0);  // clock set
  EXPECT_EQ(owner_.clocksSet, std::vector<int16_t>{1});
  EXPECT_EQ(LastRequest().CommandResponse(), 0x21);
  Answer(0xF0);  // no data: the queue has run out
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_EQ(owner_.CountLogged("[JobEnd]コマンド処理終了"), 1);

  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = LocalDate(2006, 7, 20, 12, 30);
  seq_->ReadData();
  EXPECT_EQ(owner_.Requests().size(), 3u);
}

// With manual collection a read is under way when a second one of its
// mode is asked for, whose station's clock setting has fallen due
// meanwhile: the second is refused, and nothing of it goes out, neither
// its reads (never planned as a read) nor the clock setting ahead of them.
TEST_F(SequenceRequests, ReadRefusedAfterItsClockSettingSendsNothing) {
  ConfigureStations(1);
  owner_.manualCycle = true;
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = LocalDate(2006, 7, 20, 12, 0);
  files_.last = {LocalDate(2006, 7, 20, 12, 0), 1};
  seq_->ReadData();
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = LocalDate(2006, 7, 18, 12, 0);
  seq_->SelectReadAll(1, LocalDate(2006, 7, 20, 9, 0));
  std::vector<int32_t> starts;
  for (const clsCore_Packet& p : Drain()) {
    EXPECT_NE(p.CommandResponse(), 0x42) << "a clock setting";
    starts.push_back(BlockOf(p).start);
  }
  EXPECT_EQ(starts, std::vector<int32_t>{At(12, 10)});
  EXPECT_FALSE(seq_->IsExistQueue());
}

TEST_F(SequenceRequests, ClockSettingAheadGivenUpLeavesNoEmptyQueue) {
  ConfigureStations(1);
  owner_.manualCycle = true;
  Setting.Retry = "1";
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = LocalDate(2006, 7, 18, 12, 0);
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  seq_->Retry(true);  // clock setting given up; the read is next
  EXPECT_EQ(LastRequest().CommandResponse(), 0x21);
  seq_->Retry(true);  // read given up: the queue has run out
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_FALSE(seq_->Busy());
}

TEST_F(SequenceRequests, TestModeBlocksEveryRequestButTheTest) {
  ConfigureStations(1);
  seq_->ComTest(0);
  Answer(0xF0);
  const size_t before = owner_.Requests().size();
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  seq_->ManualRead(0);
  seq_->SelectRead(1, 0, LocalDate(2006, 7, 20, 12, 0));
  seq_->LastDataReadAll(LocalDate(2006, 7, 20, 12, 35));
  seq_->WriteTime(1);
  Setting.Groups[1].Pluvets[1].LastWriteTimeDate = 0;
  seq_->WriteTimeAll();
  EXPECT_EQ(owner_.Requests().size(), before);
  seq_->StopComTest();
  seq_->WriteTimeAll();
  EXPECT_EQ(owner_.Requests().size(), before + 1);
}

TEST_F(SequenceRequests, ClockSettingOfTheGroupWaitsWhileBusy) {
  ConfigureStations(2);
  Setting.Groups[1].Pluvets[2].LastWriteTimeDate = LocalDate(2006, 7, 18);
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ReadData();
  seq_->WriteTimeAll();
  EXPECT_EQ(seq_->JobGroup().GetNumberOfQueue(), 1);
  Drain();
  seq_->WriteTimeAll();
  clsCore_Packet clock = LastRequest();
  EXPECT_EQ(clock.CommandResponse(), 0x42);
  EXPECT_EQ(clock.GetDestID(), 1);
}

// The owner hears of the station, where its request would have been
// queued; the sequence shows nothing itself.
TEST_F(SequenceRequests, StationWithoutRouteGetsNoJobAndIsReported) {
  ConfigureStations(2);
  Setting.Groups[1].Pluvets[1].Route[1][1] = 0;  // first hop 0: no usable route
  files_.last = {LocalDate(2006, 7, 20, 12, 20), 1};
  seq_->ManualRead(0);
  EXPECT_TRUE(owner_.sends.empty());
  EXPECT_EQ(owner_.events, std::vector<std::string>{"NoRoute:0"});
  EXPECT_TRUE(boxes_.boxes.empty());
  seq_->ManualRead(1);
  EXPECT_EQ(owner_.Requests().size(), 1u);
  EXPECT_EQ(std::count(owner_.events.begin(), owner_.events.end(), "NoRoute:0"), 1);
}

TEST_F(SequenceRequests, IndexOutsideTheGroupSendsNothing) {
  ConfigureStations(1);
  seq_->ManualRead(16);
  seq_->GroupNo = 8;
  seq_->ReadData();
  EXPECT_TRUE(owner_.sends.empty());
  EXPECT_TRUE(owner_.events.empty()) << "no station without a route to report";
}

}  // namespace
}  // namespace orvane::seqtest
