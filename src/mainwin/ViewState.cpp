#include "mainwin/ViewState.h"

namespace orvane {
int ViewPageCode = 0;
bool WizardMode = false;
}  // namespace orvane
