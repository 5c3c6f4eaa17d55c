#include "forecast/ForecastModels.h"

namespace orvane {

ForecastFileCache& SharedForecastCache() {
  static ForecastFileCache cache;
  return cache;
}

}  // namespace orvane
