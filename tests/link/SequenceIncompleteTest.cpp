// Stations whose records stop short of what was asked: a record that cannot
// be stored ends the station's collection there, and every way a station's
// read jobs end unfinished is reported with the first record not stored.
#include <cerrno>

#include "SequenceFixture.h"
#include "app/LocalTime.h"
#include "link/LittleEndian.h"

namespace orvane::seqtest {
namespace {

using test::JstToUtc;
using test::LocalDate;

int32_t At(int h, int mi) { return static_cast<int32_t>(JstToUtc(2006, 7, 20, h, mi)); }

class SequenceIncomplete : public SequenceTest {
 protected:
  // Two stations, each with twelve records (two requests) after 12:00.
  void SetUp() override {
    ConfigureStations(2);
    Setting.Interval = "0";
    Setting.Retry = "1";
    files_.last = {LocalDate(2006, 7, 20, 12, 0), 1.0};
    clock_->SetUtcSeconds(At(14, 5));
    seq_->ReadData();
  }
  // The station and the first time asked of the request sent last.
  std::pair<int, double> LastAsked() const {
    const clsCore_Packet request = LastRequest();
    return {request.GetDestID() % 16, UnixTimeToDate(Int32At(request.DBlock(), 0))};
  }
  void AnswerSix(int h, int mi) {
    std::vector<RawValues> records;
    for (int k = 0; k < 6; ++k) {
      RawValues v;
      v.time = At(h, mi) + k * 600;
      records.push_back(v);
    }
    Answer(0, ReadDataBlock(records));
  }
};

struct StoreFault {
  const char* name;
  DayFileOutcome outcome;  // of the fourth record
  IncompleteReason why;
};

void PrintTo(const StoreFault& f, std::ostream* os) { *os << f.name; }

class FailedStore : public SequenceIncomplete, public ::testing::WithParamInterface<StoreFault> {};

// The fourth record of station 1's first answer cannot be stored: its three
// records before stay, its later request is not sent, station 2 is asked
// next, and station 1 is reported from the record that failed.
TEST_P(FailedStore, StopsItsStationThereAndTheOthersGoOn) {
  files_.onWrite = [this] {
    if (files_.written.size() == 4) files_.writeOutcome = GetParam().outcome;
    if (files_.written.size() == 5) files_.writeOutcome = {};
  };
  ASSERT_EQ(LastAsked(), std::make_pair(0, LocalDate(2006, 7, 20, 12, 10)));
  AnswerSix(12, 10);

  ASSERT_EQ(owner_.stored.size(), 3u);
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].station, 0);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 12, 40));
  EXPECT_EQ(owner_.incomplete[0].why, GetParam().why);
  EXPECT_EQ(LastAsked(), std::make_pair(1, LocalDate(2006, 7, 20, 12, 10)));

  AnswerSix(12, 10);
  AnswerSix(13, 10);
  EXPECT_EQ(owner_.stored.size(), 3u + 12u);
  EXPECT_FALSE(seq_->IsExistQueue());
  EXPECT_EQ(owner_.incomplete.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedStore,
    ::testing::Values(StoreFault{"DiskFull", {false, false, ENOSPC, {}}, IncompleteReason::kDiskFull},
                      StoreFault{"WriteError", {false, false, EISDIR, {}}, IncompleteReason::kWriteError},
                      StoreFault{"BusyMonthFile", {false, false, EBUSY, {}}, IncompleteReason::kFileBusy}),
    [](const ::testing::TestParamInfo<StoreFault>& info) { return std::string(info.param.name); });

TEST_F(SequenceIncomplete, BusyDayFileIsReportedAndLeftToTheOwnersStop) {
  files_.writeOutcome = {false, true, 0, {}};
  AnswerSix(12, 10);
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kFileBusy);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 12, 10));
  EXPECT_EQ(owner_.busyReports, std::vector<bool>{true});
}

TEST_F(SequenceIncomplete, GivenUpStationIsReportedFromItsFirstUnansweredRecord) {
  AnswerSix(12, 10);
  seq_->Retry(true);  // station 1's second request: its only send
  ASSERT_EQ(owner_.incomplete.size(), 1u);
  EXPECT_EQ(owner_.incomplete[0].station, 0);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 13, 10));
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kNoAnswer);
  EXPECT_EQ(LastAsked().first, 1);
}

TEST_F(SequenceIncomplete, StoppedCollectionReportsEachStationsFirstUnfetchedRecord) {
  AnswerSix(12, 10);
  seq_->RemoveJob();
  ASSERT_EQ(owner_.incomplete.size(), 2u);
  EXPECT_EQ(owner_.incomplete[0].station, 0);
  EXPECT_DOUBLE_EQ(owner_.incomplete[0].from, LocalDate(2006, 7, 20, 13, 10));
  EXPECT_EQ(owner_.incomplete[1].station, 1);
  EXPECT_DOUBLE_EQ(owner_.incomplete[1].from, LocalDate(2006, 7, 20, 12, 10));
  EXPECT_EQ(owner_.incomplete[0].why, IncompleteReason::kStopped);
}

}  // namespace
}  // namespace orvane::seqtest
