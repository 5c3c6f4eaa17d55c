// What a history fetch left undone, as orvane-backlog prints it.
#include <gtest/gtest.h>

#include "TestSupport.h"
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
