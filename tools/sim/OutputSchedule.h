#pragma once
// Bytes waiting to go out on a port, each with the moment it may leave.
// With pacing on, bytes leave no faster than the air carries them:
// 4800 baud with 8 data and 2 stop bits is 11 bits a byte, about 436 bytes/s.
#include <cstdint>
#include <deque>
#include <optional>

#include "sim/Bytes.h"

namespace orvane::sim {

class OutputSchedule {
 public:
  static constexpr std::int64_t kBitsPerByte = 11;
  static constexpr std::int64_t kRadioBaud = 4800;

  explicit OutputSchedule(bool pace, std::int64_t baud = kRadioBaud) : pace_(pace), baud_(baud) {}

  // Queues `bytes` to leave at `dueUs` (microseconds on the caller's clock)
  // or, paced, as soon after as the line is free.
  void Add(const Bytes& bytes, std::int64_t dueUs);
  // Removes and returns every byte whose moment has come.
  Bytes Take(std::int64_t nowUs);
  std::optional<std::int64_t> NextDueUs() const;
  bool Empty() const { return items_.empty(); }
  void Clear();

 private:
  struct Item {
    std::int64_t dueUs;
    std::uint8_t byte;
  };
  bool pace_;
  std::int64_t baud_;
  std::deque<Item> items_;
  std::int64_t burstStartUs_ = 0;  // paced: when the current run of back-to-back bytes began
  std::int64_t burstBytes_ = 0;
  std::int64_t lastDueUs_ = INT64_MIN;
};

}  // namespace orvane::sim
