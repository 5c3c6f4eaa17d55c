/*
 * Checks clsCore_Queue, a first-in-first-out list of jobs. Each job holds a name, a shared packet,
 * a station ID, a flag, a send count and a Failed code, passed to EnQueue in that order. Head and
 * GetQueue read the front job without removing it, DeQueue and DeQueueID remove jobs, and Retry
 * counts down the front job's sends. When the count runs out, Retry removes what the job's Failed
 * code names and returns true.
 */
#include "link/Queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

std::shared_ptr<clsCore_Packet> NewPacket() { return std::make_shared<clsCore_Packet>(); }

// Drains a copy so the queue under test keeps its jobs; this relies on clsCore_Queue copying by
// value.
std::vector<int32_t> Ids(clsCore_Queue& q) {
  std::vector<int32_t> ids;
  clsCore_Queue copy = q;
  while (copy.Head()) {
    ids.push_back(copy.Head()->ID);
    copy.DeQueue();
  }
  return ids;
}

TEST(QueueTest, FirstInFirstOut) {
  clsCore_Queue q;
  auto first = NewPacket();
  q.EnQueue("READ_DATA", first, 3, 3, 5, 0);
  q.EnQueue("WRITE_TIME", NewPacket(), 4, 3, 2, 1);
  EXPECT_EQ(q.GetNumberOfJob(), 2);

  const clsCore_Queue::Job* head = q.Head();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->name, "READ_DATA");
  EXPECT_EQ(head->Packet, first) << "the same packet object, not a copy";
  EXPECT_EQ(head->ID, 3);
  EXPECT_EQ(head->Flag, 3);
  EXPECT_EQ(head->nRetry, 5);
  EXPECT_EQ(head->Failed, 0);

  q.DeQueue();
  head = q.Head();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->name, "WRITE_TIME");
  EXPECT_EQ(head->nRetry, 2);
  EXPECT_EQ(head->Failed, 1);
}

TEST(QueueTest, EmptyQueueHasNoHeadAndRemovesNothing) {
  clsCore_Queue q;
  EXPECT_EQ(q.Head(), nullptr);

  q.DeQueue();
  q.DeQueueID(3);
  EXPECT_EQ(q.GetNumberOfJob(), 0);
  EXPECT_FALSE(q.Retry());
}

TEST(QueueTest, GetQueueCopiesTheHeadAndLeavesTheCallerAloneWhenEmpty) {
  clsCore_Queue q;
  std::string name = "keep";
  auto packet = NewPacket();
  const auto original = packet;
  int32_t flag = 11, nRetry = 12, failed = 13;
  // On an empty queue GetQueue returns false and writes none of its out-parameters.
  EXPECT_FALSE(q.GetQueue(name, packet, flag, nRetry, failed));
  EXPECT_EQ(name, "keep");
  EXPECT_EQ(packet, original);
  EXPECT_EQ(flag, 11);
  EXPECT_EQ(nRetry, 12);
  EXPECT_EQ(failed, 13);

  auto queued = NewPacket();
  q.EnQueue("READ_DATA", queued, 3, 3, 5, 0);
  ASSERT_TRUE(q.GetQueue(name, packet, flag, nRetry, failed));
  EXPECT_EQ(name, "READ_DATA");
  EXPECT_EQ(packet, queued) << "the same packet object, not a copy";
  EXPECT_EQ(flag, 3);
  EXPECT_EQ(nRetry, 5);
  EXPECT_EQ(failed, 0);
}

TEST(QueueTest, DeQueueIDKeepsOrderOfOthers) {
  clsCore_Queue q;
  for (int32_t id : {3, 5, 3, 7, 3, 5}) q.EnQueue("READ_DATA", NewPacket(), id, 3, 5, 0);
  // Every job with ID 3 goes, wherever it stands, and the rest keep their order; an ID that is
  // absent changes nothing.
  q.DeQueueID(3);
  EXPECT_EQ(Ids(q), (std::vector<int32_t>{5, 7, 5}));
  q.DeQueueID(9);
  EXPECT_EQ(Ids(q), (std::vector<int32_t>{5, 7, 5}));
}

TEST(QueueTest, RetryGivesUpWhenSendsRunOut) {
  struct Case {
    int32_t nRetry;
    int givenUpAt;  // the Retry call that gives the job up; 0 = never (within 20 calls)
  };
  // A positive count gives up on exactly that call, so 5 gives up on the fifth; zero or any
  // negative count never gives up.
  const Case cases[] = {{1, 1}, {2, 2}, {5, 5}, {0, 0}, {-1, 0}, {-5, 0}};
  for (const Case& c : cases) {
    clsCore_Queue q;
    q.EnQueue("READ_DATA", NewPacket(), 2, 3, c.nRetry, 0);
    int givenUpAt = 0;
    for (int call = 1; call <= 20 && givenUpAt == 0; ++call)
      if (q.Retry()) givenUpAt = call;
    EXPECT_EQ(givenUpAt, c.givenUpAt) << "nRetry " << c.nRetry;
    // With Failed 0, giving up takes the job out of the queue.
    EXPECT_EQ(q.GetNumberOfJob(), c.givenUpAt ? 0 : 1) << "nRetry " << c.nRetry;
  }
}

TEST(QueueTest, RetryCountsDownTheHeadOnly) {
  clsCore_Queue q;
  q.EnQueue("A", NewPacket(), 1, 3, 3, 0);
  q.EnQueue("B", NewPacket(), 2, 3, 3, 0);
  // Only the front job's count drops, from 3 to 2; B still holds 3 once it reaches the front.
  EXPECT_FALSE(q.Retry());
  EXPECT_EQ(q.Head()->nRetry, 2);
  q.DeQueue();
  EXPECT_EQ(q.Head()->nRetry, 3);
}

TEST(QueueTest, NeverGivenUpJobKeepsItsCount) {
  clsCore_Queue q;
  q.EnQueue("A", NewPacket(), 1, 3, kRetryForever, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(q.Retry());
  // kRetryForever is stored as -1, and Retry leaves it unchanged.
  EXPECT_EQ(q.Head()->nRetry, -1);
}

TEST(QueueTest, GivingUpRemovesWhatFailedNames) {
  struct Case {
    int32_t failed;
    std::vector<int32_t> left;
  };
  const Case cases[] = {
      {kFailedDropJob, {5, 3}}, {kFailedDropStation, {5}}, {2, {3, 5, 3}},  // any other value removes nothing
  };
  for (const Case& c : cases) {
    clsCore_Queue q;
    q.EnQueue("READ_DATA", NewPacket(), 3, 3, 1, c.failed);
    q.EnQueue("READ_DATA", NewPacket(), 5, 3, 1, c.failed);
    q.EnQueue("READ_DATA", NewPacket(), 3, 3, 1, c.failed);
    EXPECT_TRUE(q.Retry()) << "Failed " << c.failed;
    EXPECT_EQ(Ids(q), c.left) << "Failed " << c.failed;
  }
}

}  // namespace
}  // namespace orvane
