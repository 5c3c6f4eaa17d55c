#pragma once
// Paths of the month and year data files that the forecasts read (names
// from the data-file vocabulary, store/DataFiles.h).
#include <cstddef>
#include <string>

namespace orvane {

// folder + "/" + "M" + yy + mm + "_" + GG + SS + ".csv"
std::string MonthFilePath(const std::string& folder, int year, int month, int group, int station);
// folder + "/" + "Y" + yyyy + "_" + GG + SS + ".csv"
std::string YearFilePath(const std::string& folder, int year, int group, int station);

}  // namespace orvane
