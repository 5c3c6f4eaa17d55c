#pragma once
// The observations a 24-hour view draws beside its forecast: the hourly
// values of the 24 hours before and after the reference hour, read from
// the station's month files of the three days around it.
#include <array>
#include <cstddef>
#include <string>

#include "forecast/ForecastHours.h"
#include "forecast/ForecastTypes.h"

namespace orvane {

class ForecastFileCache;

// One series per element (indexed by DayElement), -999 where the files
// hold no value ("X", an empty field, no line, no file).
struct DayObservations {
  std::array<HourSeries, 4> series;
  const HourSeries& of(DayElement e) const { return series[static_cast<size_t>(e)]; }
};

// Reads the month file of the day before the reference day and, when the
// day after lies in another month, that month's file too (over New Year
// the December and the January file). A line counts for the day of the
// three whose month and day it carries, the year aside; a line further on
// for the same day and hour replaces the one before. Reads through `cache`
// when one is given.
DayObservations ReadDayObservations(const std::string& folder, const HourTable& hours, int group, int station,
                                    ForecastFileCache* cache);

}  // namespace orvane
