#pragma once
// The reply to a salvage request: a status line ("0000" when records follow,
// "00F1" when the station holds none), one line per stored record, and two
// closing lines. A record line holds twelve hexadecimal fields separated by
// single blanks: the record's time in station seconds (signed 32-bit), then
// temperature, humidity, pressure (x 10), solar radiation (x 100), rainfall
// (x 10, lowest bit not part of the value), mean wind direction and speed
// (x 10), the gust's seconds into the period, its direction and speed
// (x 10) and ground temperature (x 10).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "link/RecordDecoder.h"

namespace orvane {

inline constexpr const char* kSalvageOk = "0000";
inline constexpr const char* kSalvageNoRecords = "00F1";

struct SalvageReply {
  std::string status;                  // first field of the first line
  std::vector<DecodedRecord> records;  // the lines that decoded, in reply order
  int undecodedLines = 0;              // record lines that did not decode
};

// The reply text (prompts removed, SalvageReplyText) split at CR LF. Record
// lines are read only when the status is "0000".
SalvageReply ParseSalvageReply(std::string_view text);

// One record line; nullopt when it has fewer than twelve fields, a time
// that is not 1 to 8 hexadecimal digits (signed 32-bit) or a value that is
// not 1 to 4 (signed 16-bit): a longer value is no reading of a station and
// would carry a gust hours away from its period. A gust with a speed but
// no time is dated 2 s into the period.
std::optional<DecodedRecord> DecodeSalvageLine(std::string_view line);

}  // namespace orvane
