#pragma once
namespace orvane::platform {
// Makes ShowHelp open the help file with the desktop's viewer for it (a
// missing file is said in a box).
void InstallQtHelpResponder();
}  // namespace orvane::platform
