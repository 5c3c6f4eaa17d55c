#include "link/LinkLogText.h"

#include <cmath>
#include <cstdio>

namespace orvane {

namespace {

struct Civil {
  int year, month, day, hour, minute, second;
};

Civil ToCivil(double localDate) {
  const int64_t secs = std::llround(localDate * 86400.0);
  int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
  const int64_t inDay = secs - days * 86400;
  // Days since 1899-12-30 -> days since 1970-01-01, then the civil date.
  int64_t z = days - 25569 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d), static_cast<int>(inDay / 3600),
          static_cast<int>(inDay / 60 % 60), static_cast<int>(inDay % 60)};
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
    s.replace(pos, from.size(), to);
  }
}

}  // namespace

std::string LogDateText(double localDate) {
  const Civil c = ToCivil(localDate);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", c.year, c.month, c.day);
  return buf;
}

std::string LogTimeText(double localDate) {
  const Civil c = ToCivil(localDate);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", c.hour, c.minute, c.second);
  return buf;
}

std::string GeneralDateText(double localDate) {
  const Civil c = ToCivil(localDate);
  if (c.hour == 0 && c.minute == 0 && c.second == 0) return LogDateText(localDate);
  return LogDateText(localDate) + " " + LogTimeText(localDate);
}

std::string DatedLogLine(double localDate, const std::string& text) {
  std::string line = LogDateText(localDate) + " " + LogTimeText(localDate) + " " + text;
  ReplaceAll(line, "\r", "[CR]");
  ReplaceAll(line, "\n", "[LF]");
  return line;
}

std::string SignedNumber(int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string HexNumber(int64_t n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llX",
                static_cast<unsigned long long>(n < 0 ? static_cast<uint32_t>(static_cast<int32_t>(n)) : n));
  return buf;
}

}  // namespace orvane
