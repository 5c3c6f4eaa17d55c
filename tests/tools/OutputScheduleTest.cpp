// When queued bytes may leave, with and without air-time pacing.
#include <gtest/gtest.h>

#include "sim/OutputSchedule.h"

namespace orvane::sim {
namespace {

TEST(SimOutputSchedule, UnpacedBytesLeaveAtTheirMomentInOrder) {
  OutputSchedule s(false);
  s.Add(Bytes{1, 2}, 1000);
  s.Add(Bytes{3}, 500);  // never overtakes what was queued before it
  EXPECT_TRUE(s.Take(999).empty());
  EXPECT_EQ((Bytes{1, 2, 3}), s.Take(1000));
  EXPECT_TRUE(s.Empty());
}

TEST(SimOutputSchedule, PacedBytesFollowTheAirRateOf4800Baud8N2) {
  OutputSchedule s(true);
  s.Add(Bytes(872, 0x55), 0);  // two seconds of air time
  EXPECT_EQ(2291, *s.NextDueUs());
  EXPECT_EQ(436U, s.Take(1000000).size());
  EXPECT_EQ(436U, s.Take(2000000).size());
  EXPECT_TRUE(s.Empty());
}

TEST(SimOutputSchedule, APacedBurstAfterAPauseStartsAfresh) {
  OutputSchedule s(true);
  s.Add(Bytes(10, 1), 0);
  s.Add(Bytes(1, 2), 5000000);
  s.Take(1000000);
  EXPECT_EQ(5002291, *s.NextDueUs());
  s.Clear();
  EXPECT_FALSE(s.NextDueUs().has_value());
}

}  // namespace
}  // namespace orvane::sim
