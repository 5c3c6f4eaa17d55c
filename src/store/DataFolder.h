#pragma once
// The data folder as the writers of the data files find it.
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// A data folder that has vanished while the program runs (deleted, or a
// removable disk taken out and put back) is made again before the next
// write, as it is at start: one "[FileError]" line for the group's log and
// the operator's status texts. Returns whether the folder exists now.
bool MakeDataFolderAgain(const std::string& folder, int groupNo, std::vector<std::string>& notes);

// A data file is replaced through a temporary file beside it, renamed over
// it once written; a program killed between the two leaves that file
// behind. The new content of a day or month file goes to a work file of
// the folder first, deleted once the file is replaced; a power cut can
// leave it empty or partial. The first time the store touches `folder` in
// this process, such leftovers are removed: at that moment nothing of this
// process writes there, and no other collector runs on the installation.
// Later calls for the same folder look at nothing.
void RemoveReplaceLeftovers(const std::string& folder);

// Whether `name` is what a data file's replacement names its temporary file
// ("Y2026_0101.csv.orvane-tmp"), that of the copy a broken data file is
// kept as ("D261211_0101.csv.20261212143005.broken.orvane-tmp") or that of
// a station's "ask again" mark ("Refetch_0101.txt.orvane-tmp"), or one of
// the store's work files ("tmp.csv", "tmpm.csv", "tmpd.csv"); no other
// name is the store's to remove.
bool IsReplaceLeftoverName(std::string_view name);

// Whether `name` is a file the collector makes and removes on its own as it
// works: a station's "ask again" mark ("Refetch_0101.txt", removed once no
// read needs it), the store's work files ("tmp.csv", "tmpd.csv",
// "tmpm.csv") and any temporary file a replacement writes beside its file
// ("….orvane-tmp"). Such a file may vanish at any moment without anything
// being lost; any other file of the data folder vanishing is data lost.
bool IsCollectorWorkingFileName(std::string_view name);

}  // namespace orvane
