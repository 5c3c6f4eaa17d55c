#pragma once
// A first-in, first-out queue of jobs of one kind. A job is one request to
// one station that waits to be sent, sent again or given up.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "link/Packet.h"
#include "store/StoreTypes.h"

namespace orvane {

// Sends left: n >= 1 allows n sends in all; below 0 the job is never given up.
constexpr int32_t kRetryForever = -1;
// What giving a job up removes.
constexpr int32_t kFailedDropJob = 0;      // the job only
constexpr int32_t kFailedDropStation = 1;  // every job of the same station in this queue

// Which read of one station a READ_DATA job serves: the read's number as
// the store knows it (0: none), and before when (a link time; 0: never)
// the slots it asks for only fill what the day files lack, so that a
// slot the answer lacks keeps its stored record.
struct ReadOfJob {
  ReadId id = 0;
  int64_t fillOnlyBefore = 0;
};

class clsCore_Queue {
 public:
  struct Job {
    std::string name;  // shown in the log: "READ_DATA", "WRITE_TIME", "COMTEST", ...
    std::shared_ptr<clsCore_Packet> Packet;
    int32_t ID = 0;  // station index 0 to 15 within the group
    int32_t Flag = 0;
    int32_t nRetry = 0;
    int32_t Failed = 0;
    // The read of one station that a READ_DATA job belongs to (none for
    // other jobs), carried with each of its requests.
    ReadOfJob Read;
  };

  // Appends a job at the tail.
  void EnQueue(const std::string& name, std::shared_ptr<clsCore_Packet> packet, int32_t id, int32_t flag,
               int32_t nRetry, int32_t failed, ReadOfJob read = {});
  // Removes the head job; nothing happens on an empty queue.
  void DeQueue();
  // Removes every job of station `id`, keeping the order of the others.
  void DeQueueID(int32_t id);
  // Removes every job for which `drop` holds, keeping the order of the
  // others.
  void DeQueueIf(const std::function<bool(const Job&)>& drop);
  // Copies the head job's fields (the packet as a shared reference). On an
  // empty queue the out-arguments keep their values and the result is false.
  bool GetQueue(std::string& name, std::shared_ptr<clsCore_Packet>& packet, int32_t& flag, int32_t& nRetry,
                int32_t& failed) const;
  // The head job, or nullptr on an empty queue.
  const Job* Head() const { return jobs_.empty() ? nullptr : &jobs_.front(); }
  const std::deque<Job>& Jobs() const { return jobs_; }
  int32_t GetNumberOfJob() const { return static_cast<int32_t>(jobs_.size()); }
  // Counts one failed send of the head job. True when that used up its
  // sends and the job was given up (removed as its Failed value says).
  bool Retry();

 private:
  // A deque: a backlog of many days queues thousands of jobs, and each
  // answer takes the head off in constant time.
  std::deque<Job> jobs_;
};

}  // namespace orvane
