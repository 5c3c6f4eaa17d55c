/*
 * Tests clsCore_JobGroup, a set of job queues each registered under a mode and a priority, from
 * which one entry is the active queue. The tests add entries with AddQueue, ask for the active
 * one, remove it directly or through Retry, and check which entry takes over. Retry acts on the
 * head job of the active queue and returns true only once that queue has no jobs left, at which
 * point its entry leaves the set.
 */
#include "link/JobGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

// Builds a queue with one READ_DATA job per station id, each allowed nRetry sends and carrying the
// given failure mode.
std::shared_ptr<clsCore_Queue> QueueOf(std::initializer_list<int32_t> ids, int32_t nRetry = 5, int32_t failed = 0) {
  auto q = std::make_shared<clsCore_Queue>();
  for (int32_t id : ids) q->EnQueue("READ_DATA", std::make_shared<clsCore_Packet>(), id, 3, nRetry, failed);
  return q;
}

TEST(JobGroupTest, ActiveEntryIsComparedWithTheFirst) {
  struct Case {
    std::vector<int32_t> priorities;
    size_t active;  // 0-based
  };
  // The expected indices match the last entry whose priority is greater than the first entry's, or
  // the first entry when none is: in {5, 9, 4, 6} the entry with 6 is the last one above 5, so
  // index 3 is active.
  const Case cases[] = {
      {{0, 2, 1}, 2}, {{1, 2, 2}, 2}, {{2, 1}, 0}, {{1, 1, 1}, 0}, {{0}, 0}, {{0, 1, 0}, 1}, {{5, 9, 4, 6}, 3},
  };
  for (const Case& c : cases) {
    clsCore_JobGroup set;
    std::vector<std::shared_ptr<clsCore_Queue>> queues;
    int32_t mode = 1;
    for (int32_t priority : c.priorities) {
      queues.push_back(QueueOf({0}));
      ASSERT_TRUE(set.AddQueue(mode++, priority, false, queues.back()));
    }
    EXPECT_EQ(set.GetActiveQueue(), queues[c.active]) << ::testing::PrintToString(c.priorities);
  }
}

TEST(JobGroupTest, EmptySetHasNoActiveQueue) {
  clsCore_JobGroup set;
  EXPECT_EQ(set.GetActiveQueue(), nullptr);
  set.RemoveActiveQueue();
  EXPECT_FALSE(set.Retry());
  EXPECT_EQ(set.GetNumberOfQueue(), 0);
}

// Priorities 0, 2, 1 make c active; removing it leaves 0, 2, so b follows, and removing b leaves
// only a.
TEST(JobGroupTest, RemovingTheActiveEntryPromotesTheNext) {
  clsCore_JobGroup set;
  auto a = QueueOf({0}), b = QueueOf({1}), c = QueueOf({2});
  set.AddQueue(47, 0, false, a);
  set.AddQueue(66, 2, false, b);
  set.AddQueue(33, 1, false, c);
  EXPECT_EQ(set.GetActiveQueue(), c);
  set.RemoveActiveQueue();
  EXPECT_EQ(set.GetActiveQueue(), b);
  set.RemoveActiveQueue();
  EXPECT_EQ(set.GetActiveQueue(), a);
  set.RemoveActiveQueue();
  EXPECT_EQ(set.GetActiveQueue(), nullptr);
}

// Only the same mode and priority added without the flag counts as an overlap; with the flag set,
// the duplicate is appended at the end.
TEST(JobGroupTest, OverlapRule) {
  clsCore_JobGroup set;
  auto first = QueueOf({0}), second = QueueOf({1});
  EXPECT_TRUE(set.AddQueue(33, 1, false, first));
  EXPECT_FALSE(set.AddQueue(33, 1, false, second));
  EXPECT_EQ(set.GetNumberOfQueue(), 1);
  EXPECT_TRUE(set.AddQueue(44, 1, false, second)) << "another mode is no overlap";
  EXPECT_TRUE(set.AddQueue(33, 1, true, second));
  ASSERT_EQ(set.GetNumberOfQueue(), 3);
  EXPECT_EQ(set.Entries().back().Mode, 33);
  EXPECT_EQ(set.Entries().back().Queue, second);
}

TEST(JobGroupTest, RemoveJobEmptiesTheSet) {
  clsCore_JobGroup set;
  set.AddQueue(33, 1, false, QueueOf({0}));
  set.AddQueue(66, 0, false, QueueOf({1}));
  set.RemoveJob();
  EXPECT_EQ(set.GetNumberOfQueue(), 0);
  EXPECT_EQ(set.GetActiveQueue(), nullptr);
}

// With two sends per job, station 3 takes two Retry calls to be dropped and station 5 two more,
// and the fourth call empties the queue and hands over to the lower-priority queue.
TEST(JobGroupTest, RetryIsTrueOnlyWhenTheActiveQueueRunsOut) {
  clsCore_JobGroup set;
  auto reads = QueueOf({3, 5}, 2, 0);
  auto later = QueueOf({9});
  set.AddQueue(33, 1, false, reads);
  set.AddQueue(66, 0, false, later);

  EXPECT_FALSE(set.Retry());  // station 3: one send left
  EXPECT_FALSE(set.Retry());  // station 3 given up, station 5 remains
  EXPECT_EQ(reads->Head()->ID, 5);
  EXPECT_FALSE(set.Retry());
  EXPECT_TRUE(set.Retry());  // station 5 given up, queue empty
  EXPECT_EQ(set.GetActiveQueue(), later);
  EXPECT_EQ(set.GetNumberOfQueue(), 1);
}

// With kFailedDropStation, giving up station 3 removes both of its jobs at once, so only station 5
// stays queued.
TEST(JobGroupTest, GivingUpAStationLeavesOthersQueued) {
  clsCore_JobGroup set;
  auto q = QueueOf({3, 5, 3}, 1, kFailedDropStation);
  set.AddQueue(33, 1, false, q);
  EXPECT_FALSE(set.Retry());
  ASSERT_EQ(q->GetNumberOfJob(), 1);
  EXPECT_EQ(q->Head()->ID, 5);
  EXPECT_EQ(set.GetActiveQueue(), q);
}

TEST(JobGroupTest, OneQueueRegisteredTwice) {
  // A read request registers its queue under the clock-setting mode and
  // again under its read mode; running out removes only the active entry.
  clsCore_JobGroup set;
  // Both entries have priority 1, so the first (mode 66) is active; its single send runs out, and
  // the mode 33 entry stays, pointing at the same now-empty queue.
  auto q = QueueOf({4}, 1);
  set.AddQueue(66, 1, false, q);
  set.AddQueue(33, 1, false, q);
  EXPECT_TRUE(set.Retry());
  ASSERT_EQ(set.GetNumberOfQueue(), 1);
  EXPECT_EQ(set.Entries().front().Mode, 33);
  EXPECT_EQ(set.GetActiveQueue()->GetNumberOfJob(), 0);
}

TEST(JobGroupTest, NullQueueIsRefused) {
  clsCore_JobGroup set;
  EXPECT_FALSE(set.AddQueue(33, 1, true, nullptr));
  EXPECT_EQ(set.GetNumberOfQueue(), 0);
}

}  // namespace
}  // namespace orvane
