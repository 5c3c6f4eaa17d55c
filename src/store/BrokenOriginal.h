#pragma once
// A data file that its reader could not read whole is never rewritten
// without its original: before the rewrite its bytes are kept under a side
// name next to it, the file name followed by the local time and ".broken"
// ("D060720_0102.csv.20060720120500.broken"). Every writer of a data file
// does this: the day and month merges, the record deletion, the year-file
// builder and the salvage merge of the maintenance port.
#include <optional>
#include <string>

namespace orvane {

// "<path>.<yyyymmddhhmmss>.broken" for the local date-time `localDate`;
// attempt 1, 2, ... adds "-1", "-2", ... before ".broken".
std::string BrokenSideName(const std::string& path, double localDate, int attempt = 0);

// Copies the file at `path` to a side name that does not exist yet, with
// the clock's local time. The side path, or nothing when no copy could be
// written (the caller must then leave the file as it is).
std::optional<std::string> KeepOriginalAside(const std::string& path);

}  // namespace orvane
