#include "app/WizardMode.h"

namespace orvane {
bool WizardMode = false;
}  // namespace orvane
