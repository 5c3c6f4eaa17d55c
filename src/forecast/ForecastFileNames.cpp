#include "forecast/ForecastFileNames.h"

#include <cstddef>
#include <cstdio>

#include "platform/FileSystem.h"

namespace orvane {

namespace {

std::string InFolder(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == platform::kPathSeparator) return folder + name;
  return folder + platform::kPathSeparator + name;
}

}  // namespace

std::string MonthFilePath(const std::string& folder, int year, int month, int group, int station) {
  char name[64];
  std::snprintf(name, sizeof name, "M%02d%02d_%02d%02d.csv", ((year % 100) + 100) % 100, month,
                group, station);
  return InFolder(folder, name);
}

std::string YearFilePath(const std::string& folder, int year, int group, int station) {
  char name[64];
  std::snprintf(name, sizeof name, "Y%04d_%02d%02d.csv", year, group, station);
  return InFolder(folder, name);
}

}  // namespace orvane
