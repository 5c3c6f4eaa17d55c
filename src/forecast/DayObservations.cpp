/*
 * Builds the observed series of all four elements in one pass. The month files around the
 * reference day are read into one three-day hour table per element. Each hour offset of the
 * HourTable is then looked up in those tables. Every cell starts as kForecastMissing, so a missing
 * file, line or field leaves that hour missing.
 */
#include "forecast/DayObservations.h"

#include <memory>

#include "forecast/DayElementParams.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastFileNames.h"

namespace orvane {

namespace {

// Iteration order of the elements; each element's table and series are found by the enum's value,
// not by this position.
constexpr std::array<DayElement, 4> kElements{DayElement::Temperature, DayElement::Solar, DayElement::Humidity,
                                              DayElement::Wind};

// Hourly values of the three days, [day offset + 1][hour 1..24].
using DayTable = std::array<std::array<float, 25>, 3>;

// Lines with an hour outside 1..24 are dropped before they can index the 25-slot rows. A line is
// compared with the three days by month and day only. Cells are assigned, not merged, so a later
// line for the same day and hour overwrites an earlier one.
void ReadInto(const DataFileTable& table, const std::array<CalendarDay, 3>& days, std::array<DayTable, 4>& cells) {
  for (size_t i = 0; i < table.rowCount(); ++i) {
    const DataFileRow& row = table.row(i);
    if (row.hour < 1 || row.hour > 24) continue;
    for (size_t d = 0; d < days.size(); ++d) {
      if (days[d].month != row.month || days[d].day != row.day) continue;
      for (DayElement e : kElements) {
        const double v = table.value(i, ParamsOf(e).valueColumn);
        if (DataFileTable::IsMissing(v)) continue;
        cells[static_cast<size_t>(e)][d][row.hour] = static_cast<float>(v);
      }
    }
  }
}

}  // namespace

DayObservations ReadDayObservations(const std::string& folder, const HourTable& hours, int group, int station,
                                    ForecastFileCache* cache) {
  std::array<DayTable, 4> cells;
  for (DayTable& t : cells) {
    for (auto& day : t) day.fill(kForecastMissing);
  }
  const std::array<CalendarDay, 3>& days = hours.days();
  const CalendarDay& before = days[0];
  const CalendarDay& after = days[2];
  std::array<CalendarDay, 2> files{before, after};
  // Days[0] and days[2] bracket the reference day. For a reference of 31 January the days are 30
  // Jan, 31 Jan and 1 Feb, so the January and then the February file are read. Over New Year the
  // December file and the January file are each read with their own year.
  const size_t fileCount = after.month != before.month ? 2 : 1;
  for (size_t f = 0; f < fileCount; ++f) {
    // ThreeDayCalendar passes a month outside 1..12 through from bad input; such a day gets no
    // file.
    if (files[f].month < 1 || files[f].month > 12) continue;
    std::shared_ptr<const DataFileTable> table = LoadDataFile(
        MonthFilePath(folder, files[f].year, files[f].month, group, station), DataFileLayout::Month, cache);
    if (table) ReadInto(*table, days, cells);
  }

  DayObservations out;
  for (DayElement e : kElements) {
    HourSeries& series = out.series[static_cast<size_t>(e)];
    for (int k = kFirstHourOffset; k <= kLastHourOffset; ++k) {
      const HourSlot& slot = hours.at(k);
      // Skips a slot whose hour falls outside the table's 1..24 columns.
      if (slot.hour < 1 || slot.hour > 24) continue;
      series.set(
          k, cells[static_cast<size_t>(e)][static_cast<size_t>(slot.dayOffset + 1)][static_cast<size_t>(slot.hour)]);
    }
  }
  return out;
}

}  // namespace orvane
