/*
 * Builds the texts of the communication log and the number texts of status lines. Dates go through
 * SplitLocalDate; DatedLogLine puts the log timestamp before the text and escapes line breaks in
 * the whole line.
 */
#include "link/LinkLogText.h"

#include <cstdio>

#include "app/LocalTime.h"
#include "store/EventLog.h"

namespace orvane {

std::string LogDateText(double localDate) {
  const CivilDateTime c = SplitLocalDate(localDate);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", c.Year, c.Month, c.Day);
  return buf;
}

std::string LogTimeText(double localDate) {
  const CivilDateTime c = SplitLocalDate(localDate);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", c.Hour, c.Minute, c.Second);
  return buf;
}

std::string GeneralDateText(double localDate) {
  const CivilDateTime c = SplitLocalDate(localDate);
  // Only an exact 0:00:00 drops the time, so 0:00:01 still gives "yyyy/MM/dd 0:00:01".
  if (c.Hour == 0 && c.Minute == 0 && c.Second == 0) return LogDateText(localDate);
  return LogDateText(localDate) + " " + LogTimeText(localDate);
}

std::string DatedLogLine(double localDate, const std::string& text) {
  return EscapeLineBreaks(LogTimestamp(localDate) + " " + text);
}

// The minus sign comes from std::to_string, so 5 gives " 5" and -5 gives "-5", both two characters
// wide.
std::string SignedNumber(int64_t n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string HexNumber(int64_t n) {
  char buf[32];
  // A negative value is first narrowed to 32 bits: -1 becomes 0xFFFFFFFF and prints "FFFFFFFF",
  // while 255 prints "FF".
  std::snprintf(buf, sizeof buf, "%llX",
                static_cast<unsigned long long>(n < 0 ? static_cast<uint32_t>(static_cast<int32_t>(n)) : n));
  return buf;
}

}  // namespace orvane
