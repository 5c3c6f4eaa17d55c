#pragma once
// The communication log of each group: the rolling text `CommLog` of the
// group's settings and, while log collection is on, one CP932 file per
// group and day, "ZQ" + yymmdd + "_" + GG + ".log" in the log folder.
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr size_t kCommLogLimit = 16000;  // characters kept in CommLog

// Age in days at which a log file is deleted (the main window sets it when
// it loads; it starts at the same value so an early clean-up deletes
// nothing young).
extern int16_t LogRetentionDays;

// "yyyy/MM/dd H:mm:ss" of a local date-time: the date and time at the start
// of a log line.
std::string LogTimestamp(double localDate);

// Every CR replaced by "[CR]", then every LF by "[LF]".
std::string EscapeLineBreaks(std::string_view text);

// Appends `line` and CR LF, then keeps at most kCommLogLimit characters,
// cut right after a line feed.
void AppendRolling(std::string& log, std::string_view line);

// "ZQ060720_01.log" for group 1 on 2006-07-20.
std::string LogFileName(double localDate, int groupNo);

// Appends a finished (dated) line to group `groupNo`'s CommLog and, with
// log collection on, to today's log file of the group. A group number
// outside 1..8 or a file that cannot be written ends the call quietly.
void AppendGroupLog(int groupNo, std::string_view datedLine);

// Dates `text` with the current time, replaces its line breaks and appends
// it to the group's log as above.
void WriteEventLog(int groupNo, std::string_view text);

// Deletes every "ZQ??????_??.log" of the log folder whose date in the name
// lies LogRetentionDays or more calendar days before today.
void DeleteOldLogs();
void DeleteOldLogsIn(const std::string& folder, double today, int retentionDays);

// For the one-second tick of a running group: runs DeleteOldLogs during
// local hour 0, once per local date. A later run within the same hour would
// find nothing more to delete, since the files written meanwhile are young.
void DeleteOldLogsOnTick();

}  // namespace orvane
