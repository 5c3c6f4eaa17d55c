#pragma once
// Proleptic Gregorian calendar arithmetic on day counts, the one place the
// program turns day numbers into calendar dates and back.
#include <cstdint>

namespace orvane::platform {

// Days since 1970-01-01 of a calendar date.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);

// Calendar date of a day count since 1970-01-01.
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace orvane::platform
