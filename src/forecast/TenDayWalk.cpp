/*
 * Places a date in its ten-day period and the period one before it. It then lays out the 73
 * periods from one year before that reference to one year after it, each with its year offset,
 * month and ten-day number. Captions and an all-missing series complete it.
 */
#include "forecast/TenDayWalk.h"

#include "forecast/ForecastTypes.h"

namespace orvane {

int TenDayOfDay(int day) {
  if (day <= 10) return 1;
  if (day <= 20) return 2;
  return 3;
}

TenDayReference TenDayReferenceOf(int year, int month, int day) {
  TenDayReference ref{year, month, TenDayOfDay(day), year, month, TenDayOfDay(day) - 1};
  // The reference starts one ten-day lower and a zero wraps back a month and maybe a year: 5
  // January 2024 gives the third ten-day of December 2023.
  if (ref.refTenDay == 0) {
    ref.refTenDay = 3;
    ref.refMonth = month - 1;
    if (ref.refMonth == 0) {
      ref.refYear = year - 1;
      ref.refMonth = 12;
    }
  }
  return ref;
}

PeriodWalk::PeriodWalk(const TenDayReference& ref) {
  int yearOffset = -1;
  int month = ref.refMonth;
  int previous = ref.refTenDay;
  for (int k = kFirstPeriodOffset; k <= kLastPeriodOffset; ++k) {
    const int r = (k + ref.refTenDay) % 3;
    // The remainder is negative for most negative k, so it is folded into 1..3: reference 3 and k
    // = -4 give -1, hence 2.
    const int t = r == 0 ? 3 : r < 0 ? 3 + r : r;
    // The month and year only move on a step from 3 to 1; the short-circuit keeps ++month from
    // running otherwise.
    if (previous == 3 && t == 1 && ++month == 13) {
      ++yearOffset;
      month = 1;
    }
    slots_[static_cast<size_t>(k - kFirstPeriodOffset)] = {yearOffset, month, t};
    previous = t;
  }
}

std::string TenDayMark(int tenDay) {
  switch (tenDay) {
    case 1: return "上";
    case 2: return "中";
    case 3: return "下";
    default: return "";
  }
}

std::string PeriodAxisLabel(int month, int tenDay) { return std::to_string(month) + "月/" + TenDayMark(tenDay); }

std::string PeriodName(int month, int tenDay) { return std::to_string(month) + "月" + TenDayMark(tenDay) + "旬"; }

PeriodSeries::PeriodSeries() { values_.fill(kForecastMissing); }

}  // namespace orvane
