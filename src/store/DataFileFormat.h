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

// What a reader took from a file: the records in file order, and how many
// lines it could not read. A missing-record line (date, time and "X" in
// every other field) is no record and no fault; a line that is neither is
// unread, and a rewrite of the file must keep the original aside.
template <typename Record>
struct DataFileRead {
  std::vector<Record> records;
  size_t unreadLines = 0;
};

// Records of a file's bytes. Lines end at CR LF, LF or CR (a last line
// without an end counts), blanks and tabs are removed, columns are found by
// header name, and a line with the wrong number of fields, an "X" or an
// invalid date, time or number is not a record. A header that lacks a
// column the reader needs makes every line unread.
DataFileRead<DayRecord> ReadDayFileText(std::string_view bytes);
DataFileRead<HourRecord> ReadMonthFileText(std::string_view bytes);

// The records alone.
std::vector<DayRecord> ParseDayFile(std::string_view bytes);
std::vector<HourRecord> ParseMonthFile(std::string_view bytes);

}  // namespace orvane
