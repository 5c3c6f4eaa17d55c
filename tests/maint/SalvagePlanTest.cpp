/*
 * PlanSalvage turns three inputs into a salvage plan. The inputs are a range choice (continue
 * after the last stored record, one chosen hour block, or only the newest slot), an interval code
 * and the current time. The plan holds a start time, a record count, a record type and requests of
 * at most six records each. Interval codes 0, 1 and 2 give 10, 30 and 60 minutes with record types
 * 1, 3 and 6. The fixture sets TimeZoneBias to -540 so that LocalDate and At are read as local
 * times. The last test feeds PlanSalvage from day files found by ReportFileDayFiles.
 */
#include "maint/SalvagePlan.h"

#include <gtest/gtest.h>

#include "ProgramState.h"
#include "TestSupport.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/ReportFileDayFiles.h"
#include "link/StoredRecord.h"
#include "store/DataFileFormat.h"
#include "store/DataFiles.h"

namespace orvane {
namespace {

using test::LocalDate;
using Verdict = SalvagePlan::Verdict;

SalvagePlanInput Continue(int32_t code, double now, LastStoredRecord last) {
  SalvagePlanInput in;
  in.range = SalvageRange::Continue;
  in.intervalCode = code;
  in.now = now;
  in.lastStored = last;
  return in;
}

SalvagePlanInput Block(int32_t code, double now, int y, int m, int d, int hour, bool toNewest = false) {
  SalvagePlanInput in;
  in.range = SalvageRange::ChosenBlock;
  in.intervalCode = code;
  in.now = now;
  in.year = y, in.month = m, in.day = d, in.blockHour = hour;
  in.toNewest = toNewest;
  return in;
}

SalvagePlanInput Latest(int32_t code, double now) {
  SalvagePlanInput in;
  in.range = SalvageRange::Latest;
  in.intervalCode = code;
  in.now = now;
  return in;
}

class SalvagePlanTest : public ::testing::Test {
 protected:
  // The bias is saved here and put back in the destructor, so other tests keep theirs.
  SalvagePlanTest() : bias_(TimeZoneBias) { TimeZoneBias = -540; }
  ~SalvagePlanTest() override { TimeZoneBias = bias_; }

  static int64_t At(int h, int mi, int d = 19) { return DateToUnixTime(LocalDate(2024, 7, d, h, mi)); }

 private:
  int16_t bias_;
};

TEST_F(SalvagePlanTest, StartCountAndRecordType) {
  const double now = LocalDate(2024, 7, 19, 14, 35);
  // What SearchLastDate gives without a day file: now minus 6 hours.
  const LastStoredRecord none{UnixTimeToDate(DateToUnixTime(now) - 21600), 1, false};
  const auto last = [](int h, int mi, double dtype) { return LastStoredRecord{LocalDate(2024, 7, 19, h, mi), dtype}; };
  struct Case {
    const char* what;
    SalvagePlanInput in;
    Verdict verdict;
    int64_t start;
    int count;
    int dtype;
  };
  // Counts run to the last slot not after now (14:35): with no day file, 08:40 to 14:30 in
  // 10-minute steps is 36 records. After a 30-minute record at 10:30, a 10-minute plan restarts at
  // 10:10, inside that record's half hour, giving 27. A 30-minute plan after a 10-minute record
  // starts at the half hour holding it, so 10:20 and 10:30 both give 10:30. A block hour H covers
  // H-1:10 to H:00, cut off at now. Latest always asks for one 10-minute record.
  const Case cases[] = {
      {"no day file", Continue(0, now, none), Verdict::Ok, At(8, 40), 36, 1},
      // Without a day file the first slot after 08:35, whatever the interval.
      {"no day file, 30-minute", Continue(1, now, none), Verdict::Ok, At(9, 0), 12, 3},
      {"no day file, 60-minute", Continue(2, now, none), Verdict::Ok, At(9, 0), 6, 6},
      {"no day file, 30-minute, six hours ago on the half hour",
       Continue(1, LocalDate(2024, 7, 19, 14, 30), {LocalDate(2024, 7, 19, 8, 30), 1, false}), Verdict::Ok, At(9, 0),
       12, 3},
      {"10-minute after a 30-minute record", Continue(0, now, last(10, 30, 3)), Verdict::Ok, At(10, 10), 27, 1},
      {"10-minute after a 10-minute record", Continue(0, now, last(10, 30, 1)), Verdict::Ok, At(10, 40), 24, 1},
      {"30-minute after a 10-minute :30", Continue(1, now, last(10, 30, 1)), Verdict::Ok, At(10, 30), 9, 3},
      {"30-minute after a 30-minute :30", Continue(1, now, last(10, 30, 3)), Verdict::Ok, At(11, 0), 8, 3},
      {"30-minute after a 10-minute :20", Continue(1, now, last(10, 20, 1)), Verdict::Ok, At(10, 30), 9, 3},
      {"30-minute after a 10-minute :40", Continue(1, now, last(10, 40, 1)), Verdict::Ok, At(11, 0), 8, 3},
      {"60-minute", Continue(2, now, last(10, 30, 1)), Verdict::Ok, At(11, 0), 4, 6},
      {"newest record in the future", Continue(0, now, last(15, 0, 1)), Verdict::Ok, At(15, 10), 0, 1},
      {"unknown interval", Continue(7, now, none), Verdict::Ok, 0, 0, 1},
      {"block 15:00, 10-minute", Block(0, now, 2024, 7, 19, 15), Verdict::Ok, At(14, 10), 3, 1},
      {"block 15:00, 30-minute", Block(1, now, 2024, 7, 19, 15), Verdict::Ok, At(14, 30), 1, 3},
      {"block 15:00, 60-minute", Block(2, now, 2024, 7, 19, 15), Verdict::Ok, At(15, 0), 0, 6},
      {"a past block", Block(0, now, 2024, 7, 19, 12), Verdict::Ok, At(11, 10), 6, 1},
      {"a past block to the newest", Block(0, now, 2024, 7, 19, 12, true), Verdict::Ok, At(11, 10), 21, 1},
      {"24:00 of 19 July", Block(0, LocalDate(2024, 7, 20, 10, 0), 2024, 7, 19, 24), Verdict::Ok, At(23, 10), 6, 1},
      {"block 16:00 at 14:35", Block(0, now, 2024, 7, 19, 16), Verdict::FutureBlock, 0, 0, 1},
      {"block 15:00 at 14:00", Block(0, LocalDate(2024, 7, 19, 14, 0), 2024, 7, 19, 15), Verdict::Ok, At(14, 10), 0, 1},
      {"future block to the newest", Block(0, LocalDate(2024, 7, 19, 14, 5), 2024, 7, 19, 15, true), Verdict::Ok,
       At(14, 10), 0, 1},
      {"30 February", Block(0, now, 2024, 2, 30, 12), Verdict::InvalidBlock, 0, 0, 1},
      {"hour 25", Block(0, now, 2024, 7, 19, 25), Verdict::InvalidBlock, 0, 0, 1},
      {"newest ten minutes", Latest(2, now), Verdict::Ok, At(14, 30), 1, 1},
      {"newest ten minutes, unknown interval", Latest(7, now), Verdict::Ok, At(14, 30), 1, 1},
  };
  for (const Case& c : cases) {
    const SalvagePlan plan = PlanSalvage(c.in);
    EXPECT_EQ(plan.verdict, c.verdict) << c.what;
    if (c.verdict != Verdict::Ok) {
      EXPECT_TRUE(plan.requests.empty()) << c.what;
      continue;
    }
    // With no records the start follows no rule, so it is only compared when the count is
    // positive.
    if (c.count > 0) {
      EXPECT_EQ(plan.start, c.start) << c.what;
    }
    EXPECT_EQ(plan.count, c.count) << c.what;
    EXPECT_EQ(plan.dtype, c.dtype) << c.what;
    // There is one request per six records, rounded up: 13 records need 3.
    EXPECT_EQ(static_cast<int>(plan.requests.size()), (c.count + 5) / 6) << c.what;
  }
}

TEST_F(SalvagePlanTest, RequestsOfAtMostSix) {
  const SalvagePlan plan =
      PlanSalvage(Continue(0, LocalDate(2024, 7, 19, 14, 35), {LocalDate(2024, 7, 19, 12, 20), 1}));
  // From 12:30, the slot after the 12:20 record, through 14:30 is 13 records.
  ASSERT_EQ(plan.count, 13);
  ASSERT_EQ(plan.requests.size(), 3u);
  const char* times[] = {"6699DDB8", "6699EBC8", "6699F9D8"};  // 12:30, 13:30, 14:30
  // Six, six, then the one that remains.
  const char* counts[] = {"0006", "0006", "0001"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plan.requests[i].timeText, times[i]);
    EXPECT_EQ(plan.requests[i].countText, counts[i]);
    EXPECT_EQ(plan.requests[i].intervalText, "1");
  }

  const double now = LocalDate(2024, 7, 19, 14, 35);
  const SalvagePlan six = PlanSalvage(Continue(0, now, {UnixTimeToDate(DateToUnixTime(now) - 21600), 1, false}));
  ASSERT_EQ(six.requests.size(), 6u);
  EXPECT_EQ(six.requests[0].timeText, "6699A7D0");  // 08:40
  // Consecutive requests start one hour apart, which is six 10-minute slots.
  EXPECT_EQ(six.requests[1].start - six.requests[0].start, 3600);

  const SalvagePlan hourly = PlanSalvage(Latest(2, now));
  ASSERT_EQ(hourly.requests.size(), 1u);
  // Latest still asks for a single 10-minute record with interval text "1", although the code is
  // 60-minute.
  EXPECT_EQ(hourly.requests[0].countText, "0001");
  EXPECT_EQ(hourly.requests[0].intervalText, "1");
}

TEST_F(SalvagePlanTest, ContinuesFromDayFilesOfTheLastSixtyDays) {
  test::ScopedProgramState state;
  test::TempDir dir;
  Setting.DataFolder = dir.path();
  // The clock is fixed at 14:35 JST, so SearchLastDate's sixty-day window and its six-hour
  // fallback line up with the now given to PlanSalvage.
  test::ScopedFakeClock clock(test::JstToUtc(2024, 7, 19, 14, 35));

  // A day file 61 days old, then one 60 days old, each ending with 10:30.
  const auto writeDay = [&](double day) {
    DayRecord r;
    r.Exist = true;
    r.Time = DateToParts(day + 10.5 / 24);
    // The file is named after noon of that day, and its one record is at 10:30.
    test::WriteFileBytes(DataFilePath(dir.path(), DayFileNameOf(day + 0.5, 1, 1)), DayFileHeader() + FormatDayLine(r));
  };
  const double today = LocalDate(2024, 7, 19);
  ReportFileDayFiles files;
  SalvagePlanInput in = Continue(0, LocalDate(2024, 7, 19, 14, 35), {});

  writeDay(today - 61);
  in.lastStored = files.SearchLastDate(StationSetupFor(0, 0));
  // A file 61 days old lies outside the search. The fallback of now minus six hours applies, so
  // the plan starts at 08:40.
  EXPECT_FALSE(in.lastStored.stored);
  EXPECT_EQ(PlanSalvage(in).start, At(8, 40));
  // The 30-minute interval starts at the half hour after 08:35: 12 records.
  in.intervalCode = 1;
  EXPECT_EQ(PlanSalvage(in).start, At(9, 0));
  EXPECT_EQ(PlanSalvage(in).count, 12);
  in.intervalCode = 0;

  writeDay(today - 60);
  in.lastStored = files.SearchLastDate(StationSetupFor(0, 0));
  // Once the 60-day-old file is found, the 10-minute plan starts 600 s after its 10:30 record.
  EXPECT_EQ(PlanSalvage(in).start, DateToUnixTime(today - 60 + 10.5 / 24) + 600);

  // A newer file with only its header counts as absent.
  test::WriteFileBytes(DataFilePath(dir.path(), DayFileNameOf(today - 0.5, 1, 1)), DayFileHeader());
  in.lastStored = files.SearchLastDate(StationSetupFor(0, 0));
  EXPECT_EQ(PlanSalvage(in).start, DateToUnixTime(today - 60 + 10.5 / 24) + 600);
}

TEST(SalvageProgressTest, TextAndValue) {
  EXPECT_EQ(SalvageProgressText(0, 13), "データ収集中...\r\n0 / 13 (0% 完了)");
  EXPECT_EQ(SalvageProgressText(6, 13), "データ収集中...\r\n6 / 13 (46% 完了)");
  EXPECT_EQ(SalvageProgressText(13, 13), "データ収集中...\r\n13 / 13 (100% 完了)");
  // Percentages are truncated: 6 of 13 is 46.2 and 12 of 13 is 92.3. 0 of 0 gives 0 instead of
  // dividing by zero.
  EXPECT_EQ(SalvageProgressValue(12, 13), 92);
  EXPECT_EQ(SalvageProgressValue(0, 0), 0);
}

}  // namespace
}  // namespace orvane
