// Storing the records of a READ_DATA answer.
#include <algorithm>
#include <filesystem>

#include "CaseNames.h"
#include "SequenceFixture.h"
#include "app/LocalTime.h"
#include "link/ReportFileDayFiles.h"
#include "platform/TextCodec.h"

namespace orvane::seqtest {
namespace {

using test::JstToUtc;
using test::LocalDate;

int32_t At(int h, int mi) { return static_cast<int32_t>(JstToUtc(2006, 7, 20, h, mi)); }

class SequenceReadData : public SequenceTest {
 protected:
  void SetUp() override { ConfigureStations(3); }
  // A request of `count` records from `start`, with interval setting `interval`.
  void Request(int interval, int32_t start, int count) {
    Setting.Interval = std::to_string(interval);
    const int step = interval == 0 ? 600 : interval == 1 ? 1800 : 3600;
    // The request starts one step after the newest stored record.
    files_.last = {UnixTimeToDate(start - step), interval == 0 ? 1.0 : interval == 1 ? 3.0 : 6.0};
    clock_->SetUtcSeconds(start + (count - 1) * step + 60);
    seq_->ManualRead(2);
  }
  std::vector<RawValues> Records(std::vector<int32_t> times) {
    std::vector<RawValues> out;
    for (int32_t t : times) {
      RawValues v;
      v.time = t;
      out.push_back(v);
    }
    return out;
  }
};

TEST_F(SequenceReadData, RecordIsDecodedCorrectedLimitedAndStored) {
  ReportFileDayFiles realFiles;
  seq_ = std::make_unique<clsCore_Sequence>(owner_, SequenceServices{&realFiles});
  ReviseData& revise = Setting.Groups[1].Pluvets[3].Revise;
  revise.Rain_X = 2;     // rain doubled
  revise.Wind_X = 2;     // wind and gust doubled
  revise.Temp = 9999;    // not set: offset 0
  revise.Temp_X = 9999;  // not set: factor 1
  clock_->SetUtcSeconds(At(12, 35));
  seq_->LastDataRead(2, LocalDate(2006, 7, 20, 12, 35));  // 12:30, one record

  RawValues v;
  v.time = At(12, 30);
  v.rain = 3;        // bit 0 dropped: 0.2, doubled 0.4
  v.temp = 200;      // 20.0
  v.humi = 500;      // 50.0: dew point 9.3
  v.atmo = 5000;     // 500.0, held at 600.0
  v.sun = 35;        // 0.35
  v.wdir = 2250;     // 225.0
  v.wind = 10;       // 1.0, doubled 2.0
  v.gust = 15;       // 1.5, doubled 3.0
  v.gustTime = 0;    // a gust without a time: 2 s into the period
  v.gustDir = 2475;  // 247.5
  v.gtemp = -12;     // -1.2
  Answer(0, ReadDataBlock({v}));

  const std::string day = test::ReadFileBytes(dir_.file("D060720_0103.csv"));
  EXPECT_NE(day.find("\"06/07/20\",\"12:30\",0.4,20.0,50.0,600.0,225.0,2.0,3.0,247.5,0.35,9.3,-1.2,\"12:20:02\",1\r\n"),
            std::string::npos)
      << day;
  EXPECT_TRUE(owner_.Logged("[ResponseOK]レスポンスOK"));
  EXPECT_TRUE(owner_.Logged("[JobEnd]コマンド処理終了"));
  EXPECT_FALSE(std::filesystem::exists(dir_.file("tmp.csv")));
}

TEST_F(SequenceReadData, WideLimitsKeepTheValue) {
  seq_->SetNoLimit(true);
  Request(1, At(13, 0), 1);
  RawValues v;
  v.time = At(13, 0);
  v.sun = 400;  // 4.0 MJ in 30 minutes
  v.atmo = 5000;
  Answer(0, ReadDataBlock({v}));
  ASSERT_EQ(files_.written.size(), 1u);
  EXPECT_DOUBLE_EQ(files_.written[0].record.values.Sun, 4.0);
  EXPECT_DOUBLE_EQ(files_.written[0].record.values.Atmo, 500.0);
  EXPECT_EQ(files_.written[0].record.DType, 3);
}

TEST_F(SequenceReadData, StoredForTheAnsweringStation) {
  Request(0, At(12, 30), 1);
  Answer(0, ReadDataBlock(Records({At(12, 30)})));
  ASSERT_EQ(files_.written.size(), 1u);
  const StationFileSetup& s = files_.written[0].station;
  EXPECT_EQ(s.GroupNo, 1);
  EXPECT_EQ(s.ID, 3);
  EXPECT_DOUBLE_EQ(s.Latitude, 0.01);  // no position set
  EXPECT_FALSE(s.GTempSensor);
  EXPECT_EQ(s.Path, AddBackslash(dir_.path()));
  EXPECT_DOUBLE_EQ(files_.written[0].date, LocalDate(2006, 7, 20, 12, 30));
}

struct MissingCase {
  const char* what;
  int interval;
  int count;
  std::vector<int> answeredSlots;
  std::vector<int> deletedMinutes;  // minutes after the start, in order
};

class MissingSlots : public SequenceReadData, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingSlots, AreDeletedBeforeAnythingIsStored) {
  const MissingCase& c = GetParam();
  const int32_t start = At(10, 0);
  const int step = c.interval == 0 ? 600 : c.interval == 1 ? 1800 : 3600;
  Request(c.interval, start, c.count);
  std::vector<int32_t> times;
  for (int slot : c.answeredSlots) times.push_back(start + slot * step);
  Answer(0, ReadDataBlock(Records(times)));

  std::vector<std::string> expectedCalls(c.deletedMinutes.size(), "Del");
  expectedCalls.insert(expectedCalls.end(), c.answeredSlots.size(), "Write");
  EXPECT_EQ(files_.calls, expectedCalls) << c.what;
  std::vector<double> expected;
  for (int m : c.deletedMinutes) expected.push_back(UnixTimeToDate(start) + m / 1440.0);
  ASSERT_EQ(files_.deleted.size(), expected.size()) << c.what;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(files_.deleted[i], expected[i], 1e-9) << c.what << " " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingSlots,
                         ::testing::Values(MissingCase{"10 minutes", 0, 6, {0, 1, 2, 4}, {30, 50}},
                                           MissingCase{"30 minutes", 1, 2, {0}, {10, 20, 30}},
                                           MissingCase{"60 minutes", 2, 2, {1}, {-50, -40, -30, -20, -10, 0}},
                                           MissingCase{"none missing", 0, 2, {0, 1}, {}}),
                         test::NameFrom(&MissingCase::what));

// The count of an answer: from one up to the records its block holds.
TEST_F(SequenceReadData, CountFromOneUpToTheRecordsTheBlockHolds) {
  const struct {
    int count;
    bool taken;
  } cases[] = {{1, true}, {2, true}, {3, false}, {0, false}, {0xFFFF, false}};  // 0xFFFF: -1
  for (const auto& c : cases) {
    files_.written.clear();
    owner_.lines.clear();
    Request(0, At(12, 0), 2);
    Answer(0, ReadDataBlock(Records({At(12, 0), At(12, 10)}), c.count));
    EXPECT_EQ(files_.written.size(), c.taken ? static_cast<size_t>(c.count) : 0u) << c.count;
    EXPECT_EQ(owner_.Logged("[BlockLengthError]受信データブロック長エラー, Len=76"), !c.taken) << c.count;
    EXPECT_EQ(owner_.Logged("[JobEnd]コマンド処理終了"), c.taken) << c.count;
  }
}

TEST_F(SequenceReadData, EachStoredRecordIsReportedWithItsStationAndLocalTime) {
  Request(0, At(12, 0), 2);
  Answer(0, ReadDataBlock(Records({At(12, 0), At(12, 10)})));
  ASSERT_EQ(owner_.stored.size(), 2u);
  EXPECT_EQ(owner_.stored[0].station, 2);
  EXPECT_DOUBLE_EQ(owner_.stored[0].date, LocalDate(2006, 7, 20, 12, 0));
  EXPECT_DOUBLE_EQ(owner_.stored[1].date, LocalDate(2006, 7, 20, 12, 10));
}

// A busy day file stops the storing; it is reported once the answer is
// handled and before its job ends, so the owner stops the collection of
// every group outside the handling of the records.
// The whole answer goes to the day files in one call (each file is then
// written once); each record it stored is reported, up to the first it
// could not store.
TEST_F(SequenceReadData, AnAnswersRecordsAreStoredTogether) {
  Request(0, At(12, 0), 6);
  files_.onWrite = [this] {
    if (files_.written.size() == 4) files_.writeOutcome = {false, false, 0, {}};
  };
  Answer(0, ReadDataBlock(Records({At(12, 0), At(12, 10), At(12, 20), At(12, 30), At(12, 40), At(12, 50)})));
  EXPECT_EQ(files_.answers, 1);
  EXPECT_EQ(files_.written.size(), 4u);
  ASSERT_EQ(owner_.stored.size(), 3u);
  EXPECT_DOUBLE_EQ(owner_.stored[2].date, LocalDate(2006, 7, 20, 12, 20));
}

TEST_F(SequenceReadData, BusyDayFileStopsStoringAndIsReportedBeforeTheJobEnds) {
  const std::string busyText = "[FileBusy]D060720_0103.csvへの書き込みができません。";
  files_.writeOutcome = {false, true, 0, {busyText}};
  Request(0, At(12, 0), 3);
  Answer(0, ReadDataBlock(Records({At(12, 0), At(12, 10), At(12, 20)})));
  EXPECT_EQ(files_.written.size(), 1u);
  EXPECT_TRUE(owner_.stored.empty());
  EXPECT_EQ(owner_.busyReports, std::vector<bool>{true});
  EXPECT_EQ(owner_.statusTexts.back(), busyText);
  EXPECT_EQ(owner_.statusKinds.back(), StatusKind::kDataFile);
  const auto at = [&](const std::string& e) { return std::find(owner_.events.begin(), owner_.events.end(), e); };
  EXPECT_LT(at("EventLog:[ResponseOK]レスポンスOK"), at("StoppedFileBusy"));
  EXPECT_LT(at("StoppedFileBusy"), at("QueueRanOut"));
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_EQ(owner_.Requests().size(), 1u);
}

TEST_F(SequenceReadData, BusyDayFileOfADeletionAndOfALongRecordIsNoTenMinuteStop) {
  files_.deleteOutcome = {false, true, 0, {"[FileBusy]D060720_0103.csvへの書き込みができません。"}};
  Request(0, At(12, 0), 2);
  Answer(0, ReadDataBlock(Records({At(12, 0)})));  // 12:10 missing: deleted first
  EXPECT_EQ(owner_.busyReports, std::vector<bool>{false});
  EXPECT_EQ(files_.written.size(), 1u) << "a busy deletion does not stop the storing";

  owner_.busyReports.clear();
  files_.deleteOutcome = {};
  files_.writeOutcome = {false, true, 0, {}};
  Request(1, At(12, 30), 1);
  Answer(0, ReadDataBlock(Records({At(12, 30)})));
  EXPECT_EQ(owner_.busyReports, std::vector<bool>{false});
}

// A message box shown while a record is stored lets further port events in;
// they must not find the frame that is being handled.
TEST_F(SequenceReadData, FrameBeingHandledIsNotHandledAgain) {
  Request(0, At(12, 0), 2);
  const ByteArray line = OnTheLine(AnswerTo(LastRequest(), 0, ReadDataBlock(Records({At(12, 0), At(12, 10)}))));
  bool reentered = false;
  files_.onWrite = [&] {
    if (reentered) return;
    reentered = true;
    seq_->CheckBuffer(buffer_);  // a port event inside the box
  };
  Receive(line);
  EXPECT_EQ(files_.written.size(), 2u);
  EXPECT_EQ(owner_.CountLogged("[ResponseOK]レスポンスOK"), 1);
  EXPECT_EQ(owner_.CountLogged("[JobEnd]コマンド処理終了"), 1);
}

}  // namespace
}  // namespace orvane::seqtest
