#pragma once
// Small helpers used across the program: path joining, two-digit numbers,
// local date-time <-> link time, and folder creation.
#include <cstdint>
#include <string>

namespace orvane {

// Minutes such that UTC = local time + bias (Japan: -540), without any
// daylight-saving part. Holds the system zone's bias from program start;
// start-up fixes it once with ReadTimeZoneBias(); tests assign it directly.
extern int16_t TimeZoneBias;

// Sets TimeZoneBias from platform::CurrentClock().
void ReadTimeZoneBias();

// The path ending with the path separator ("/"): "a" -> "a/", "a/" -> "a/",
// "" -> "/".
std::string AddBackslash(const std::string& path);

// n in decimal with a "0" in front, last two characters: 7 -> "07",
// 123 -> "23", -5 -> "-5", -12 -> "12".
std::string FormatTwoDigits(int32_t n);

// Local date-time (days since 1899-12-30 00:00 local) -> link time (seconds
// since 1970-01-01 00:00 UTC), using TimeZoneBias. Seconds are rounded half
// to even. A date beyond the 32-bit range is clamped to the nearest end.
int32_t DateToUnixTime(double date);
// Link time -> local date-time, using TimeZoneBias.
double UnixTimeToDate(int32_t t);

// Creates every folder of the path, prefix by prefix; failures are ignored.
void MakeFolderTree(const std::string& path);

}  // namespace orvane
