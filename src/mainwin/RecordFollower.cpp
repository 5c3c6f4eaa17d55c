#include "mainwin/RecordFollower.h"

namespace orvane {

RecordFollower::RecordFollower(platform::TimerFactory& timers, Moves moves, Follow follow)
    : timer_(timers.Create()), moves_(std::move(moves)), follow_(std::move(follow)) {
  timer_->onTimeout = [this] { Run(); };
}

void RecordFollower::Stored(const StoredPlace& place) {
  last_ = place;
  if (!inSight_) {
    // What is shown may be anything by the time the window is seen again:
    // the view is rebuilt then, and nothing is compared now.
    moved_ = true;
    return;
  }
  moved_ = moved_ || moves_(place);
  if (!timer_->IsActive()) timer_->Start(kIntervalMs);
}

void RecordFollower::SetInSight(bool inSight) {
  if (inSight == inSight_) return;
  inSight_ = inSight;
  if (!inSight_) {
    timer_->Stop();
    return;
  }
  Run();
}

void RecordFollower::Drop() {
  timer_->Stop();
  last_.reset();
  moved_ = false;
}

void RecordFollower::Run() {
  timer_->Stop();
  if (!last_ || !inSight_) return;
  const StoredPlace place = *last_;
  const bool moved = moved_;
  last_.reset();
  moved_ = false;
  follow_(place, moved);
}

}  // namespace orvane
