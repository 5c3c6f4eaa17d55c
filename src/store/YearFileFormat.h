#pragma once
// Reading a month file and a year file by position, as the year-file
// builder does, and composing the year file.
#include <array>
#include <string>
#include <string_view>

#include "store/YearTables.h"

namespace orvane {

// Hourly values of a month: [day 1..31] (index 0 unused).
using HourlyMonth = std::array<HourlyDay, 32>;
// Lines of a year: [month 1..12][day 1..31] (index 0 unused).
using YearTable = std::array<std::array<DayRow, 32>, 13>;

HourlyMonth EmptyHourlyMonth();

// Fills `month` from the lines of a month file after its header: day and
// hour from the quoted date and time, the eleven values from the 20th
// character on, each up to a "," and of at most 11 characters; a value that
// is not a number, or is longer, is missing, and the values after it keep
// their places. False (the table is then incomplete) at a line without a
// date of three parts and a time, or with a day outside 0..31 or an hour
// outside 0..24.
// `endedDays` (when given) marks each day whose "24:00" line is there
// (values or "X"): the days the collection has seen end.
bool ReadMonthHours(std::string_view bytes, HourlyMonth& month, std::array<bool, 32>* endedDays = nullptr);

// What the year-file reader could not carry over: lines that name no day
// of the file's year, second lines of a day, lines whose date is not the
// quoted eight characters, and lines with a value that is not a number or
// is longer than the 11 characters a field holds (that value is missing).
// A rewrite keeps the original aside then.
struct YearLinesRead {
  size_t unreadLines = 0;
};

// Fills `table` from the lines of the year file of `year` after its header:
// month and day from the quoted date, the seventeen values from the 12th
// character on. Blank lines are skipped.
YearLinesRead ReadYearLines(std::string_view bytes, int year, YearTable& table);

// The whole year file (CP932, CR LF): the header, then a line per day of
// the year; 29 February only in a year divisible by 4.
std::string ComposeYearFile(int year, const YearTable& table);

}  // namespace orvane
