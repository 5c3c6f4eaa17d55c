/*
 * Keeps the help responder in a function-local static and routes ShowHelp to it. With none
 * installed, it writes a line naming the help file and topic to standard error.
 */
#include "platform/Help.h"

#include <iostream>

#include "platform/FileSystem.h"

namespace orvane::platform {

namespace {
HelpResponder& Responder() {
  static HelpResponder r;
  return r;
}
}  // namespace

void ShowHelp(int context) {
  if (Responder()) {
    Responder()(context);
    return;
  }
  std::cerr << "[help] " << HelpFilePath() << " #" << context << "\n";
}

void SetHelpResponder(HelpResponder responder) { Responder() = std::move(responder); }

std::string HelpFilePath() {
  std::string folder = ProgramFolder();
  // The separator is added only when missing, so a root program folder "/" gives "/orvane.hlp".
  if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
  const std::string path = folder + "orvane.hlp";
  return FileExists(path) ? path : "orvane.hlp";
}

}  // namespace orvane::platform
