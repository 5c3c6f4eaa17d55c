#pragma once
// Day and month file lines: header, value columns, the writer of one line
// and the readers of a whole file. CP932 bytes, CR LF after every line.
#include <string>
#include <string_view>
#include <vector>

#include "store/StoreTypes.h"

namespace orvane {

// Header lines (CP932 bytes, with CR LF).
const std::string& DayFileHeader();
const std::string& MonthFileHeader();

// One line (ASCII, with CR LF). A record whose Exist is false is written as
// its date, its time and "X" in every other column.
std::string FormatDayLine(const DayRecord& record);
std::string FormatMonthLine(const HourRecord& record);

// Records of a file's bytes, in file order. Lines are split at CR LF (the
// piece after the last CR LF is dropped), blanks and tabs are removed,
// columns are found by header name, and a line with the wrong number of
// fields, an "X" or an invalid date, time or number is dropped.
std::vector<DayRecord> ParseDayFile(std::string_view bytes);
std::vector<HourRecord> ParseMonthFile(std::string_view bytes);

}  // namespace orvane
