#pragma once
// The temperature and rainfall of the three sites as the view loaders
// leave them in the View arrays, one site after another.
#include <functional>

#include "compare/ThreePlaceSeries.h"
#include "compare/ThreePlaceSites.h"

namespace orvane {

struct SiteTemperatureAndRain {
  SiteSeries temp;
  SiteSeries rain;
};

// For sites A, B, C: `load` reads the chosen station's file into the View
// arrays (LoadStatus 0 when they hold its data); the site then takes the
// ViewDate.size() entries of `temp` and ViewRain. An unchosen site is not
// loaded, and it and a failed load get `rows` entries of -999. LoadStatus
// ends as the last site left it.
SiteTemperatureAndRain LoadSites(const ThreePlaceSites& sites, size_t rows,
                                 const std::function<void(const SiteStation&)>& load, const Series& temp);

}  // namespace orvane
