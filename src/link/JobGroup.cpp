#include "link/JobGroup.h"

#include <algorithm>
#include <utility>

namespace orvane {

bool clsCore_JobGroup::AddQueue(int32_t mode, int32_t priority, bool overlap, std::shared_ptr<clsCore_Queue> queue) {
  if (!queue) return false;
  if (!overlap) {
    const bool present =
        std::any_of(entries_.begin(), entries_.end(), [mode](const Entry& e) { return e.Mode == mode; });
    if (present) return false;
  }
  entries_.push_back(Entry{mode, priority, std::move(queue)});
  return true;
}

// Every entry is compared with the first one, not with the best so far: the
// active entry is the last one whose priority beats the first entry's, or
// the first entry when none does. Priorities (0, 2, 1) thus pick the third.
int clsCore_JobGroup::GetActiveIndex() const {
  if (entries_.empty()) return 0;
  const int32_t first = entries_.front().Priority;
  int active = 1;
  for (size_t i = 1; i < entries_.size(); ++i)
    if (entries_[i].Priority > first) active = static_cast<int>(i) + 1;
  return active;
}

void clsCore_JobGroup::RemoveActiveQueue() {
  const int index = GetActiveIndex();
  if (index == 0) return;
  entries_.erase(entries_.begin() + (index - 1));
}

std::shared_ptr<clsCore_Queue> clsCore_JobGroup::GetActiveQueue() const {
  const int index = GetActiveIndex();
  if (index == 0) return nullptr;
  return entries_[index - 1].Queue;
}

bool clsCore_JobGroup::Retry() {
  const std::shared_ptr<clsCore_Queue> queue = GetActiveQueue();
  if (!queue) return false;
  if (queue->Retry() && queue->GetNumberOfJob() == 0) {
    RemoveActiveQueue();
    return true;
  }
  return false;
}

void clsCore_JobGroup::RemoveJob() { entries_.clear(); }

}  // namespace orvane
