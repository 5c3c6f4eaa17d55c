/*
 * Storage for the program-wide flags; all are false until start-up sets them.
 */
#include "server/ProgramModes.h"

namespace orvane {
bool NoLimit = false;
bool ManualMode = false;
bool Printing = false;
}  // namespace orvane
