/*
 * Asks the installed probe whether a data file is held open elsewhere, and falls back to the
 * platform check when none is installed.
 */
#include "store/FileBusyProbe.h"

#include "platform/FileBusy.h"

namespace orvane {
namespace {
FileBusyProbe& Probe() {
  static FileBusyProbe probe;
  return probe;
}
}  // namespace

bool IsDataFileBusy(const std::string& path) {
  if (Probe()) return Probe()(path);
  return platform::IsFileOpenElsewhere(path);
}

void SetFileBusyProbe(FileBusyProbe probe) { Probe() = std::move(probe); }

}  // namespace orvane
