/*
 * Checks how a position in a list of groups or stations maps to a group or station number. Only an
 * Enable of -1 counts as in use, and positions that fall outside the list give 0.
 */
#include <gtest/gtest.h>

#include "ProgramState.h"
#include "app/ListPositions.h"
#include "app/Settings.h"

namespace orvane {
namespace {

class ListPositions : public ::testing::Test {
 protected:
  // Holds the global program state for each test's scope, so the Setting writes below stay inside
  // that test.
  test::ScopedProgramState state_;
};

TEST_F(ListPositions, GroupsCountOnlyThoseInUse) {
  Setting.Groups[2].Enable = -1;
  Setting.Groups[5].Enable = -1;
  Setting.Groups[7].Enable = 1;  // only -1 counts
  struct Case {
    int pos, group;
  };
  // In-use groups are numbered from 1 in group order, giving 1→2 and 2→5. Position 3 lies past the
  // two in-use groups, and 0 and -1 are not positions, so each of these gives 0.
  for (const Case& c : {Case{1, 2}, Case{2, 5}, Case{3, 0}, Case{0, 0}, Case{-1, 0}}) {
    EXPECT_EQ(GroupNoFromListIndex(c.pos), c.group) << c.pos;
  }
}

TEST_F(ListPositions, NoGroupInUseGivesZero) {
  for (int pos = -1; pos <= 9; ++pos) EXPECT_EQ(GroupNoFromListIndex(pos), 0);
}

TEST_F(ListPositions, StationsInUseAndStationsCollected) {
  for (int s = 1; s <= 3; ++s) {
    Setting.Groups[4].Pluvets[s].Enable = -1;
    Setting.Groups[4].Pluvets[s].Collect = s == 2 ? 0 : -1;
  }
  struct Case {
    int pos, inUse, collected;
  };
  // Stations 1 to 3 are in use, but station 2 is not collected, so the collected list is 1 and 3:
  // position 2 gives 3 and position 3 gives 0.
  for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 3}, Case{3, 3, 0}, Case{4, 0, 0}, Case{0, 0, 0}}) {
    EXPECT_EQ(PluvetNoFromListIndex(4, c.pos), c.inUse) << c.pos;
    EXPECT_EQ(CollectPluvetNoFromListIndex(4, c.pos), c.collected) << c.pos;
  }
  // A group outside 1..8 has no stations.
  EXPECT_EQ(PluvetNoFromListIndex(0, 1), 0);
  EXPECT_EQ(CollectPluvetNoFromListIndex(9, 1), 0);
}

}  // namespace
}  // namespace orvane
