/*
 * Turns step counts of forecast curves into calendar times: 10-minute steps into date and clock
 * time, and period counts into month and ten-day period.
 */
#include "forecast/ExtremeDating.h"

namespace orvane {

ForecastTime DateDayStep(int q, int s, const MonthDay& referenceDay, const MonthDay& nextDay) {
  // Example: with s = 5, step q = 30 ≤ 30 falls on nextDay at 5:00.
  const MonthDay& day = q <= 6 * s ? nextDay : referenceDay;
  return {day.month, day.day, q / 6, (q % 6) * 10};
}

TenDayPeriod PeriodAfter(int q, int refMonth, int refTenDay) {
  int month = refMonth + q / 3;
  int tenDay = refTenDay + q % 3;
  if (tenDay > 3) {
    tenDay -= 3;
    ++month;
  }
  if (month > 12) month -= 12;
  return {month, tenDay};
}

}  // namespace orvane
