#pragma once
// The appends of a collector's answers are flushed to the disk together, at
// a commit (platform::AppendSyncs), each station's day and month files
// under one owner tag: what a station appended since the last commit
// reaches the disk whole or is taken back whole.
#include <string>
#include <vector>

#include "store/StationFileSetup.h"

namespace orvane {

// The owner tag of a station's files.
int AppendOwnerOf(const StationFileSetup& station);

// A commit took back what the station appended since the last one, for
// the flush of `path` failed with `error`: logged as a write error of that
// file, its known copy dropped, and the station's derived files looked at
// again at its next repair. Returns the texts for the status bar.
std::vector<std::string> NoteAppendsTakenBack(const StationFileSetup& station, const std::string& path, int error);

}  // namespace orvane
