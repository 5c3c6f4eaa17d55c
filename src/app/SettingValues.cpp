/*
 * Turns the settings texts into numbers once, at construction: the cycle by lookup in a fixed
 * table of texts and seconds, the interval and the retry count by parsing the number the text
 * starts with and clamping it to the 32-bit range.
 */
#include "app/SettingValues.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace orvane {

namespace {

struct CycleRow {
  const char* text;
  int32_t seconds;
};

constexpr CycleRow kCycles[] = {{"手動収集", 0}, {"10分", 600},   {"20分", 1200},
                                {"30分", 1800},  {"1時間", 3600}, {"2時間", 7200}};

// NaN fails the first test and gives the minimum; values out of range saturate, so 3e9 gives
// 2147483647.
int32_t ClampToInt32(double v) {
  if (!(v >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

}  // namespace

CollectCycle::CollectCycle(std::string text) : text_(std::move(text)) {
  for (const CycleRow& row : kCycles)
    if (text_ == row.text) seconds_ = row.seconds;
}

// Seconds outside the table, such as 900, give an empty cycle without seconds.
CollectCycle CollectCycle::OfSeconds(int32_t seconds) {
  for (const CycleRow& row : kCycles)
    if (row.seconds == seconds) return CollectCycle(row.text);
  return CollectCycle();
}

const std::vector<std::string>& CollectCycle::Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (const CycleRow& row : kCycles) t.emplace_back(row.text);
    return t;
  }();
  return texts;
}

RecordInterval::RecordInterval(std::string text) : text_(std::move(text)) {
  char* end = nullptr;
  const long long v = std::strtoll(text_.c_str(), &end, 10);
  code_ = end == text_.c_str() ? 0 : ClampToInt32(static_cast<double>(v));
}

RetryCount::RetryCount(std::string text) : text_(std::move(text)) {
  char* end = nullptr;
  const double v = std::strtod(text_.c_str(), &end);
  // nearbyint in the default rounding mode takes "2.5" to 2 and "3.5" to 4.
  sends_ = end == text_.c_str() || std::isnan(v) ? 5 : ClampToInt32(std::nearbyint(v));
}

}  // namespace orvane
