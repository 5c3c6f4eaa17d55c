#include "app/Helpers.h"

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "platform/Clock.h"
#include "platform/FileSystem.h"

namespace orvane {

// Holds the system's standard-time bias from the moment the program starts,
// so that nothing ever converts with a bias of zero by mistake.
int16_t TimeZoneBias = static_cast<int16_t>(platform::SystemClock().TimeZoneBias());

namespace {
constexpr double kUnixEpochDate = 25569.0;  // 1970-01-01 00:00 as a local date
constexpr double kSecondsPerDay = 86400.0;
}  // namespace

void ReadTimeZoneBias() {
  TimeZoneBias = static_cast<int16_t>(platform::CurrentClock().TimeZoneBias());
}

std::string AddBackslash(const std::string& path) {
  if (!path.empty() && path.back() == platform::kPathSeparator) return path;
  return path + platform::kPathSeparator;
}

std::string FormatTwoDigits(int32_t n) {
  const std::string text = "0" + std::to_string(n);
  return text.substr(text.size() - 2);
}

int32_t DateToUnixTime(double date) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double seconds = std::nearbyint((date - kUnixEpochDate) * kSecondsPerDay);
  const double linkTime = seconds + static_cast<double>(TimeZoneBias) * 60.0;
  // The link time is a signed 32-bit count; a date outside it cannot be
  // sent, so it is pinned to the nearest representable second rather than
  // wrapping round to the other end of the range.
  if (!(linkTime >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (linkTime > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(linkTime);
}

double UnixTimeToDate(int32_t t) {
  // Widened so that the ends of the 32-bit range do not overflow.
  const int64_t localSeconds = static_cast<int64_t>(t) - static_cast<int64_t>(TimeZoneBias) * 60;
  return static_cast<double>(localSeconds) / kSecondsPerDay + kUnixEpochDate;
}

void MakeFolderTree(const std::string& path) {
  std::string prefix;
  std::string::size_type start = 0;
  if (path.empty()) return;
  while (true) {
    const auto sep = path.find(platform::kPathSeparator, start);
    const std::string part = path.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    prefix += part;
    prefix += platform::kPathSeparator;
    ::mkdir(prefix.c_str(), 0777);  // an existing folder or a refusal is no concern here
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
}

}  // namespace orvane
