/*
 * Tracks a manual read as plain state for the collector. BeginRequest opens the request window.
 * Queued marks groups only inside that window, and RequestMade closes it. Release clears a group's
 * mark, and GaveUp notes stations only for marked groups. TakeEnd hands out the given-up list
 * once: after the request is made and no group is marked. Reset drops everything without handing
 * anything out.
 */
#include "server/ManualReadWatch.h"

#include <algorithm>
#include <utility>

namespace orvane {

void ManualReadWatch::BeginRequest(bool pausesSchedule) {
  running_ = true;
  requesting_ = true;
  requestPauses_ = pausesSchedule;
}

void ManualReadWatch::RequestMade() { requesting_ = false; }

void ManualReadWatch::Queued(int32_t groupIndex) {
  // Jobs queued outside a request never mark a group, so the schedule's own reads are never
  // followed here.
  if (!requesting_ || !InRange(groupIndex)) return;
  // Jobs that pause the schedule keep it paused whatever joins them.
  Jobs& jobs = groups_[static_cast<size_t>(groupIndex)];
  // kFollowed moves up to kPausing if a pausing request joins, but kPausing never moves back down.
  if (jobs != Jobs::kPausing) jobs = requestPauses_ ? Jobs::kPausing : Jobs::kFollowed;
}

bool ManualReadWatch::Holds(int32_t groupIndex) const {
  return InRange(groupIndex) && groups_[static_cast<size_t>(groupIndex)] != Jobs::kNone;
}

void ManualReadWatch::Release(int32_t groupIndex, bool forgetGivenUp) {
  if (!InRange(groupIndex)) return;
  groups_[static_cast<size_t>(groupIndex)] = Jobs::kNone;
  if (!forgetGivenUp) return;
  givenUp_.erase(std::remove_if(givenUp_.begin(), givenUp_.end(),
                                [groupIndex](const GivenUpStation& g) { return g.groupIndex == groupIndex; }),
                 givenUp_.end());
}

bool ManualReadWatch::Pauses(const std::function<bool(int32_t groupIndex)>& hasJobs) const {
  // A pausing request pauses the schedule while it is being made, even before any group has queued
  // a job.
  if (requesting_ && requestPauses_) return true;
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i] == Jobs::kPausing && hasJobs(static_cast<int32_t>(i))) return true;
  return false;
}

bool ManualReadWatch::GaveUp(const GivenUpStation& station) {
  // Give-ups in groups without manual jobs stay out of the list, so the end text names only
  // stations of this read.
  if (!Holds(station.groupIndex)) return false;
  const auto known = std::find_if(givenUp_.begin(), givenUp_.end(), [&](const GivenUpStation& g) {
    return g.groupIndex == station.groupIndex && g.stationIndex == station.stationIndex;
  });
  if (known == givenUp_.end()) {
    givenUp_.push_back(station);
  } else if (!known->from && station.from) {
    known->from = station.from;
    known->why = station.why;
  }
  return true;
}

std::optional<std::vector<GivenUpStation>> ManualReadWatch::TakeEnd() {
  // While the request is still being made, more groups may yet queue jobs, so no end is reported
  // even if every group is empty.
  if (!running_ || requesting_) return std::nullopt;
  if (std::any_of(groups_.begin(), groups_.end(), [](Jobs j) { return j != Jobs::kNone; })) return std::nullopt;
  running_ = false;
  // The exchange empties the list, and running_ is now false, so a second call returns nullopt.
  return std::exchange(givenUp_, {});
}

void ManualReadWatch::Reset() {
  running_ = false;
  requesting_ = false;
  requestPauses_ = false;
  groups_.fill(Jobs::kNone);
  givenUp_.clear();
}

}  // namespace orvane
