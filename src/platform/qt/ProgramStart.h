#pragma once
// Starting the product's sibling programs: only when their file exists in
// the current folder; a failed start is ignored.
#include <string>
#include <vector>

namespace orvane::platform {

// True when the file existed and the program was started.
bool StartProgramIfExists(const std::string& file, const std::vector<std::string>& args);

}  // namespace orvane::platform
