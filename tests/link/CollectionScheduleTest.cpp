// The collection schedule as functions of the clock.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "link/CollectionSchedule.h"

using namespace orvane;

namespace {

// 20000 whole days since the epoch, so Local only adds the time of day.
constexpr int64_t kDay = 86400 * 20000LL;  // a local midnight
constexpr int64_t kBias = -540 * 60;       // UTC = local + bias

// Seconds since the epoch of a local time on that day.
int64_t Local(int h, int m, int s) { return kDay + h * 3600 + m * 60 + s; }

// cycle is the read cycle in seconds, 0 for manual collection; position is the group's place, and
// each step delays its marks, so position 2 reads at :50 instead of :30.
struct MarkCase {
  const char* what;
  int64_t local;
  int32_t cycle;
  int32_t position;
  ScheduleMarks marks;
};

// A 7200 s cycle counts from local midnight, so 2:00:30 reads and 1:00:30 does not; local hour 0
// marks log cleanup, also for a local 00:00:30 before 1970, where the day arithmetic meets a
// negative time.
class Schedule : public ::testing::TestWithParam<MarkCase> {};

// Each case judges one second on its own: :31 marks nothing, and the second tries at :33 and :36
// show only as readIfIdle.
TEST_P(Schedule, MarksOfOneSecond) {
  const MarkCase& c = GetParam();
  // UTC comes from local plus the fixed bias, so local 10:05:00 is 01:05:00 UTC, which is the
  // hourly clock-setting mark.
  const ScheduleMarks m = ScheduleAt(c.local, c.local + kBias, c.cycle, c.position);
  EXPECT_EQ(m.read, c.marks.read) << c.what;
  EXPECT_EQ(m.readIfIdle, c.marks.readIfIdle) << c.what;
  EXPECT_EQ(m.clockSetting, c.marks.clockSetting) << c.what;
  EXPECT_EQ(m.logCleanup, c.marks.logCleanup) << c.what;
}

// read, readIfIdle, clockSetting, logCleanup
INSTANTIATE_TEST_SUITE_P(
    Cases, Schedule,
    ::testing::Values(MarkCase{"10 min, first group, :30", Local(10, 0, 30), 600, 0, {true, false, false, false}},
                      MarkCase{"10 min, :33 second try", Local(10, 10, 33), 600, 0, {false, true, false, false}},
                      MarkCase{"10 min, :36 second try", Local(10, 20, 36), 600, 0, {false, true, false, false}},
                      MarkCase{"10 min, :31 nothing", Local(10, 0, 31), 600, 0, {false, false, false, false}},
                      MarkCase{"third group 20 s later", Local(10, 0, 50), 600, 2, {true, false, false, false}},
                      MarkCase{"third group not at :30", Local(10, 0, 30), 600, 2, {false, false, false, false}},
                      MarkCase{"2 h from local midnight", Local(2, 0, 30), 7200, 0, {true, false, false, false}},
                      MarkCase{"2 h, not at 1:00", Local(1, 0, 30), 7200, 0, {false, false, false, false}},
                      MarkCase{"clock at UTC hh:05:00", Local(10, 5, 0), 600, 0, {false, false, true, false}},
                      MarkCase{"clock of the third group", Local(10, 5, 20), 600, 2, {false, false, true, false}},
                      MarkCase{"manual: no clock setting", Local(10, 5, 0), 0, 0, {false, false, false, false}},
                      MarkCase{"manual: no read", Local(10, 0, 30), 0, 0, {false, false, false, false}},
                      MarkCase{"hour 0 cleans logs", Local(0, 59, 59), 0, 0, {false, false, false, true}},
                      MarkCase{"hour 0 with a read", Local(0, 0, 30), 600, 0, {true, false, false, true}},
                      MarkCase{"1:00 cleans nothing", Local(1, 0, 0), 0, 0, {false, false, false, false}},
                      MarkCase{"before 1970", -86400 + 30, 600, 0, {true, false, false, true}}),
    test::NameFrom(&MarkCase::what));

// last is the previous tick's second, empty on the first tick; a tick runs the seconds first
// through lastRun inclusive.
struct RunCase {
  const char* what;
  std::optional<int64_t> last;
  int64_t now;
  int64_t first;
  int64_t lastRun;  // first > lastRun: nothing
  // How many seconds a late tick may catch up; with the default, a gap of eleven keeps only the
  // last ten, 1002 to 1011.
  int64_t maxCatchUp = kMaxCatchUpSeconds;
};

class TickSeconds : public ::testing::TestWithParam<RunCase> {};

TEST_P(TickSeconds, SecondsATickRuns) {
  const RunCase& c = GetParam();
  // Clock steps are bounded the same way: an hour ahead runs only 4591 to 4600, and any step back
  // runs just the new second. With a limit of 22, a 21 s gap runs all of 1001 to 1021.
  const SecondsToRun run = SecondsSince(c.last, c.now, c.maxCatchUp);
  EXPECT_EQ(run.first, c.first) << c.what;
  EXPECT_EQ(run.last, c.lastRun) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TickSeconds,
                         ::testing::Values(RunCase{"first tick", std::nullopt, 1000, 1000, 1000},
                                           RunCase{"next second", 1000, 1001, 1001, 1001},
                                           RunCase{"same second again", 1000, 1000, 1001, 1000},
                                           RunCase{"late by five", 1000, 1005, 1001, 1005},
                                           RunCase{"late by ten", 1000, 1010, 1001, 1010},
                                           RunCase{"late by eleven: the last ten", 1000, 1011, 1002, 1011},
                                           RunCase{"clock an hour ahead", 1000, 4600, 4591, 4600},
                                           RunCase{"clock a second back", 1000, 999, 999, 999},
                                           RunCase{"clock an hour back", 4600, 1000, 1000, 1000},
                                           RunCase{"after a start of 20 s", 1000, 1021, 1001, 1021, 22},
                                           RunCase{"start of 20 s, clock an hour ahead", 1000, 4621, 4600, 4621, 22}),
                         test::NameFrom(&RunCase::what));

}  // namespace
