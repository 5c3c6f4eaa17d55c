/*
 * Queues bytes with due times that Add keeps non-decreasing, so Take can stop at the first byte
 * not yet due. Pacing spaces a run of bytes one byte time apart, and Clear empties the queue and
 * ends the run.
 */
#include "sim/OutputSchedule.h"

#include <algorithm>

namespace orvane::sim {

void OutputSchedule::Add(const Bytes& bytes, std::int64_t dueUs) {
  for (std::uint8_t b : bytes) {
    // Never earlier than the previous byte, so the deque stays in due order even when a later Add
    // asks for an earlier time.
    std::int64_t at = std::max(dueUs, lastDueUs_);
    if (pace_) {
      // A byte is on the far side once its 11 bits have been sent.
      if (at > lastDueUs_) {
        burstStartUs_ = at;
        burstBytes_ = 0;
      }
      ++burstBytes_;
      // Each due time is counted from the start of the run, not from the previous byte, so
      // rounding never builds up: at 4800 baud the first byte is due 2291 µs after the start and
      // the second 4583.
      at = burstStartUs_ + burstBytes_ * kBitsPerByte * 1000000 / baud_;
    }
    lastDueUs_ = at;
    items_.push_back(Item{at, b});
  }
}

Bytes OutputSchedule::Take(std::int64_t nowUs) {
  Bytes out;
  while (!items_.empty() && items_.front().dueUs <= nowUs) {
    out.push_back(items_.front().byte);
    items_.pop_front();
  }
  return out;
}

std::optional<std::int64_t> OutputSchedule::NextDueUs() const {
  if (items_.empty()) return std::nullopt;
  return items_.front().dueUs;
}

void OutputSchedule::Clear() {
  items_.clear();
  burstBytes_ = 0;
  lastDueUs_ = INT64_MIN;
}

}  // namespace orvane::sim
