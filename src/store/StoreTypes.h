#pragma once
// Records of the day and month files as the data-file classes hold them.
#include <cstdint>

#include "app/LocalTime.h"
#include "store/Elements.h"

namespace orvane {

// The values in the argument order of the data-file classes' WriteData.
inline ObservationValues ObservationOf(double Rain, double Temp, double Humi, double Atmo, double WDir, double Wind,
                                       double MaxWind, double MaxWindDir, double Sun, double DPoint, double GTemp) {
  return ObservationValues{.Temp = Temp,
                           .Humi = Humi,
                           .Atmo = Atmo,
                           .Sun = Sun,
                           .DPoint = DPoint,
                           .Rain = Rain,
                           .WDir = WDir,
                           .Wind = Wind,
                           .GTemp = GTemp,
                           .MaxWindDir = MaxWindDir,
                           .MaxWind = MaxWind};
}

// One line of a day file.
struct DayRecord : ObservationValues {
  bool Exist = false;  // false: written as a missing-record ("X") line
  DateTimeParts Time;
  DateTimeParts MaxWindTime;  // time of day of the maximum gust; date parts 0
  int16_t DType = 1;          // 1, 3 or 6: 10-, 30- or 60-minute record

  bool operator==(const DayRecord&) const = default;
};

// One line of a month file: the hourly record.
struct HourRecord : ObservationValues {
  bool Exist = false;
  DateTimeParts Time;

  bool operator==(const HourRecord&) const = default;
};

}  // namespace orvane
