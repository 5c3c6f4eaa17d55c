#pragma once
// Every help button and the main window's help item open the help file
// through ShowHelp. The window layer installs a responder that opens the
// file; tests install one that records the topic.
#include <functional>
#include <string>

namespace orvane::platform {

// `context` is the topic number; 0 opens the contents.
void ShowHelp(int context);

using HelpResponder = std::function<void(int context)>;
// Installs the responder; an empty one restores the default, which writes
// the request to standard error.
void SetHelpResponder(HelpResponder responder);

// The help file: "orvane.hlp" in the program folder when it is there,
// otherwise the bare name.
std::string HelpFilePath();

}  // namespace orvane::platform
