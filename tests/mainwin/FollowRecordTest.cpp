// Automatic scrolling: where the main window goes for a newly stored record.
#include <gtest/gtest.h>

#include "CaseNames.h"
#include "TestSupport.h"
#include "mainwin/FollowRecord.h"

using namespace orvane;
using test::LocalDate;

namespace {

// One expectation: what is shown before, the new record's time, whether the station must be
// selected, whether the date changes and to what, and the grid row to bring to the top.
struct FollowCase {
  const char* what;
  ShownPlace shown;
  double record;
  bool selectStation;
  bool changeDate;
  double date;  // the date shown afterwards
  int32_t topRow;
};

class FollowNewest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowNewest, StationDateAndRow) {
  const FollowCase& c = GetParam();
  // The record always belongs to station 局3 of group 本社, so a case varies only what is shown and
  // when the record falls.
  const FollowSteps steps = FollowNewestRecord(c.shown, "本社", "局3", c.record);
  EXPECT_EQ(steps.selectStation, c.selectStation) << c.what;
  // Names are compared only when a selection is asked, and the date below only when it changes, so
  // cases without a date change carry 0 there.
  if (steps.selectStation) {
    EXPECT_EQ(steps.groupName, "本社");
    EXPECT_EQ(steps.pluvetName, "局3");
  }
  EXPECT_EQ(steps.changeDate, c.changeDate) << c.what;
  if (steps.changeDate) {
    EXPECT_DOUBLE_EQ(steps.date, c.date) << c.what;
  }
  EXPECT_EQ(steps.topRow, c.topRow) << c.what;
}

// Shown at 9:00 of the 20th, yet records of the 20th need no date change: only the day counts, not
// the shown time.
const ShownPlace kStation3OnThe20th{"本社", "局3", LocalDate(2006, 7, 20, 9, 0), 150};

// Top rows come from minutes since midnight / 10 - 7, and anything not above 10 becomes 2: 12:30
// gives 75 - 7 = 68, 02:50 gives 10 and so row 2, 03:00 gives 11. Selecting another station or
// group keeps the date. A midnight record is the last of the day before, row 145, so a record at
// midnight of the 22nd moves the shown date to the 21st.
INSTANTIATE_TEST_SUITE_P(Cases, FollowNewest,
                         ::testing::Values(
                             // (12 * 60 + 30) / 10 - 7 = 68
                             FollowCase{"12:30 of another day",
                                        {"本社", "局3", LocalDate(2006, 7, 19), 150},
                                        LocalDate(2006, 7, 20, 12, 30),
                                        false,
                                        true,
                                        LocalDate(2006, 7, 20, 12, 30),
                                        68},
                             FollowCase{"another station",
                                        {"本社", "局1", LocalDate(2006, 7, 20), 150},
                                        LocalDate(2006, 7, 20, 12, 30),
                                        true,
                                        false,
                                        0,
                                        68},
                             FollowCase{"another group",
                                        {"支社", "局3", LocalDate(2006, 7, 20), 150},
                                        LocalDate(2006, 7, 20, 12, 30),
                                        true,
                                        false,
                                        0,
                                        68},
                             // (60 / 10) - 7 = -1: not above 10, so row 2
                             FollowCase{"01:00", kStation3OnThe20th, LocalDate(2006, 7, 20, 1, 0), false, false, 0, 2},
                             FollowCase{"02:50: row 10 is not above 10", kStation3OnThe20th,
                                        LocalDate(2006, 7, 20, 2, 50), false, false, 0, 2},
                             FollowCase{"03:00: row 11", kStation3OnThe20th, LocalDate(2006, 7, 20, 3, 0), false, false,
                                        0, 11},
                             // Midnight is the 24:00 record of the day before: the grid's end.
                             FollowCase{"midnight of the 1st, the 31st shown",
                                        {"本社", "局3", LocalDate(2006, 7, 31, 9, 0), 150},
                                        LocalDate(2006, 8, 1),
                                        false,
                                        false,
                                        0,
                                        145},
                             FollowCase{"midnight, another day shown", kStation3OnThe20th, LocalDate(2006, 7, 22),
                                        false, true, LocalDate(2006, 7, 21), 145}),
                         test::NameFrom(&FollowCase::what));

}  // namespace
