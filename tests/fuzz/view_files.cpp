// The views' readers of a station's data files: the loaders of the day,
// month and year file into the observation arrays, and the report table
// that each view builds from what they loaded (statistics, unit conversion,
// cell texts), in the display units the fuzzer picks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/ReportTables.h"
#include "viewdata/Units.h"
#include "viewdata/ViewLoaders.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Scene(1153380000);  // 2006-07-20 16:20 JST

  fuzz::FuzzInput in(data, size);
  const int view = in.Pick(0, 3);
  // February of a leap year or July, so that the month's length varies.
  const bool february = in.Byte() & 1;
  const int unitBits = in.Byte();
  const bool sensors = in.Byte() & 1;
  const std::string_view bytes = in.Rest();

  DisplayUnits units{};
  for (int k = 0; k < kGraphUnitCount; ++k)
    units[static_cast<size_t>(k)] = static_cast<int16_t>((unitBits >> (k % 4)) & 3);
  PluvetInfo& station = Setting.Groups[1].Pluvets[3];
  station.WindSensor = sensors ? -1 : 0;
  station.GroundTempSensor = sensors ? -1 : 0;

  fuzz::ClearScratchFolder();
  Setting.DataFolder = fuzz::ScratchFolder();
  ClearObservationArrays();
  const double date = february ? MakeLocalDate(2008, 2, 29) : MakeLocalDate(2006, 7, 20);
  const std::string day = february ? "D080229_0103.csv" : "D060720_0103.csv";
  const std::string month = february ? "M0802_0103.csv" : "M0607_0103.csv";
  const std::string year = february ? "Y2008_0103.csv" : "Y2006_0103.csv";
  switch (view) {
    case 0:
      fuzz::WriteScratchFile(day, bytes);
      LoadDetailDataFile(day);
      (void)MakeDetailTable(date, 1, 3, units);
      break;
    case 1:
      fuzz::WriteScratchFile(month, bytes);
      LoadMonthDataFile(month, true);
      (void)MakeDayTable(date, 1, 3, units);
      break;
    case 2:
      fuzz::WriteScratchFile(year, bytes);
      LoadYearDataFile(year, true);
      (void)MakeMonthTable(date, 1, 3, units);
      break;
    default:
      fuzz::WriteScratchFile(year, bytes);
      LoadYearDataFile(year, false);
      (void)MakeYearTable(date, 1, 3, units);
      break;
  }
  ClearObservationArrays();
  return 0;
}
