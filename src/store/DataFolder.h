#pragma once
// The data folder as the writers of the data files find it.
#include <string>
#include <vector>

namespace orvane {

// A data folder that has vanished while the program runs (deleted, or a
// removable disk taken out and put back) is made again before the next
// write, as it is at start: one "[FileError]" line for the group's log and
// the operator's status texts. Returns whether the folder exists now.
bool MakeDataFolderAgain(const std::string& folder, int groupNo, std::vector<std::string>& notes);

}  // namespace orvane
