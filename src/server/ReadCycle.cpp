/*
 * Maps a collection-cycle text to seconds by exact comparison with a fixed table.
 */
#include "server/ReadCycle.h"

namespace orvane {

std::optional<int> ReadCycleSeconds(const std::string& text) {
  static const struct {
    const char* text;
    int seconds;
  } kCycles[] = {{"手動収集", 0}, {"10分", 600}, {"20分", 1200}, {"30分", 1800}, {"1時間", 3600}, {"2時間", 7200}};
  // A text that differs in any character, including blanks, gives nullopt.
  for (const auto& c : kCycles)
    if (text == c.text) return c.seconds;
  return std::nullopt;
}

}  // namespace orvane
