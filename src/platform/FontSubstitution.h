#pragma once
// The charts and pages name the Windows faces they were designed with; on
// this system those faces are drawn with an installed Japanese equivalent.
// The surfaces keep reporting the requested name, so width estimates that
// depend on it behave as designed.
#include <string>

namespace orvane::platform {

// The installed family to draw `requested` with; a name without a known
// stand-in is returned unchanged.
std::string SubstituteFontFamily(const std::string& requested);

}  // namespace orvane::platform
