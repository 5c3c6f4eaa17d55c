#include "sim/EscapeGuard.h"

namespace orvane::sim {

bool EscapeGuard::Byte(std::uint8_t byte, bool mayEscape, std::int64_t nowMs) {
  // A byte inside the guard time after the third plus: they were data.
  dueMs_.reset();
  const bool pauseBefore = !lastMs_ || nowMs - *lastMs_ >= guardMs_;
  const bool closeToLast = lastMs_ && nowMs - *lastMs_ <= guardMs_;
  lastMs_ = nowMs;
  if (!mayEscape || byte != '+') {
    run_ = 0;
    return false;
  }
  if (guardMs_ <= 0 || (run_ > 0 && closeToLast)) {
    ++run_;
  } else {
    // The first plus needs the pause before it.
    run_ = pauseBefore ? 1 : 0;
  }
  if (run_ < 3) return false;
  run_ = 0;
  if (guardMs_ <= 0) return true;
  dueMs_ = nowMs + guardMs_;
  return false;
}

bool EscapeGuard::Due(std::int64_t nowMs) {
  if (!dueMs_ || nowMs < *dueMs_) return false;
  dueMs_.reset();
  return true;
}

void EscapeGuard::Reset() {
  run_ = 0;
  dueMs_.reset();
}

}  // namespace orvane::sim
