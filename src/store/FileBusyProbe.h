#pragma once
// The test "does another program hold this data file open?" asked before a
// day or month file is replaced. Tests install their own answer.
#include <functional>
#include <string>

namespace orvane {

using FileBusyProbe = std::function<bool(const std::string& path)>;

// True when the file is held open elsewhere (platform test unless replaced).
bool IsDataFileBusy(const std::string& path);
// Installs a probe; an empty one restores the platform test.
void SetFileBusyProbe(FileBusyProbe probe);

}  // namespace orvane
