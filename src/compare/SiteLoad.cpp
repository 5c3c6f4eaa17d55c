/*
 * Loads the three sites in turn through the caller's loader. Each site's temperature and rainfall
 * are copied out of the shared View arrays before the next site's load overwrites them.
 */
#include "compare/SiteLoad.h"

#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

Series FirstEntries(const Series& values, size_t rows) {
  Series out(rows, kMissingValue);
  for (size_t k = 0; k < rows && k < values.size(); ++k) out[k] = values[k];
  return out;
}

}  // namespace

SiteTemperatureAndRain LoadSites(const ThreePlaceSites& sites, size_t rows,
                                 const std::function<void(const SiteStation&)>& load, const Series& temp) {
  SiteTemperatureAndRain out;
  for (int s = 0; s < kSiteCount; ++s) {
    const size_t i = static_cast<size_t>(s);
    out.temp[i].assign(rows, kMissingValue);
    out.rain[i].assign(rows, kMissingValue);
    const std::optional<SiteStation> station = ChosenStation(sites, s);
    // LoadStatus is reset for each site, so an unchosen site neither keeps nor reports the
    // previous site's failure.
    LoadStatus = kLoadDataPresent;
    if (!station) continue;
    load(*station);
    if (LoadStatus != kLoadDataPresent) continue;
    // `temp` is read only after `load` has run, so it must refer to the View array that the loader
    // fills.
    out.temp[i] = FirstEntries(temp, ViewDate.size());
    out.rain[i] = FirstEntries(ViewRain, ViewDate.size());
  }
  return out;
}

}  // namespace orvane
