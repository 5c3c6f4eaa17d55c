/*
 * Checks the planners that turn a station's last stored record, or a chosen hour, into a start
 * time and record count. It also covers splitting such a plan into request chunks, the read kind
 * for each interval setting and the byte layout of a read request's data block. Table cases run as
 * parameterized suites named from their text field, all on one local day.
 */
#include "CaseNames.h"
#include "link/CollectionRequests.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace orvane {
namespace {

using test::JstToUtc;

// Zone bias in minutes, handed to every planner to match the local times built by At.
constexpr int kJst = -540;

// UTC second of a local time on one fixed day, so the cases differ only in time of day.
int64_t At(int h, int mi, int s = 0) { return JstToUtc(2006, 7, 20, h, mi, s); }

// interval is the setting 0, 1 or 2 (10, 30 or 60 minutes by the case texts) and dtype the stored
// record's length in 10-minute steps; count 0 means nothing is due yet.
struct AfterLastCase {
  const char* what;
  int interval;
  int64_t stored;
  double dtype;
  int64_t now;
  int64_t start;
  int count;
};

class AfterLastStoredTable : public ::testing::TestWithParam<AfterLastCase> {};

TEST_P(AfterLastStoredTable, StartAndCount) {
  const AfterLastCase& c = GetParam();
  ReadPlan p = PlanAfterLastStored(c.interval, c.stored, c.dtype, c.now, kJst);
  EXPECT_EQ(p.count, c.count) << c.what;
  // Cases with nothing due carry 0 as their start, so the start is compared only when records are
  // due.
  if (c.count > 0) {
    EXPECT_EQ(p.start, c.start) << c.what;
  }
}

// Example: a 10:00 record with now at 12:10 and 10-minute reads gives 10:10 through 12:10,
// thirteen records; a 60-minute setting after a 12:00 record has nothing due at 12:59:59 and one
// record at 13:00.
INSTANTIATE_TEST_SUITE_P(
    Cases, AfterLastStoredTable,
    ::testing::Values(AfterLastCase{"10 min after a 10 min record", 0, At(12, 20), 1, At(12, 35), At(12, 30), 1},
                      AfterLastCase{"30 min record at :30 asked again as 10 min", 0, At(12, 30), 3, At(12, 35),
                                    At(12, 10), 3},
                      AfterLastCase{"30 min record at :00 is complete", 0, At(12, 0), 3, At(12, 35), At(12, 10), 3},
                      AfterLastCase{"30 min setting, 10 min record at :30", 1, At(12, 30), 1, At(13, 0), At(12, 30), 2},
                      AfterLastCase{"30 min setting, 30 min record at :30", 1, At(12, 30), 3, At(13, 0), At(13, 0), 1},
                      AfterLastCase{"30 min setting, 10 min record at :00", 1, At(12, 0), 1, At(12, 30), At(12, 30), 1},
                      AfterLastCase{"60 min, hour not over", 2, At(12, 0), 6, At(12, 59, 59), 0, 0},
                      AfterLastCase{"60 min, hour over", 2, At(12, 0), 6, At(13, 0), At(13, 0), 1},
                      AfterLastCase{"13 records due", 0, At(10, 0), 1, At(12, 10), At(10, 10), 13},
                      AfterLastCase{"start passes midnight", 0, At(23, 50), 1, JstToUtc(2006, 7, 21, 0, 5),
                                    JstToUtc(2006, 7, 21, 0, 0), 1}),
    test::NameFrom(&AfterLastCase::what));

// A chunk holds at most six records, so each chunk starts six intervals after the last: 6 × 600 s
// is an hour, and 6 × 1800 s gives the three hours of the last check.
TEST(CollectionRequests, ThirteenRecordsMakeChunksOfSix) {
  ReadPlan p{At(10, 10), 13};
  std::vector<ReadChunk> chunks = SplitIntoChunks(p, 600);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].start, At(10, 10));
  EXPECT_EQ(chunks[0].count, 6);
  EXPECT_EQ(chunks[1].start, At(11, 10));
  EXPECT_EQ(chunks[1].count, 6);
  EXPECT_EQ(chunks[2].start, At(12, 10));
  EXPECT_EQ(chunks[2].count, 1);
  // A plan with no records yields no chunks at all.
  EXPECT_TRUE(SplitIntoChunks(ReadPlan{At(10, 10), 0}, 600).empty());
  // 30-minute chunks start 3 hours apart.
  EXPECT_EQ(SplitIntoChunks(ReadPlan{At(0, 30), 7}, 1800)[1].start, At(3, 30));
}

// select is the end of the chosen hour and chkLast asks for everything from that hour up to now;
// at 10 minutes, select 14:00 seen at 13:35 reads 13:10, 13:20 and 13:30.
struct ChosenHourCase {
  const char* what;
  int interval;
  int chkLast;
  int64_t select;
  int64_t now;
  int64_t start;
  int count;
};

class ChosenHourTable : public ::testing::TestWithParam<ChosenHourCase> {};

TEST_P(ChosenHourTable, StartAndCount) {
  const ChosenHourCase& c = GetParam();
  ReadPlan p = PlanChosenHour(c.interval, c.chkLast, c.select, c.now, kJst);
  EXPECT_EQ(p.count, c.count) << c.what;
  if (c.count > 0) {
    EXPECT_EQ(p.start, c.start) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenHourTable,
    ::testing::Values(ChosenHourCase{"hour under way", 0, 0, At(14, 0), At(13, 35), At(13, 10), 3},
                      ChosenHourCase{"hour over", 0, 0, At(14, 0), At(14, 20), At(13, 10), 6},
                      ChosenHourCase{"60 min, hour under way", 2, 0, At(14, 0), At(13, 35), 0, 0},
                      ChosenHourCase{"60 min, hour over", 2, 0, At(14, 0), At(15, 0), At(14, 0), 1},
                      ChosenHourCase{"30 min, hour over", 1, 0, At(14, 0), At(15, 0), At(13, 30), 2},
                      ChosenHourCase{"30 min, under way at :35", 1, 0, At(14, 0), At(13, 35), At(13, 30), 1},
                      ChosenHourCase{"up to now", 0, 1, At(12, 0), At(13, 35), At(11, 10), 15},
                      ChosenHourCase{"up to now, hour after now", 0, 1, At(15, 0), At(13, 35), 0, 0}),
    test::NameFrom(&ChosenHourCase::what));

// 12:35:40 is rounded down to the 10-minute boundary 12:30, and one record is asked for.
TEST(CollectionRequests, LatestIsOneTenMinuteRecord) {
  ReadPlan p = PlanLatest(At(12, 35, 40));
  EXPECT_EQ(p.start, At(12, 30));
  EXPECT_EQ(p.count, 1);
  ReadKind k = LatestReadKind();
  EXPECT_EQ(k.command, 0x21);
  EXPECT_EQ(k.intervalCode, 1);
}

TEST(CollectionRequests, KindByIntervalSetting) {
  EXPECT_EQ(ReadKindForInterval(0).command, 0x21);
  EXPECT_EQ(ReadKindForInterval(1).command, 0x2C);
  EXPECT_EQ(ReadKindForInterval(1).intervalCode, 3);
  EXPECT_EQ(ReadKindForInterval(2).intervalCode, 6);
  EXPECT_EQ(ReadKindForInterval(2).intervalSeconds, 3600);
}

// The start 0x44BEF0B8 goes out low byte first as B8 F0 BE 44, followed by the count 6 and the
// last argument 3, each as two little-endian bytes.
TEST(CollectionRequests, DataBlockIsLittleEndian) {
  ByteArray block = MakeReadDataBlock(ReadChunk{0x44BEF0B8, 6}, 3);
  EXPECT_EQ(block, (ByteArray{0xB8, 0xF0, 0xBE, 0x44, 6, 0, 3, 0}));
}

}  // namespace
}  // namespace orvane
