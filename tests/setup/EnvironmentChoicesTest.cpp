/*
 * Maps stored environment settings to the dialog's choices and back. These cover the record
 * interval, the collection cycle, the retry count, the log flag, the graph unit table and the
 * sensor flags. Each mapping is checked in both directions, including stored values outside the
 * lists.
 */
#include "setup/EnvironmentChoices.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(EnvironmentChoicesTest, IntervalOptions) {
  struct Case {
    const char* stored;
    std::optional<int> option;
  };
  const Case cases[] = {{"0", 0},
                        {"1", 1},
                        {"2", 2},
                        {"3", std::nullopt},
                        {"-1", std::nullopt},
                        {"1.5", std::nullopt},
                        {"", std::nullopt},
                        {"x", std::nullopt}};
  // Only the exact integers 0 to 2 give an option; negative, fractional, empty or non-numeric text
  // gives none.
  for (const Case& c : cases) EXPECT_EQ(IntervalOptionOf(RecordInterval(c.stored)), c.option) << c.stored;
  EXPECT_EQ(IntervalOfOption(2).Text(), "2");
  EXPECT_EQ(IntervalOfOption(2).Code(), 2);
}

TEST(EnvironmentChoicesTest, CycleRetryAndLog) {
  EXPECT_EQ(CycleItemOf(CollectCycle("1時間")), 4);
  // Cycle text that matches no list item falls back to item 0.
  EXPECT_EQ(CycleItemOf(CollectCycle("15分")), 0);  // unknown: "手動収集"
  // Items 0 to 5 round-trip, and any index outside that range, including -1 for no selection,
  // gives a manual cycle.
  for (int item = 0; item < 6; ++item) EXPECT_EQ(CycleItemOf(CycleOfItem(item)), item) << item;
  EXPECT_EQ(CycleOfItem(4).Seconds(), 3600);
  EXPECT_TRUE(CycleOfItem(-1).IsManual());  // no item chosen
  EXPECT_TRUE(CycleOfItem(6).IsManual());

  // An entry is the count minus one, so "10" gives entry 9 and "1" gives 0. Counts outside 1 to
  // 10, or non-integers, give no entry.
  EXPECT_EQ(RetryEntryOf(RetryCount("10")), 9);
  EXPECT_EQ(RetryEntryOf(RetryCount("1")), 0);
  EXPECT_EQ(RetryEntryOf(RetryCount("0")), std::nullopt);
  EXPECT_EQ(RetryEntryOf(RetryCount("11")), std::nullopt);
  EXPECT_EQ(RetryEntryOf(RetryCount("2.5")), std::nullopt);
  EXPECT_EQ(RetryEntryOf(RetryCount("x")), std::nullopt);
  EXPECT_EQ(RetryOfEntry(9).Sends(), 10);

  // The log option and the stored value are inverses over -1 and 0: -1 maps to option 0, while 0
  // and 1 both map to option 1.
  EXPECT_EQ(LogOptionOf(-1), 0);
  EXPECT_EQ(LogOptionOf(0), 1);
  EXPECT_EQ(LogOptionOf(1), 1);
  EXPECT_EQ(LogCollectionOf(0), -1);
  EXPECT_EQ(LogCollectionOf(1), 0);
}

TEST(EnvironmentChoicesTest, UnitOptions) {
  struct Case {
    const char* what;
    GraphUnitTable stored;
    UnitOptions shown;
    GraphUnitTable afterOk;  // OK without a change
  };
  // Six options are derived from an eleven-entry table, and storing rewrites entries from the
  // options. An unchanged OK can therefore alter the table: in "degrees" entry 10 is reset to 0,
  // and out-of-range entries settle on valid values.
  const Case cases[] = {
      {"all metric", {}, {0, 0, 0, 0, 0, 0}, {}},
      {"Japanese names", {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 0, 2, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
      {"degrees", {0, 0, 0, 0, 0, 0, 2, 2}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0}},
      {"out of range", {5, -1, 9, 7, 4, 0, 5, 2}, {1, 1, 1, 1, 3, 3}, {1, 1, 1, 3, 3, 0, 2, 2, 0, 0, 0}},
      {"knots and inHg", {1, 1, 1, 3, 3, 0, 0}, {1, 1, 1, 0, 3, 3}, {1, 1, 1, 3, 3, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const UnitOptions shown = UnitOptionsOf(c.stored);
    EXPECT_EQ(shown, c.shown) << c.what;
    GraphUnitTable units = c.stored;
    StoreUnitOptions(shown, units);
    EXPECT_EQ(units, c.afterOk) << c.what;
  }
}

// Only -1 counts as ticked; 1 is treated like 0.
TEST(EnvironmentChoicesTest, SensorFlags) {
  EXPECT_TRUE(SensorTicked(-1));
  EXPECT_FALSE(SensorTicked(1));
  EXPECT_FALSE(SensorTicked(0));
  EXPECT_EQ(SensorFlag(true), -1);
  EXPECT_EQ(SensorFlag(false), 0);
}

}  // namespace
}  // namespace orvane
