#pragma once
// The job set of one group: its queues, each under a mode (the command code
// of its requests) and a priority, and the rule that picks the queue served
// next.
#include <cstdint>
#include <memory>
#include <vector>

#include "link/Queue.h"

namespace orvane {

class clsCore_JobGroup {
 public:
  struct Entry {
    int32_t Mode = 0;
    int32_t Priority = 0;
    std::shared_ptr<clsCore_Queue> Queue;
  };

  // Adds an entry at the end, unless `overlap` is false and an entry of the
  // same mode is already present. Returns whether it was added; a refused
  // queue is simply never served.
  bool AddQueue(int32_t mode, int32_t priority, bool overlap, std::shared_ptr<clsCore_Queue> queue);
  // Removes the active entry (nothing when the set is empty).
  void RemoveActiveQueue();
  // The queue of the active entry; nullptr when the set is empty.
  std::shared_ptr<clsCore_Queue> GetActiveQueue() const;
  // Counts one failed send of the active queue's head job. True only when
  // the job was given up and its queue ran out (its entry is then removed).
  bool Retry();
  // Removes every entry.
  void RemoveJob();

  int32_t GetNumberOfQueue() const { return static_cast<int32_t>(entries_.size()); }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  // 1-based index of the active entry, 0 when there is none.
  int GetActiveIndex() const;

  std::vector<Entry> entries_;
};

}  // namespace orvane
