#include <gtest/gtest.h>

#include "setup/EnvironmentChoices.h"

namespace orvane {
namespace {

TEST(EnvironmentChoicesTest, IntervalOptionsAndStatusText) {
  struct Case {
    const char* stored;
    std::optional<int> option;
    const char* status;
  };
  const Case cases[] = {
      {"0", 0, "観測間隔 [10分]"},
      {"1", 1, "観測間隔 [30分]"},
      {"2", 2, "観測間隔 [60分]"},
      {"3", std::nullopt, "観測間隔 [60分]"},
      {"-1", std::nullopt, "観測間隔 [60分]"},
      {"1.5", std::nullopt, "観測間隔 [60分]"},
      {"", std::nullopt, "観測間隔 [10分]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntervalOptionOf(c.stored), c.option) << c.stored;
    EXPECT_EQ(IntervalStatusText(c.stored), c.status) << c.stored;
  }
  EXPECT_EQ(IntervalTextOf(2), "2");
}

TEST(EnvironmentChoicesTest, CycleRetryAndLog) {
  EXPECT_EQ(CycleItems().size(), 6u);
  EXPECT_EQ(CycleItemOf("1時間"), 4);
  EXPECT_EQ(CycleItemOf("15分"), 0);  // unknown: "手動収集"
  EXPECT_EQ(CycleStatusText("手動収集"), "収集周期 [手動収集]");

  EXPECT_EQ(RetryEntryOf("10"), 9);
  EXPECT_EQ(RetryEntryOf("1"), 0);
  EXPECT_EQ(RetryEntryOf("0"), std::nullopt);
  EXPECT_EQ(RetryEntryOf("11"), std::nullopt);
  EXPECT_EQ(RetryEntryOf("2.5"), std::nullopt);
  EXPECT_EQ(RetryEntryOf("x"), std::nullopt);
  EXPECT_EQ(RetryTextOf(9), "10");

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

TEST(EnvironmentChoicesTest, SensorFlags) {
  EXPECT_TRUE(SensorTicked(-1));
  EXPECT_FALSE(SensorTicked(1));
  EXPECT_FALSE(SensorTicked(0));
  EXPECT_EQ(SensorFlag(true), -1);
  EXPECT_EQ(SensorFlag(false), 0);
}

}  // namespace
}  // namespace orvane
