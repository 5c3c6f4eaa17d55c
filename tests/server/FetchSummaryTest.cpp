// What a history fetch left undone, as orvane-backlog prints it.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/LocalTime.h"
#include "server/FetchSummary.h"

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

// Where the next collection will not ask again (a read behind a station's
// newest record that could not set its mark, a station that stored
// nothing), the summary says so apart, with the --days that asks for all
// of those: from 00:10 of the day of the earliest, a record at 00:00
// belonging to the day before.
TEST(FetchSummary, PartedByWhetherTheNextCollectionAsksAgain) {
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
  EXPECT_EQ(parted.repeatDays, 3);
}
