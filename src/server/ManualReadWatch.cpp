#include "server/ManualReadWatch.h"

#include <algorithm>

namespace orvane {

void ManualReadWatch::BeginRequest(bool pausesSchedule) {
  requesting_ = true;
  requestPauses_ = pausesSchedule;
}

void ManualReadWatch::RequestMade() { requesting_ = false; }

void ManualReadWatch::Queued(int32_t groupIndex) {
  if (!requesting_ || !InRange(groupIndex)) return;
  // Jobs that pause the schedule keep it paused whatever joins them.
  Jobs& jobs = groups_[static_cast<size_t>(groupIndex)];
  if (jobs != Jobs::kPausing) jobs = requestPauses_ ? Jobs::kPausing : Jobs::kFollowed;
}

bool ManualReadWatch::Holds(int32_t groupIndex) const {
  return InRange(groupIndex) && groups_[static_cast<size_t>(groupIndex)] != Jobs::kNone;
}

void ManualReadWatch::Release(int32_t groupIndex) {
  if (InRange(groupIndex)) groups_[static_cast<size_t>(groupIndex)] = Jobs::kNone;
}

bool ManualReadWatch::Pauses(const std::function<bool(int32_t groupIndex)>& hasJobs) const {
  if (requesting_ && requestPauses_) return true;
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i] == Jobs::kPausing && hasJobs(static_cast<int32_t>(i))) return true;
  return false;
}

void ManualReadWatch::Reset() {
  requesting_ = false;
  requestPauses_ = false;
  groups_.fill(Jobs::kNone);
}

}  // namespace orvane
