/*
 * Storage for the wired-collection flags: nothing running, no abort, COM1 chosen.
 */
#include "maint/CableFlags.h"

namespace orvane {

bool CableRunning = false;
bool CableAbort = false;
int CableComIndex = 0;

}  // namespace orvane
