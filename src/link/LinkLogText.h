#pragma once
// Texts of the communication log: dated lines, dates, numbers.
#include <cstdint>
#include <string>

namespace orvane {

// "yyyy/MM/dd" and "H:mm:ss" of a local date-time (days since 1899-12-30).
std::string LogDateText(double localDate);
std::string LogTimeText(double localDate);
// The date, a blank and the time; the time is left out when it is 0:00:00.
std::string GeneralDateText(double localDate);

// Date, blank, time, blank, text; every CR becomes "[CR]" and every LF "[LF]".
std::string DatedLogLine(double localDate, const std::string& text);

// A number as the status texts write it: a blank before it when it is not
// negative, "-" when it is.
std::string SignedNumber(int64_t n);
// Upper-case hexadecimal without leading zeros; a negative 32-bit value as
// its 8-digit two's complement.
std::string HexNumber(int64_t n);

}  // namespace orvane
