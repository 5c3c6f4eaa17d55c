/*
 * Holds the fixed command lists run at start-up and at exit, and runs a list in order through the
 * caller's ProgramStarter. An exception thrown for one command is caught, so the commands after it
 * are still started.
 */
#include "app/SiblingPrograms.h"

namespace orvane {

const std::vector<SiblingCommand>& SiblingsAtStart() {
  static const std::vector<SiblingCommand> commands = {{"redezodor.exe", {"-i"}}, {"PluvetSalvage.exe", {}}};
  return commands;
}

const std::vector<SiblingCommand>& SiblingsAtExit() {
  static const std::vector<SiblingCommand> commands = {{"redezodor.exe", {"-c"}}, {"PluvetSalvage.exe", {"-close"}}};
  return commands;
}

void StartSiblings(const std::vector<SiblingCommand>& commands, const ProgramStarter& start) {
  for (const SiblingCommand& c : commands) {
    try {
      start(c.file, c.args);
    } catch (...) {
      // The sibling is outside this program; the next one still starts.
    }
  }
}

}  // namespace orvane
