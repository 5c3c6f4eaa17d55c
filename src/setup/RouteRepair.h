#pragma once
// Repair of standard routes after the station editor's OK: a route that
// leads through a station no longer in use, or that is broken, becomes the
// station's direct route.
#include "app/Settings.h"

namespace orvane {

inline constexpr const char* kRoutesResetMessage = "標準通信ルート設定が初期化されました。";

// For every named station of every group in use, walks route 1 from hop 1:
// no route at all gives the direct route silently; a route that reaches the
// station is kept; a hop through a station out of use, a 0 before the
// station is reached, or a hop that is no station number 1 to 16 resets the
// route to the direct route. True when any route was reset that way (the
// window then shows kRoutesResetMessage once). The route in use is not
// changed.
bool RepairStandardRoutes(SystemSetting& setting);

}  // namespace orvane
