// Following stored records at most once per 200 ms, and only in sight.
#include <gtest/gtest.h>

#include <vector>

#include "mainwin/RecordFollower.h"
#include "platform/FakeClock.h"
#include "platform/FakeTimers.h"

namespace orvane {
namespace {

struct Followed {
  int64_t atMs;
  int32_t station;
  bool moved;
};

class RecordFollowerTest : public ::testing::Test {
 protected:
  RecordFollowerTest()
      : follower_(
            timers_, [this](const StoredPlace& p) { return p.stationIndex != shownStation_; },
            [this](const StoredPlace& p, bool moved) {
              followed_.push_back({clock_.TickMs() - start_, p.stationIndex, moved});
              shownStation_ = p.stationIndex;
              if (onFollow_) onFollow_();
            }) {}

  void Store(int32_t station) { follower_.Stored({0, station, 0}); }

  platform::FakeClock clock_;
  platform::FakeTimerFactory timers_{clock_};
  const int64_t start_ = clock_.TickMs();
  int32_t shownStation_ = 0;
  std::vector<Followed> followed_;
  std::function<void()> onFollow_;
  RecordFollower follower_;
};

// One answer every 30 ms for a second: a follow every 200 ms at most, each
// to the last record stored before it.
TEST_F(RecordFollowerTest, AStreamOfRecordsIsFollowedFiveTimesASecond) {
  follower_.SetInSight(true);
  for (int i = 0; i < 34; ++i) {
    Store(i % 16);
    timers_.Advance(30);
  }
  timers_.Advance(200);
  ASSERT_FALSE(followed_.empty());
  EXPECT_LE(followed_.size(), 6u);
  for (size_t k = 1; k < followed_.size(); ++k) EXPECT_GE(followed_[k].atMs - followed_[k - 1].atMs, 200);
  EXPECT_EQ(followed_.back().station, 33 % 16);
  EXPECT_FALSE(follower_.Waiting());
}

// Only a record of another station than the one shown makes the follow a
// move; one such record among others is enough.
TEST_F(RecordFollowerTest, AFollowIsAMoveWhenAnyRecordWouldHaveMoved) {
  follower_.SetInSight(true);
  Store(0);
  timers_.Advance(200);
  Store(3);
  Store(0);
  timers_.Advance(200);
  ASSERT_EQ(followed_.size(), 2u);
  EXPECT_FALSE(followed_[0].moved);
  EXPECT_TRUE(followed_[1].moved);
  EXPECT_EQ(followed_[1].station, 0);
}

// Out of sight nothing is followed; in sight again, the last record at
// once, as a move (what is shown is not compared while nobody sees it).
TEST_F(RecordFollowerTest, OutOfSightTheLastRecordWaitsForTheWindow) {
  Store(5);
  timers_.Advance(10000);
  EXPECT_TRUE(followed_.empty());
  follower_.SetInSight(true);
  ASSERT_EQ(followed_.size(), 1u);
  EXPECT_EQ(followed_[0].atMs, 10000);
  EXPECT_TRUE(followed_[0].moved);
  follower_.SetInSight(false);
  Store(0);
  timers_.Advance(10000);
  follower_.SetInSight(true);
  ASSERT_EQ(followed_.size(), 2u);
  EXPECT_EQ(followed_[1].station, 0);
  EXPECT_TRUE(followed_[1].moved);
  follower_.SetInSight(false);
  follower_.SetInSight(true);
  EXPECT_EQ(followed_.size(), 2u) << "nothing new to follow";
}

// A record stored while the window follows (a message box of a loader runs
// the event loop) is followed at the next interval; a dropped wait is not.
TEST_F(RecordFollowerTest, RecordsDuringAFollowWaitAndDroppedOnesGo) {
  follower_.SetInSight(true);
  onFollow_ = [this] {
    onFollow_ = nullptr;
    Store(9);
  };
  Store(1);
  timers_.Advance(200);
  ASSERT_EQ(followed_.size(), 1u);
  timers_.Advance(200);
  ASSERT_EQ(followed_.size(), 2u);
  EXPECT_EQ(followed_[1].station, 9);
  Store(4);
  follower_.Drop();
  timers_.Advance(1000);
  EXPECT_EQ(followed_.size(), 2u);
  EXPECT_FALSE(follower_.Waiting());
}

}  // namespace
}  // namespace orvane
