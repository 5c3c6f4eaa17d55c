/*
 * Builds forecast data-file paths by passing the store's month and year file names to
 * DataFilePath, so the names come from a single place.
 */
#include "forecast/ForecastFileNames.h"

#include "store/DataFiles.h"

namespace orvane {

std::string MonthFilePath(const std::string& folder, int year, int month, int group, int station) {
  return DataFilePath(folder, MonthFileName(year, month, group, station));
}

std::string YearFilePath(const std::string& folder, int year, int group, int station) {
  return DataFilePath(folder, YearFileName(year, group, station));
}

}  // namespace orvane
