#include "mainwin/ViewState.h"

namespace orvane {
int ViewPageCode = 0;
}  // namespace orvane
