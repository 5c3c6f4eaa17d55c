#include "store/HourlyAggregate.h"

#include "store/Elements.h"

namespace orvane {
namespace {

// The element whose largest value of the hour is kept (the gust); the
// WithMaximum elements follow the record that holds it.
constexpr Element kMaximumElement = [] {
  for (const auto& e : kElements)
    if (e.hourly == HourlyRule::Maximum) return e.id;
  return Element::MaxWind;
}();

void Take(HourRecord& hour, const DayRecord& r, HourlyRule rule) {
  for (const auto& e : kElements)
    if (e.hourly == rule) hour.*e.field = r.*e.field;
}

}  // namespace

HourRecord AggregateHour(const std::vector<DayRecord>& records, const DateTimeParts& hourEnd) {
  HourRecord hour;
  hour.Time = hourEnd;
  bool instantFound = false;
  int count = 0;
  for (const auto& r : records) {
    if (r.Time.Year != hourEnd.Year || r.Time.Month != hourEnd.Month || r.Time.Day != hourEnd.Day) continue;
    const bool inHour =
        (r.Time.Hour == hourEnd.Hour - 1 && r.Time.Minute != 0) || (r.Time.Hour == hourEnd.Hour && r.Time.Minute == 0);
    if (!inHour || !r.Exist) continue;
    if (r.Time.Minute == hourEnd.Minute) {
      instantFound = true;
      Take(hour, r, HourlyRule::AtFullHour);
    }
    for (const auto& e : kElements)
      if (e.hourly == HourlyRule::Sum) hour.*e.field += r.*e.field;
    ++count;
    // Strictly greater: of equal gusts the earliest keeps its direction.
    if (r[kMaximumElement] > hour[kMaximumElement]) {
      Take(hour, r, HourlyRule::Maximum);
      Take(hour, r, HourlyRule::WithMaximum);
    }
  }
  hour.Exist = count > 0 && instantFound;
  return hour;
}

}  // namespace orvane
