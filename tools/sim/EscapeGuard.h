#pragma once
// When "+++" takes an online modem back to its command mode: only after a
// pause of the guard time since the byte before the first plus, with the
// pluses at most the guard time apart, and once the guard time has passed
// after the third plus without another byte. Anything else makes the
// pluses plain data on the air. A guard time of 0 escapes at the third plus.
#include <cstdint>
#include <optional>

namespace orvane::sim {

class EscapeGuard {
 public:
  explicit EscapeGuard(std::int64_t guardMs) : guardMs_(guardMs) {}

  // A byte from the PC at `nowMs`; `mayEscape` is false for a byte that
  // cannot be part of the escape (in command mode, inside a frame). True
  // when the escape takes effect at once (guard time 0).
  bool Byte(std::uint8_t byte, bool mayEscape, std::int64_t nowMs);
  // True once, when the escape is due at `nowMs`.
  bool Due(std::int64_t nowMs);
  // When the pending escape falls due; nothing when none is pending.
  std::optional<std::int64_t> DueMs() const { return dueMs_; }
  // Forgets the pluses seen and the pending escape.
  void Reset();

 private:
  std::int64_t guardMs_;
  std::optional<std::int64_t> lastMs_;  // when the previous byte came
  int run_ = 0;                         // pluses in a row that may be the escape
  std::optional<std::int64_t> dueMs_;
};

}  // namespace orvane::sim
