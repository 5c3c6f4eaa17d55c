// What a history fetch left undone, as orvane-backlog prints it.
#include <gtest/gtest.h>

#include <cerrno>

#include "CaseNames.h"
#include "ProgramState.h"
#include "TestSupport.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "link/CollectionRequests.h"
#include "server/FetchSummary.h"
#include "server/ManualCollection.h"

using namespace orvane;
using test::LocalDate;

// A station reported twice keeps its earliest record and the reason given
// first (a busy file, then the stop it caused); stations are listed in
// group and station order.
TEST(FetchSummary, EachIncompleteStationOnceFromItsEarliestRecord) {
  FetchSummary summary;
  summary.RecordStored(0, 0, LocalDate(2026, 12, 11, 0, 10));
  EXPECT_TRUE(summary.Complete());
  summary.StationIncomplete(1, 0, LocalDate(2026, 12, 11, 13, 10), IncompleteReason::kFileBusy);
  summary.StationIncomplete(1, 0, LocalDate(2026, 12, 11, 12, 10), IncompleteReason::kStopped);
  summary.StationIncomplete(0, 3, LocalDate(2026, 12, 12, 0, 10), IncompleteReason::kDiskFull);
  summary.StationIncomplete(0, 1, LocalDate(2026, 12, 11, 5, 0), IncompleteReason::kPortLost);
  EXPECT_FALSE(summary.Complete());
  EXPECT_EQ(summary.Records(), 1);
  EXPECT_EQ(summary.Lines(), (std::vector<std::string>{
                                 "group 1 station 2: not stored from 2026/12/11 05:00:00 (port lost)",
                                 "group 1 station 4: not stored from 2026/12/12 00:10:00 (disk full)",
                                 "group 2 station 1: not stored from 2026/12/11 12:10:00 (busy file)",
                             }));
}

// A station that did not answer while its day files held every record it
// was asked for lacks nothing: named apart, and the fetch is complete; a
// station also incomplete is named only as such.
TEST(FetchSummary, StationsUnansweredWithNothingMissingAreNamedApart) {
  FetchSummary summary;
  summary.StationUnanswered(0, 1, IncompleteReason::kNoAnswer);
  summary.StationUnanswered(1, 2, IncompleteReason::kPortLost);
  EXPECT_TRUE(summary.Complete());
  summary.StationUnanswered(0, 3, IncompleteReason::kNoAnswer);
  summary.StationIncomplete(0, 3, LocalDate(2026, 12, 12, 0, 10), IncompleteReason::kNoAnswer);
  EXPECT_EQ(summary.UnansweredLines(),
            (std::vector<std::string>{"group 1 station 2 (no answer)", "group 2 station 3 (port lost)"}));
  EXPECT_EQ(summary.Lines(),
            std::vector<std::string>{"group 1 station 4: not stored from 2026/12/12 00:10:00 (no answer)"});
}

class FetchSummaryTest : public ::testing::Test {
 protected:
  FetchSummaryTest() { TimeZoneBias = -540; }
  test::ScopedProgramState state_;
};

// Where the next collection will not ask again (a read behind a station's
// newest record that could not set its mark, a station that stored
// nothing), the summary says so apart, with the --days that asks for all
// of those: here the earliest, the 00:00 record of 11 December (the last
// of the 10th), needs --days 2, which asks from 10 December 00:10.
TEST_F(FetchSummaryTest, PartedByWhetherTheNextCollectionAsksAgain) {
  FetchSummary summary;
  summary.StationIncomplete(0, 1, LocalDate(2026, 12, 12, 9, 0), IncompleteReason::kNoAnswer);
  summary.StationIncomplete(0, 3, LocalDate(2026, 12, 12, 0, 10), IncompleteReason::kDiskFull);
  summary.StationIncomplete(1, 0, LocalDate(2026, 12, 11, 0, 0), IncompleteReason::kWriteError);
  std::vector<std::string> asked;
  const FetchSummary::Parted parted = summary.Part(
      [&asked](int32_t g, int32_t s, double from) {
        asked.push_back(std::to_string(g) + "/" + std::to_string(s) + " " + FormatLocalDateTime(from));
        return g == 0 && s == 1;
      },
      LocalDate(2026, 12, 12, 10, 0));
  EXPECT_EQ(asked, (std::vector<std::string>{"0/1 2026/12/12 09:00:00", "0/3 2026/12/12 00:10:00",
                                             "1/0 2026/12/11 00:00:00"}));
  EXPECT_EQ(parted.askedAgain,
            (std::vector<std::string>{"group 1 station 2: not stored from 2026/12/12 09:00:00 (no answer)"}));
  EXPECT_EQ(parted.toRepeat, (std::vector<std::string>{
                                 "group 1 station 4: not stored from 2026/12/12 00:10:00 (disk full)",
                                 "group 2 station 1: not stored from 2026/12/11 00:00:00 (write error)",
                             }));
  EXPECT_EQ(parted.repeatDays, 2);
}

// The --days printed for a station listed apart whose first record not
// stored is `gap`, at 12 December 2026 10:00: the smallest N whose request
// (BacklogChoice, then the chosen hour's plan at the observation interval)
// starts at or before the gap, at least 1 and at most 366.
struct RepeatCase {
  const char* name;
  int interval;  // Setting.Interval: 0, 1, 2 for 10, 30, 60 minutes
  double gap;
  int days;
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatDays : public FetchSummaryTest, public ::testing::WithParamInterface<RepeatCase> {
 protected:
  // Whether `orvane-backlog --days n` asks for the record at `gap`.
  static bool Asks(int n, double now, double gap) {
    const ChosenHour hour = *BacklogChoice(now, n).hour;
    const ReadPlan plan = PlanChosenHour(Setting.Interval.Code(), hour.upToNow ? 1 : 0, DateToUnixTime(hour.end),
                                         DateToUnixTime(now), TimeZoneBias);
    return plan.start <= DateToUnixTime(gap) && plan.count > 0;
  }
};

TEST_P(RepeatDays, IsTheSmallestThatAsksForTheGap) {
  const RepeatCase& c = GetParam();
  Setting.Interval = std::to_string(c.interval);
  const double now = LocalDate(2026, 12, 12, 10, 0);
  FetchSummary summary;
  summary.StationIncomplete(0, 0, c.gap, IncompleteReason::kNoAnswer);
  const FetchSummary::Parted parted = summary.Part([](int32_t, int32_t, double) { return false; }, now);
  EXPECT_EQ(parted.repeatDays, c.days);
  if (c.days < 366) {
    EXPECT_TRUE(Asks(c.days, now, c.gap)) << "--days " << c.days;
  }
  if (c.days > 1) {
    EXPECT_FALSE(Asks(c.days - 1, now, c.gap)) << "--days " << c.days - 1;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Gaps, RepeatDays,
    ::testing::Values(
        RepeatCase{"Today",                          0, LocalDate(2026, 12, 12,  9,  0),   1},
        RepeatCase{"TodayAt0010",                    0, LocalDate(2026, 12, 12,  0, 10),   1},
        RepeatCase{"TodayAt0000",                    0, LocalDate(2026, 12, 12,  0,  0),   1},
        RepeatCase{"DayBeforeAt0010",                0, LocalDate(2026, 12, 11,  0, 10),   1},
        RepeatCase{"DayBeforeLater",                 0, LocalDate(2026, 12, 11, 15, 30),   1},
        RepeatCase{"DayBeforeAt0000",                0, LocalDate(2026, 12, 11,  0,  0),   2},
        RepeatCase{"TenDaysBackAt0010",              0, LocalDate(2026, 12,  2,  0, 10),  10},
        RepeatCase{"TenDaysBackAt0000",              0, LocalDate(2026, 12,  2,  0,  0),  11},
        RepeatCase{"ThirtyMinutesDayBeforeAt0030",   1, LocalDate(2026, 12, 11,  0, 30),   1},
        RepeatCase{"ThirtyMinutesDayBeforeAt0000",   1, LocalDate(2026, 12, 11,  0,  0),   2},
        RepeatCase{"SixtyMinutesDayBeforeAt0100",    2, LocalDate(2026, 12, 11,  1,  0),   1},
        RepeatCase{"SixtyMinutesDayBeforeAt0000",    2, LocalDate(2026, 12, 11,  0,  0),   2},
        RepeatCase{"FurtherBackThanAYear",           0, LocalDate(2025, 12,  1,  0, 10), 366}),
    test::NameFrom(&RepeatCase::name));
// clang-format on

// A year file the fetch could not write: the next start rebuilds it when
// the station's mark keeps its months on the disk; else the summary names
// the --days that asks again from its earliest month's first record, whose
// days then end again and rebuild their rows.
TEST_F(FetchSummaryTest, YearFileNotWrittenSaysWhatRebuildsIt) {
  const double now = LocalDate(2026, 12, 12, 10, 0);
  YearFileInDoubt year{"/data/Y2026_0101.csv", ENOSPC, true, {2026, 10}};
  EXPECT_EQ(YearFileUnwrittenText(year, now),
            "the year file Y2026_0101.csv could not be written (disk full); the next start rebuilds it");
  year.kept = false;
  EXPECT_EQ(YearFileUnwrittenText(year, now),
            "the year file Y2026_0101.csv could not be written (disk full), nor noted for the next start: once the "
            "cause is gone, run orvane-backlog --days 72");
  const ChosenHour hour = *BacklogChoice(now, 72).hour;
  EXPECT_EQ(PlanChosenHour(0, 1, DateToUnixTime(hour.end), DateToUnixTime(now), TimeZoneBias).start,
            DateToUnixTime(LocalDate(2026, 10, 1, 0, 10)));
}
