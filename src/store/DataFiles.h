#pragma once
// The data-file vocabulary that the store, the views and the forecasts
// share: the names of the day, month, year and work files, the columns of
// their lines, and the readings every reader of them makes the same way
// (line ends, fields, the missing marker, the number at the start of a
// field). The value columns themselves are the rows of store/Elements.h
// (day and month files) and store/YearColumns.h (year file).
//
// Day and month files: "yy/mm/dd","hh:mm",<11 values>[,"hh:mm:ss",DTYPE];
// year files: "yy/mm/dd",<17 values>. CP932 text, CR LF after every line,
// "X" for a missing value, the header line first.
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Elements.h"
#include "store/YearColumns.h"

namespace orvane {

// ---- Names -------------------------------------------------------------

// "D" + yymmdd + "_" + GGSS + ".csv": the ten-minute records of one day.
std::string DayFileName(int year, int month, int day, int groupNo, int stationNo);
// "M" + yymm + "_" + GGSS + ".csv": the hourly records of one month.
std::string MonthFileName(int year, int month, int groupNo, int stationNo);
// "Y" + yyyy + "_" + GGSS + ".csv": the daily summaries of one year.
std::string YearFileName(int year, int groupNo, int stationNo);

// The day and month files that hold a record stamped `date` (a local
// date-time): a record at 00:00 is the "24:00" record of the day before.
std::string DayFileNameOf(double date, int groupNo, int stationNo);
std::string MonthFileNameOf(double date, int groupNo, int stationNo);

// `folder` and a bare file name joined with one path separator.
std::string DataFilePath(const std::string& folder, const std::string& name);

// The work files through which the store rewrites a data file; every
// station uses the same names, one writer at a time.
inline constexpr const char* kDayMergeWorkFile = "tmp.csv";
inline constexpr const char* kDayDeleteWorkFile = "tmpd.csv";
inline constexpr const char* kMonthMergeWorkFile = "tmpm.csv";

// ---- Columns -------------------------------------------------------------

inline constexpr const char* kDateColumnName = "年月日";
inline constexpr const char* kTimeColumnName = "時刻";
inline constexpr const char* kGustTimeColumnName = "最大風速起時";
inline constexpr const char* kDTypeColumnName = "DTYPE";

// Field positions of a line as the program writes it.
inline constexpr size_t kDateField = 0;
inline constexpr size_t kTimeField = 1;        // day and month files
inline constexpr size_t kFirstValueField = 2;  // day and month files: element i at 2 + i
inline constexpr size_t kGustTimeField = 13;   // day file
inline constexpr size_t kDTypeField = 14;      // day file
inline constexpr size_t kMonthFieldCount = 13;
inline constexpr size_t kDayFieldCount = 15;
inline constexpr size_t kYearFieldCount = 18;  // year column c at position c

// The value that a writer marks missing.
inline constexpr std::string_view kMissingField = "X";
// The most characters a value field holds. A longer one (a value edited by
// hand) is more than a reader takes: the year-file builder and the report
// views take it as missing.
inline constexpr size_t kFieldLimit = 11;

enum class DataFileKind { Day, Month, Year };

// The names of the header line, in order (UTF-8).
std::vector<std::string> HeaderNames(DataFileKind kind);
// The header line as written: CP932 bytes with CR LF.
const std::string& HeaderLine(DataFileKind kind);

// ---- Reading ---------------------------------------------------------------

// The lines of a file's bytes. A line ends at CR LF, LF or CR; a last line
// without an end is a line too, and nothing follows a final line end.
std::vector<std::string_view> SplitDataLines(std::string_view bytes);

// Hands each line of SplitDataLines to `take`, in order, without a list.
// The line ends are looked for a whole block at a time.
template <typename Take>
void ForEachDataLine(std::string_view bytes, Take&& take) {
  const size_t n = bytes.size();
  auto next = [&](size_t from, char c) {
    const void* at = from < n ? std::memchr(bytes.data() + from, c, n - from) : nullptr;
    return at ? static_cast<size_t>(static_cast<const char*>(at) - bytes.data()) : n;
  };
  size_t nextCr = next(0, '\r');
  size_t nextLf = next(0, '\n');
  size_t start = 0;
  while (start < n) {
    if (nextCr < start) nextCr = next(start, '\r');
    if (nextLf < start) nextLf = next(start, '\n');
    const size_t end = nextCr < nextLf ? nextCr : nextLf;
    take(bytes.substr(start, end - start));
    if (end == n) return;
    start = end + 1;
    if (bytes[end] == '\r' && start < n && bytes[start] == '\n') ++start;
  }
}

// The text cut at every ",", fields as written.
std::vector<std::string_view> SplitFields(std::string_view text);
void SplitFieldsInto(std::string_view text, std::vector<std::string_view>& fields);

// The decimal number at the start of a field: blanks and tabs before it are
// skipped, then an optional sign, digits with an optional decimal point
// (".5" counts) and an optional exponent; what follows is ignored ("1.5mm"
// gives 1.5). Nothing when the field does not start with a number ("X",
// "", "abc", "-") or the number lies beyond the range of a double: a field
// that is not a number is a missing value, never 0.
std::optional<double> LeadingNumber(std::string_view text);

}  // namespace orvane
