/*
 * Samples the DSR line through the injected reader on each timer tick and calls onChange when two
 * readable samples in a row differ. Start takes the baseline and Stop drops it.
 */
#include "platform/DsrWatch.h"

namespace orvane::platform {

DsrWatch::DsrWatch(std::unique_ptr<Timer> timer, std::function<std::optional<bool>()> readDsr,
                   std::function<void()> onChange)
    : timer_(std::move(timer)), readDsr_(std::move(readDsr)), onChange_(std::move(onChange)) {
  timer_->onTimeout = [this] { Look(); };
}

void DsrWatch::Start() {
  last_ = readDsr_();
  timer_->Start(1000);
}

void DsrWatch::Stop() {
  timer_->Stop();
  last_.reset();
}

void DsrWatch::Look() {
  const std::optional<bool> now = readDsr_();
  if (!now) return;  // cannot be read: no change
  // With no baseline yet, such as when Start could not read the line, the value is only stored.
  const bool changed = last_ && *last_ != *now;
  last_ = now;
  if (changed && onChange_) onChange_();
}

}  // namespace orvane::platform
