/*
 * Converts between proleptic Gregorian dates and day counts since 1970-01-01, counting years from
 * 1 March so a leap day ends its year.
 */
#include "platform/CivilCalendar.h"

namespace orvane::platform {

// H. Hinnant's algorithms: exact for every date, no tables, no loops.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February become months 13 and 14 of the prior year. Example 1970-01-01: y 1969,
  // era 4, yoe 369, doy 306, doe 135080, and 4*146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

}  // namespace orvane::platform
