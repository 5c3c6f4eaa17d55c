#include "store/HourlyAggregate.h"

namespace orvane {

HourRecord AggregateHour(const std::vector<DayRecord>& records, const DateTimeParts& hourEnd) {
  HourRecord hour;
  hour.Time = hourEnd;
  bool instantFound = false;
  int count = 0;
  for (const auto& r : records) {
    if (r.Time.Year != hourEnd.Year || r.Time.Month != hourEnd.Month || r.Time.Day != hourEnd.Day) continue;
    const bool inHour = (r.Time.Hour == hourEnd.Hour - 1 && r.Time.Minute != 0) ||
                        (r.Time.Hour == hourEnd.Hour && r.Time.Minute == 0);
    if (!inHour || !r.Exist) continue;
    if (r.Time.Minute == hourEnd.Minute) {
      instantFound = true;
      hour.Temp = r.Temp;
      hour.Humi = r.Humi;
      hour.Atmo = r.Atmo;
      hour.WDir = r.WDir;
      hour.Wind = r.Wind;
      hour.DPoint = r.DPoint;
      hour.GTemp = r.GTemp;
    }
    hour.Sun += r.Sun;
    hour.Rain += r.Rain;
    ++count;
    if (r.MaxWind > hour.MaxWind) {
      hour.MaxWind = r.MaxWind;
      hour.MaxWindDir = r.MaxWindDir;
    }
  }
  hour.Exist = count > 0 && instantFound;
  return hour;
}

}  // namespace orvane
