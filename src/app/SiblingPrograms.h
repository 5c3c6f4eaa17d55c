#pragma once
// The two sibling programs of the product (the FTP uploader and the salvage
// tool), started when the program starts and told to close when it ends.
// Each is started only when its file exists; one that fails to start does
// not keep the other from starting.
#include <functional>
#include <string>
#include <vector>

namespace orvane {

struct SiblingCommand {
  std::string file;  // in the current folder
  std::vector<std::string> args;
};

// "redezodor.exe -i", then "PluvetSalvage.exe".
const std::vector<SiblingCommand>& SiblingsAtStart();
// "redezodor.exe -c", then "PluvetSalvage.exe -close".
const std::vector<SiblingCommand>& SiblingsAtExit();

// Starts a program file with its arguments when the file exists; true when
// it was started. Errors are its own to swallow or throw.
using ProgramStarter = std::function<bool(const std::string& file, const std::vector<std::string>& args)>;

// Runs each command in order through `start`; a failure (a false result or
// an exception) of one is passed over.
void StartSiblings(const std::vector<SiblingCommand>& commands, const ProgramStarter& start);

}  // namespace orvane
