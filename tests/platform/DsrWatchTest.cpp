/*
 * Drives DsrWatch with fake timers and a read function that pops a scripted queue, and counts the
 * change callbacks. The first value is taken at Start and one more each second. An unreadable look
 * neither counts as a change nor moves the baseline, and Stop ends the looking.
 */
#include <gtest/gtest.h>

#include <deque>

#include "CaseNames.h"
#include "platform/DsrWatch.h"
#include "platform/FakeTimers.h"

using namespace orvane::platform;

namespace {

// The line as read at each look (nullopt: cannot be read), and the changes
// reported after each second.
struct WatchCase {
  const char* what;
  std::vector<std::optional<bool>> reads;  // the first at Start
  std::vector<int> changesAfter;           // changes counted after each look
};

class DsrWatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(DsrWatchTest, ReportsEachChangeOnce) {
  const WatchCase& c = GetParam();
  FakeClock clock;
  FakeTimerFactory timers(clock);
  std::deque<std::optional<bool>> reads(c.reads.begin(), c.reads.end());
  int changes = 0;
  DsrWatch watch(
      timers.Create(),
      [&]() -> std::optional<bool> {
        // Once the script is used up, every look reads as unreadable, so extra seconds add no
        // change.
        if (reads.empty()) return std::nullopt;
        auto r = reads.front();
        reads.pop_front();
        return r;
      },
      [&] { ++changes; });
  watch.Start();
  for (size_t i = 0; i < c.changesAfter.size(); ++i) {
    timers.Advance(1000);
    EXPECT_EQ(changes, c.changesAfter[i]) << c.what << " second " << i + 1;
  }
}

// In the fourth case the first readable value, true, only sets the baseline. In the fifth the
// missing look leaves true as the baseline, so the next true is no change.
INSTANTIATE_TEST_SUITE_P(
    Cases, DsrWatchTest,
    ::testing::Values(WatchCase{"steady line", {true, true, true}, {0, 0}},
                      WatchCase{"modem lost power and came back", {true, false, true}, {1, 2}},
                      WatchCase{"a pseudo-terminal cannot report", {std::nullopt, std::nullopt, std::nullopt}, {0, 0}},
                      WatchCase{"unreadable at the start, then read", {std::nullopt, true, false}, {0, 1}},
                      WatchCase{"an unreadable look is no change", {true, std::nullopt, true, false}, {0, 0, 1}}),
    orvane::test::NameFrom(&WatchCase::what));

TEST(DsrWatch, StopsLookingWhenThePortCloses) {
  FakeClock clock;
  FakeTimerFactory timers(clock);
  int looks = 0;
  DsrWatch watch(
      timers.Create(), [&]() -> std::optional<bool> { return ++looks % 2 == 0; }, [] {});
  watch.Start();
  // Reads alternate false and true; 2500 ms gives the look at Start and two more before Stop.
  timers.Advance(2500);
  watch.Stop();
  const int before = looks;
  timers.Advance(5000);
  EXPECT_EQ(looks, before);
}

}  // namespace
