/*
 * Condenses the daily Raw arrays of a year into ten-day periods by walking RawDate once. Entries
 * whose day falls in the open period (1-10, 11-20, or 21 to the month's end) extend it. The first
 * entry outside it closes the period through ClosePeriod, which writes one entry of every View
 * column in kColumns plus the two direction names. A sentinel date after the last entry closes the
 * final period, and the View arrays are then cut to the number of periods closed.
 */
#include "viewdata/TenDayStatistics.h"

#include <functional>
#include <string>
#include <vector>

#include "viewdata/Calendar.h"
#include "viewdata/FieldText.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/WindDirection.h"

namespace orvane {
namespace {

constexpr int kPeriods = 36;

using Statistic = float (*)(std::span<const float>, RangeIndex, RangeIndex);

// Pairs a View array, which gets one entry per period, with the daily Raw array it is computed
// from and the range statistic applied to it.
struct PeriodColumn {
  Series* view;
  const Series* raw;
  Statistic statistic;
};

const PeriodColumn kColumns[] = {
    {&ViewRain, &RawRain, SumOfRange},
    {&ViewSun, &RawSun, SumOfRange},
    {&ViewSunshine, &RawSunshine, SumOfRange},
    {&ViewPossibleSun, &RawPossibleSun, SumOfRange},
    {&ViewNetRadiation, &RawNetRadiation, SumOfRange},
    {&ViewEvaporation, &RawEvaporation, SumOfRange},
    {&ViewAvgTemp, &RawAvgTemp, MeanOfRange},
    {&ViewHumi, &RawHumi, MeanOfRange},
    {&ViewWind, &RawWind, MeanOfRange},
    {&ViewDPoint, &RawDPoint, MeanOfRange},
    {&ViewAtmo, &RawAtmo, MeanOfRange},
    {&ViewGTemp, &RawGTemp, MeanOfRange},
    {&ViewMaxTemp, &RawMaxTemp, MaxOfRange},
    {&ViewMaxWind, &RawMaxWind, MaxOfRange},
    {&ViewMinTemp, &RawMinTemp, MinOfRange},
};

void ClosePeriod(size_t p, int first, int last) {
  for (const PeriodColumn& c : kColumns) (*c.view)[p] = c.statistic(*c.raw, first, last);
  // The gust direction is the label beside the largest RawMaxWind value of the range, not a
  // statistic of the direction names.
  ViewMaxWindDirName[p] = LabelAtMaxOfRange(RawMaxWind, RawMaxWindDirName, first, last);
  ViewModeWindDirName[p] = GetMostFrequentDirection(RawModeWindDirName, first, last);
}

struct DateParts {
  int year, month, day;
};

bool SplitDate(const std::string& date, DateParts& out) {
  const size_t a = date.find('/');
  if (a == std::string::npos) return false;
  const size_t b = date.find('/', a + 1);
  if (b == std::string::npos) return false;
  out.year = LeadingInteger(std::string_view(date).substr(0, a));
  out.month = LeadingInteger(std::string_view(date).substr(a + 1, b - a - 1));
  out.day = LeadingInteger(std::string_view(date).substr(b + 1));
  return true;
}

}  // namespace

void ComputeTenDayStatistics() {
  LoadStatus = kLoadDataPresent;
  for (const PeriodColumn& c : kColumns) c.view->assign(kPeriods, kMissingValue);
  ViewMaxWindDirName.assign(kPeriods, kMissingText);
  ViewModeWindDirName.assign(kPeriods, kMissingText);

  static const std::string kEndMarker = "99/99/99";
  int periodStart = 1;
  int periodEnd = 10;
  int first = 0;
  int last = 0;
  size_t p = 0;
  // Takes one more step than RawDate has entries; the last step reads kEndMarker, whose day 99
  // lies outside every period and so closes the one still open. With an empty RawDate this closes
  // a single period over index 0.
  const size_t count = RawDate.size() + 1;
  for (size_t i = 0; i < count && p < kPeriods; ++i) {
    const std::string& date = i < RawDate.size() ? RawDate[i] : kEndMarker;
    if (date == kMissingText) continue;
    DateParts d{};
    if (!SplitDate(date, d)) continue;
    // A 29 February in a year not divisible by 4 is skipped and belongs to no period.
    if (d.month == 2 && d.day == 29 && d.year % 4 != 0) continue;
    if (d.day >= periodStart && d.day <= periodEnd) {
      last = static_cast<int>(i);
      continue;
    }
    // The first day outside the open period closes it and opens the next.
    ClosePeriod(p, first, last);
    // The next period starts right after the closed one. For example, days 1-10 at indexes 0..9
    // close on index 10, so first and last both become 10.
    first = last + 1;
    last = last + 1;
    ++p;
    if (i == RawDate.size()) break;
    if (periodStart == 1) {
      periodStart = 11;
      periodEnd = 20;
    } else if (periodStart == 11) {
      periodStart = 21;
      // The third period ends at the length of the month of the entry that opens it.
      periodEnd = DaysInMonth(d.month, d.year);
    } else {
      periodStart = 1;
      periodEnd = 10;
    }
  }
  // Periods never closed, because the data end early, are dropped.
  for (const PeriodColumn& c : kColumns) c.view->resize(p);
  ViewMaxWindDirName.resize(p);
  ViewModeWindDirName.resize(p);
}

}  // namespace orvane
