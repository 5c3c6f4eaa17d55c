#pragma once
// What a station's data files need besides its records: the numbers in the
// file names, the data folder, and the position from which the year file's
// derived quantities are computed. The day-file and month-file objects are
// set up with it; the radio link and the cable fill it from the settings.
#include <cstdint>
#include <string>

namespace orvane {

struct StationFileSetup {
  int32_t GroupNo = 0;  // group number 1 to 8
  int32_t ID = 0;       // station number 1 to 16 within the group
  std::string Path;     // the data folder, ending with the path separator
  // The station carries a ground-temperature sensor. Carried from the day
  // file to the month file; no file layout depends on it.
  bool GTempSensor = false;
  double Latitude = 0;   // decimal degrees
  double Longitude = 0;  // decimal degrees

  bool operator==(const StationFileSetup&) const = default;
};

}  // namespace orvane
